// The kinds of message on the game's bus. The numbers are part of the game: logs and
// event records show them, so a kind keeps its number even when nothing sends it.
#pragma once

#include <cstdint>

namespace Korvane {

enum class MessageType : int32_t {
  AniStop = 0,
  GameLose = 1,
  GameStart = 2,
  TimeOut = 3,
  GameWin = 4,
  JinDuTiaoAniByPengZhuang = 5,
  JinDuTiaoAniByCar = 6,
  PropAddTime = 7,
  CheckDoorState = 8,
  ReturnCheckDoorResult = 9,
  WowTime = 10,
  SoundOn = 11,
  SoundOff = 12,
  MusicOn = 13,
  MusicOff = 14,
  ChangeAvatar = 15,
  ToiletAniEnd = 16,
  ShowQuestion = 17,
  GetQuestionResult = 18,
  ShowMiniMap = 19,
  NpcStartGotoWc = 20,
  DouDongOn = 21,
  DouDongOff = 22,
  JoystickShow = 23,
  StateChange = 24,
  EndTime = 25,
  RestartGame = 26,
  StartSlider = 27,
  PropGet = 28,
  PropUse = 29,
};

inline constexpr int kMessageTypeCount = 30;

// The kind's name as written in the enumeration, or null for a number outside it.
const char* MessageTypeName(int32_t type);

}  // namespace Korvane
