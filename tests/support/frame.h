// One frame of the headless game, 1/60 s: the step most tests move a world on by.
#pragma once

inline constexpr float kFrame = 1.0f / 60;
