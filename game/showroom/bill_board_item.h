// One part label of the exploded view: it fades in while dropping into place, and fades out
// while rising before it hides.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

class BillBoardItem final : public engine::Behaviour<BillBoardItem> {
 public:
  engine::Handle<engine::AlphaGroup> canvasGroup;        // the label's overall opacity
  engine::Handle<engine::UiText> uiText;                 // the label's text
  engine::Handle<engine::Transform> rearrangeTransform;  // the part that slides; its first child when unset
  engine::Handle<engine::Transform> cacheTransform;      // the root placed on screen; its own when unset
  // The name's tab, lifted clear of crowding labels, and the stem that reaches down from it to
  // the point; a label without a tab is never lifted.
  engine::Handle<engine::UiRect> tag;
  engine::Handle<engine::UiRect> leader;
  float locakPositionY = 60.0f;  // height of the sliding part while hidden, reference pixels
  float delayRange = 0.5f;       // the longest random wait before a show or hide, seconds
  float duration = 0.5f;         // one fade and slide, seconds

  void Start() override;

  void TweenAnim(bool forward);
  // Puts the label's root at `position` on its container (reference pixels from its corner).
  void SetPosition(const engine::Vector3& position);
  // Puts the tab `offset` reference pixels from where the template has it, the stem growing
  // with its rise, so that the label still stands on its point.
  void MoveTab(glm::vec2 offset);

 private:
  // Takes the unset transforms and puts the label in its hidden state, faded and raised.
  void Hide();

  bool hidden_ = false;  // the hidden state has been set up once
  glm::vec2 offset_{0.0f};  // how far the tab stands from the template's place
};
