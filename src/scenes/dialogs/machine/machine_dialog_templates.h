/*
 * Declares the builders of the machine's seven dialogs, the function that registers them all by
 * name, and the tour stops that open each one with sample data.
 */
#pragma once

#include <vector>

#include "scenes/catalogue.h"

namespace Quimbel {

class Object;
class Scenes;

// The machine's own dialogs, registered under "<view>Dialog".
void BuildBigWinDialog(Object& root);
void BuildJackpotDialog(Object& root);
void BuildFreeSpinSummaryDialog(Object& root);
void BuildStillPlayingDialog(Object& root);
void BuildWelcomeBackDialog(Object& root);
void BuildPaytableDialog(Object& root);
void BuildBetsSelectionDialog(Object& root);

void RegisterMachineDialogs(Scenes& scenes);
std::vector<TourStop> MachineDialogTourStops();

}  // namespace Quimbel
