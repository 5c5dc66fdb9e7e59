// Connects the race's contacts to what the player feels and sees: bumps and hits reach the
// haptics controller, and start the race camera's shake. Called once a race scene is built;
// calling it again changes nothing.
#pragma once

void InstallContactFeedback();
