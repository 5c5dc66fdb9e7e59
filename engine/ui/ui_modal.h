// Marks an interface panel that takes every press on the screen while it shows: a press
// that lands on nothing of the panel (its buttons, its own background) goes to the panel
// itself and reaches nothing drawn under it.
#pragma once

#include "engine/core/component.h"

namespace engine {

class UiModal final : public Behaviour<UiModal> {};

}  // namespace engine
