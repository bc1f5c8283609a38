#pragma once

#include <vector>

#include "scenes/catalogue.h"

namespace Quimbel {

class Object;
class Scenes;

void BuildCoinStoreDialog(Object& root);
void RegisterStoreTemplates(Scenes& scenes);
std::vector<TourStop> StoreTourStops();

}  // namespace Quimbel
