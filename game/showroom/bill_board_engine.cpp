/*
 * Announces the labelled parts once, when the component starts.
 */
#include "game/showroom/bill_board_engine.h"

#include "game/showroom/event_center.h"

void BillBoardEngine::Start() { EventCenter::BillBoardEvent::RaiseSetBillBoardTarget(billBoardTfs); }
