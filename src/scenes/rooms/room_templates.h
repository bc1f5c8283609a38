#pragma once

#include <vector>

#include "scenes/catalogue.h"

namespace Quimbel {

class Object;
class Scenes;

// The room features' templates: the lottery panel and its info dialog, and the chat bar.
void BuildLotteryMachinePanel(Object& root);
void BuildLotteryInfoDialog(Object& root);
void BuildEmojiButton(Object& root);
// The social bar, the chat panel over it and the player's own emoji bubble, on the machine screen's
// canvas; the bubble goes on `ownMachine`, the box of the player's reels.
void BuildRoomSocial(Object& hud, Object& ownMachine, bool videoMachine);

void RegisterRoomTemplates(Scenes& scenes);
std::vector<TourStop> RoomTourStops();

}  // namespace Quimbel
