/*
 * Plays clips through one shared source, and does nothing when no source is set.
 */
#include "game/showroom/sound_manager.h"

void SoundManager::Play() {
  if (audioSource) audioSource->Play();
}

void SoundManager::PlayClip(const engine::ClipPointer& clip) {
  if (!audioSource) return;
  audioSource->clip = clip;
  audioSource->Play();
}
