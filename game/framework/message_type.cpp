/*
 * Turns a message number into its enumeration name by table lookup.
 */
#include "game/framework/message_type.h"

namespace Korvane {

const char* MessageTypeName(int32_t type) {
  // The position is the message number, so the order must follow MessageType exactly: entry 7 is
  // PropAddTime.
  static const char* const names[kMessageTypeCount] = {
      "AniStop",       "GameLose",    "GameStart",   "TimeOut",       "GameWin",
      "JinDuTiaoAniByPengZhuang",     "JinDuTiaoAniByCar",            "PropAddTime",
      "CheckDoorState", "ReturnCheckDoorResult",     "WowTime",       "SoundOn",
      "SoundOff",      "MusicOn",     "MusicOff",    "ChangeAvatar",  "ToiletAniEnd",
      "ShowQuestion",  "GetQuestionResult",          "ShowMiniMap",   "NpcStartGotoWc",
      "DouDongOn",     "DouDongOff",  "JoystickShow", "StateChange",  "EndTime",
      "RestartGame",   "StartSlider", "PropGet",     "PropUse",
  };
  // Checked on both sides, so -1 and 30 give null instead of reading outside the table.
  return type >= 0 && type < kMessageTypeCount ? names[type] : nullptr;
}

}  // namespace Korvane
