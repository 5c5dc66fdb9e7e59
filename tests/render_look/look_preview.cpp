// A developer tool, not a test: draws each car, the props and a stretch of every track as
// the race camera sees it, writes them as PNGs into a folder and prints how many triangles
// each costs: look_preview <folder> [width height].
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/render.h"
#include "engine/path/path.h"
#include "scenes/content/car_models.h"
#include "scenes/content/track_look.h"
#include "tests/render_look/look_shots.h"

namespace {

bool Write(engine::Renderer& renderer, const render_look::LookShot& shot, const std::string& path) {
  renderer.Render(shot.camera, shot.light, shot.items);
  const engine::Image image = engine::ReadPixels(shot.camera.viewportSize.x, shot.camera.viewportSize.y);
  std::printf("%-28s %6d triangles, %4d drawn in %d draw calls\n", path.c_str(), render_look::TriangleCount(shot),
              renderer.stats().triangles, renderer.stats().drawCalls);
  return engine::WritePng(path, image.width, image.height, image.rgba);
}

engine::Image Draw(engine::Renderer& renderer, const render_look::LookShot& shot) {
  renderer.Render(shot.camera, shot.light, shot.items);
  return engine::ReadPixels(shot.camera.viewportSize.x, shot.camera.viewportSize.y);
}

// The six cars in two columns and three rows, to compare them at a glance.
bool WriteCarSheet(engine::Renderer& renderer, glm::ivec2 size, const std::string& path) {
  const glm::ivec2 tile(size.x / 2, size.y / 3);
  engine::Image sheet{tile.x * 2, tile.y * 3, std::vector<std::uint8_t>(static_cast<std::size_t>(tile.x * 6 * tile.y * 4))};
  for (int car = 0; car < scenes::kCarModelCount; ++car) {
    render_look::LookShot shot = render_look::CarShot(car, tile);
    const engine::Image image = Draw(renderer, shot);
    const int left = (car % 2) * tile.x, top = (car / 2) * tile.y;
    for (int y = 0; y < tile.y; ++y) {
      const auto from = image.rgba.begin() + static_cast<std::ptrdiff_t>(y * tile.x * 4);
      std::copy(from, from + tile.x * 4, sheet.rgba.begin() + static_cast<std::ptrdiff_t>(((top + y) * sheet.width + left) * 4));
    }
  }
  return engine::WritePng(path, sheet.width, sheet.height, sheet.rgba);
}

// Triangles of each kind of thing along a track, and of the whole track.
void PrintTrackTriangles(const scenes::TrackShape& track) {
  const engine::VertexPath path(engine::BezierPath::Smooth(track.anchors), 1.0f);
  std::printf("%-12s", track.name.c_str());
  std::size_t total = 0;
  for (const scenes::TrackPiece& piece : scenes::BuildTrackPieces(path, track.style)) {
    std::size_t triangles = 0;
    for (const auto& part : piece.parts) triangles += part->TriangleCount();
    std::printf(" %s %zu (%zu parts),", piece.name.c_str(), triangles, piece.parts.size());
    total += triangles;
  }
  std::printf(" total %zu triangles\n", total);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: look_preview <folder> [width height]\n");
    return 2;
  }
  const std::string folder = argv[1];
  const glm::ivec2 size = argc == 4 ? glm::ivec2(std::atoi(argv[2]), std::atoi(argv[3])) : glm::ivec2(720, 1280);
  engine::GlContextResult context = engine::GlContext::CreateOffscreen(size.x, size.y);
  if (!context.context) {
    std::fprintf(stderr, "look_preview: %s\n", context.error.c_str());
    return 1;
  }
  context.context->MakeCurrent();
  std::unique_ptr<engine::Renderer> renderer = engine::Renderer::Create();
  if (!renderer) return 1;
  bool ok = true;
  for (int car = 0; car < scenes::kCarModelCount; ++car) {
    ok = Write(*renderer, render_look::CarShot(car, size), folder + "/car" + std::to_string(car) + ".png") && ok;
  }
  ok = WriteCarSheet(*renderer, size, folder + "/cars.png") && ok;
  ok = Write(*renderer, render_look::PropShot(size), folder + "/props.png") && ok;
  for (const scenes::TrackShape& track : scenes::RaceTracks()) {
    PrintTrackTriangles(track);
    // The start as the countdown shows it, and a bend half way round.
    for (const float distance : {track.targetLength - 14.0f, track.targetLength * 0.4f}) {
      const std::string name = folder + "/" + track.name + "_" + std::to_string(static_cast<int>(distance)) + ".png";
      ok = Write(*renderer, render_look::RaceShot(track, size, distance), name) && ok;
    }
  }
  return ok ? 0 : 1;
}
