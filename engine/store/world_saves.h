// What a world keeps of its saves: the store the game reads and writes (`Prefs`), and who
// hears of trouble with it. Each world has its own, so two worlds never share saves.
#pragma once

#include <memory>

#include "engine/store/save_trouble.h"
#include "engine/store/store.h"

namespace engine {

struct WorldSaves {
  // Comes first, so that it outlives the store: a store that closes with pending saves it
  // cannot write still tells this listener they are lost.
  SaveTrouble::Listener troubleListener;
  std::unique_ptr<Store> store;  // made in memory on first use, until the program installs its own
};

// The current world's saves; with no world (a tool, a test of the store alone), one set kept
// for that case.
WorldSaves& CurrentSaves();

}  // namespace engine
