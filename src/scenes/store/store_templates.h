#pragma once

#include <vector>

#include "scenes/catalogue.h"

namespace Quimbel {

class Object;
class Scenes;

void BuildCoinStoreDialog(Object& root);
void BuildSpecialOfferSingleDialog(Object& root);
void BuildSpecialOfferBlitzDialog(Object& root);
void BuildSpecialOfferTripleDialog(Object& root);
void BuildSpecialOfferBonusDialog(Object& root);
void BuildPersonalOfferDialog(Object& root);
void BuildEmailSubscriptionDialog(Object& root);
void BuildPlayerProfileDialog(Object& root);
void RegisterStoreTemplates(Scenes& scenes);
std::vector<TourStop> StoreTourStops();

}  // namespace Quimbel
