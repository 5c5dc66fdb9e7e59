/*
 * Changes a caption's text between two alpha tweens, while it is faded out.
 */
#include "game/showroom/tween_text.h"

#include "engine/tween/tweens.h"

void TweenText::Awake() {
  if (!uiText) uiText = GetComponent<engine::UiText>();
}

engine::Tween TweenText::Fade(float to, float seconds) {
  engine::UiText* caption = uiText.get();
  return engine::Tweens::To([caption] { return caption->color.a; }, [caption](float a) { caption->color.a = a; }, to,
                            seconds, caption);
}

void TweenText::TweenTo(const std::string& text) {
  if (!uiText) return;
  const float half = duration * 0.5f;
  // Kept in a member because the swap happens later; a second call before the swap replaces the
  // text it will show.
  nextText_ = text;
  Fade(0.0f, half).SetLink(this).OnComplete([this] {
    if (uiText) uiText->text = nextText_;
  });
  // With the default 2 seconds, the fade-in waits 1 second, the length of the fade-out.
  Fade(1.0f, half).SetDelay(half);
}
