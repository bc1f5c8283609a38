#pragma once

#include <vector>

#include "scenes/catalogue.h"

namespace Quimbel {

class Object;
class Scenes;

// The room features' templates: the lottery panel and its info dialog, and the chat bar.
void BuildLotteryMachinePanel(Object& root);
void BuildLotteryInfoDialog(Object& root);

void RegisterRoomTemplates(Scenes& scenes);
std::vector<TourStop> RoomTourStops();

}  // namespace Quimbel
