// The game's sounds, written by code: button click, countdown beeps, bumps, coin, prop box,
// rocket launch and blast, win and lose jingles, the garage and race music loops, and the
// voices that praise a win or sigh at a loss. Each clip's name is what the event log shows.
#pragma once

#include "engine/audio/clip.h"

namespace scenes {

struct SoundBank {
  engine::ClipPointer click;         // "click": a button is pressed
  engine::ClipPointer countdown;     // "countdown": one of the three countdown pictures
  engine::ClipPointer go;            // "go": the race starts
  engine::ClipPointer bump;          // "bump": the player's car hits a rival
  engine::ClipPointer push;          // "push": a rival is knocked flying
  engine::ClipPointer coin;          // "coin": a coin is picked up
  engine::ClipPointer box;           // "box": a prop box is picked up
  engine::ClipPointer rocketLaunch;  // "rocket_launch"
  engine::ClipPointer rocketBlast;   // "rocket_blast"
  engine::ClipPointer win;           // "win": the jingle of a won race
  engine::ClipPointer lose;          // "lose": the jingle of a lost race
  engine::ClipPointer garageMusic;   // "garage_music": a seamless loop
  engine::ClipPointer raceMusic;     // "race_music": a seamless loop
  engine::ClipPointer praiseWin;     // "praise_win": a cheering voice
  engine::ClipPointer praiseFail;    // "praise_fail": a sighing voice
};

// The whole bank, generated once a run and shared: the clips not made yet are made now.
const SoundBank& Sounds();

// The showroom's five sounds, made when the showroom first opens.
struct ShowroomSoundBank {
  engine::ClipPointer lightOpen;       // "light_open": a rising shimmer as the lamps come on
  engine::ClipPointer lightClose;      // "light_close": the same falling away
  engine::ClipPointer explode;         // "explode": a soft whoosh as the car comes apart or back
  engine::ClipPointer colorWheel;      // "color_wheel": a bright pop as the colour ring opens
  engine::ClipPointer carColorChange;  // "car_color_change": a spray-like sweep with a chime
};
const ShowroomSoundBank& ShowroomSounds();

// The players of these sounds, made once a run and kept: the effects, the praise voices and
// the music, each with an audio source of its own, and the cues that play them at the game's
// moments. Does nothing when they are already there. Only the garage's clips (the click and
// its music) are made at once; the race clips are queued for the garage's idle frames and
// handed to the players when made (content_backlog.h).
void BuildSoundPlayers();

}  // namespace scenes
