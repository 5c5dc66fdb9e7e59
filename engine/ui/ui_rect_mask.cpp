/*
 * Lists a mask with its world while it is enabled, and trims an unturned quad to a clip rect
 * together with its texture coordinates.
 */
#include "engine/ui/ui_rect_mask.h"

#include <algorithm>

namespace engine {

void UiRectMask::OnEnable() { EnabledList<UiRectMask>::Of(gameObject()->world()).Add(this); }
void UiRectMask::OnDisable() { EnabledList<UiRectMask>::Of(gameObject()->world()).Remove(this); }

bool ClipQuad(const glm::vec4& clip, glm::vec4& rect, glm::vec4& uvRect) {
  const float left = std::max(rect.x, clip.x);
  const float right = std::min(rect.x + rect.z, clip.x + clip.z);
  const float bottom = std::max(rect.y, clip.y);
  const float top = std::min(rect.y + rect.w, clip.y + clip.w);
  // Flat quads leave here too, which keeps the divisions below away from zero.
  if (right <= left || top <= bottom || rect.z <= 0.0f || rect.w <= 0.0f) return false;
  // Shares of the quad cut off each side, applied to its texture coordinates alike.
  const float cutLeft = (left - rect.x) / rect.z;
  const float cutRight = (rect.x + rect.z - right) / rect.z;
  const float cutBottom = (bottom - rect.y) / rect.w;
  const float cutTop = (rect.y + rect.w - top) / rect.w;
  const glm::vec4 uv = uvRect;
  // v runs down while y runs up, so the top cut moves the first v. A quad 100 high losing its top
  // 25 goes from v 0..1 to 0.25..1.
  uvRect = {uv.x + (uv.z - uv.x) * cutLeft, uv.y + (uv.w - uv.y) * cutTop, uv.z - (uv.z - uv.x) * cutRight,
            uv.w - (uv.w - uv.y) * cutBottom};
  rect = {left, bottom, right - left, top - bottom};
  return true;
}

}  // namespace engine
