/*
 * Flattens the canvases and their objects into a list in draw order, which also serves to find
 * what a press lands on. Canvases are sized and sorted first, since the walk takes its starting
 * frames from them. The walk goes parent before child, handing down the frame and the group state,
 * and notes where the latest modal panel begins. Raycast reads the list backwards, so what is
 * drawn last is asked first.
 */
#include "engine/ui/ui_tree.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_modal.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace engine {
namespace {

constexpr std::size_t kCanvasRoom = 16;
constexpr std::size_t kElementRoom = 256;

// A name tag's canvas sits deep inside its car, and the canvases are sized every frame.
bool IsRootCanvas(const GameObject& object) {
  for (const Transform* above = object.transform().parent(); above; above = above->parent())
    if (above->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

bool DrawsAfter(const Canvas& first, const Canvas& second) {
  if (first.sortOrder != second.sortOrder) return first.sortOrder > second.sortOrder;
  return first.creationOrder() > second.creationOrder();
}

// By sort order, then the order the canvases were made, without the scratch buffer a
// library sort may take (a scene has a handful of canvases).
void SortBySortOrder(std::vector<Canvas*>& canvases) {
  // Insertion sort in place: sort orders 5, 1, 3 become 1, 5, 3 and then 1, 3, 5.
  for (std::size_t i = 1; i < canvases.size(); ++i) {
    Canvas* moving = canvases[i];
    std::size_t j = i;
    for (; j > 0 && DrawsAfter(*canvases[j - 1], *moving); --j) canvases[j] = canvases[j - 1];
    canvases[j] = moving;
  }
}

// The point is on the element, over the rect its image says it catches the pointer on.
bool Hits(const UiElement& element, glm::vec2 screenPoint) {
  const float scale = element.image ? element.image->stateHitScale : 1.0f;
  if (scale == 1.0f) return element.frame.Contains(screenPoint);
  const UiRect* rect = element.object->GetComponent<UiRect>();
  const glm::vec2 pivot = element.frame.min + (rect ? rect->pivot : glm::vec2(0.5f)) * element.frame.size();
  UiFrame grown = element.frame;
  // Each side moves away from the pivot in proportion: a rect from 0 to 100 with its pivot at 50
  // and a scale of 1.2 catches from -10 to 110.
  grown.min = pivot + (element.frame.min - pivot) * scale;
  grown.max = pivot + (element.frame.max - pivot) * scale;
  return grown.Contains(screenPoint);
}

}  // namespace

UiTree::UiTree() {
  canvases_.reserve(kCanvasRoom);
  elements_.reserve(kElementRoom);
}

bool IsRaycastTarget(const UiElement& element) {
  // The group's switch comes first and overrides the element's own raycastTarget.
  if (!element.group.blocksRaycasts) return false;
  if (element.image) return element.image->raycastTarget;
  return element.text && element.text->raycastTarget;
}

void UiTree::Collect(World& world, glm::vec2 screenSize) {
  SizeCanvases(world, screenSize);
  GatherElements();
}

void UiTree::SizeCanvases(World& world, glm::vec2 screenSize) {
  canvases_.clear();
  elements_.clear();  // they may name objects destroyed since
  modalStart_ = -1;
  for (Canvas* canvas : EnabledList<Canvas>::Of(world).items()) {
    const GameObject& object = *canvas->gameObject();
    if (object.destroyed() || !canvas->isActiveAndEnabled()) continue;
    if (IsRootCanvas(object)) canvases_.push_back(canvas);
  }
  SortBySortOrder(canvases_);
  // An empty screen leaves the canvases with the size they had; they are still listed in order.
  if (screenSize.x <= 0.0f || screenSize.y <= 0.0f) return;
  for (Canvas* canvas : canvases_) canvas->SetScreenSize(screenSize);
}

void UiTree::GatherElements() {
  // Clearing again lets the elements be gathered anew from canvases that are already sized,
  // without doubling the list.
  elements_.clear();
  modalStart_ = -1;
  for (Canvas* canvas : canvases_) {
    GameObject& root = *canvas->gameObject();
    Visit(root, CanvasFrame(*canvas), ApplyGroup({}, root.GetComponent<AlphaGroup>()), *canvas);
  }
}

void UiTree::Visit(GameObject& object, const UiFrame& frame, const GroupState& group, const Canvas& canvas) {
  if (const UiModal* modal = object.GetComponent<UiModal>(); modal && modal->isActiveAndEnabled()) {
    // Marks the index the panel's own elements will start at. A modal visited later overwrites
    // this one, so the topmost panel takes the presses.
    modalStart_ = static_cast<std::ptrdiff_t>(elements_.size());
    modal_ = {&object, nullptr, nullptr, frame, group, &canvas};
  }
  for (const auto& component : object.components()) {
    if (!component->isActiveAndEnabled()) continue;
    if (auto* image = component->As<UiImage>()) {
      elements_.push_back({&object, image, nullptr, frame, group, &canvas});
    } else if (auto* text = component->As<UiText>()) {
      elements_.push_back({&object, nullptr, text, frame, group, &canvas});
    }
  }
  // Children follow their parent's components, so they draw over them, and later siblings draw
  // over earlier ones. An inactive or destroyed child drops its whole subtree.
  for (Transform* childTransform : object.transform().children()) {
    GameObject& child = *childTransform->gameObject();
    if (child.destroyed() || !child.activeInHierarchy()) continue;
    const UiRect* rect = child.GetComponent<UiRect>();
    Visit(child, LayoutChild(frame, rect, child.transform()), ApplyGroup(group, child.GetComponent<AlphaGroup>()), canvas);
  }
}

const UiElement* UiTree::Raycast(glm::vec2 screenPoint) const {
  for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(elements_.size()) - 1; i >= 0; --i) {
    // With nine elements and a modal starting at 5, indices 8 to 5 are tested normally and
    // reaching 4 returns the panel. Elements drawn after the panel can therefore still be hit.
    if (i < modalStart_) return &modal_;
    const UiElement& element = elements_[static_cast<size_t>(i)];
    if (IsRaycastTarget(element) && Hits(element, screenPoint)) return &element;
  }
  // Needed when the modal starts at index 0, where the loop runs out before the test above can
  // succeed. The result points into this tree and holds until the elements are next gathered or
  // cleared.
  return modalStart_ >= 0 ? &modal_ : nullptr;
}

}  // namespace engine
