// Connects the race's contacts to what the player feels, sees and hears: bumps and hits reach
// the haptics controller and start the race camera's shake, and coins, bumps and rockets
// play their sounds through the sound cues. Called once a race scene is built;
// calling it again changes nothing.
#pragma once

void InstallContactFeedback();
