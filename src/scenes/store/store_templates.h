#pragma once

#include <vector>

#include "scenes/catalogue.h"

namespace Quimbel {

class Object;
class Scenes;

void BuildCoinStoreDialog(Object& root);
// The older store with the ball roll; whoever opens it hands it the store reply.
void BuildCoinStoreDialogOld(Object& root);
void BuildSpecialOfferSingleDialog(Object& root);
void BuildSpecialOfferBlitzDialog(Object& root);
void BuildSpecialOfferTripleDialog(Object& root);
void BuildSpecialOfferBonusDialog(Object& root);
void BuildPersonalOfferDialog(Object& root);
void BuildEmailSubscriptionDialog(Object& root);
void BuildPlayerProfileDialog(Object& root);
// The boosted smart-link form is the template's; the coins-only form is opened by tests and the tour.
void BuildSmartLinkDialog(Object& root);
void BuildSmartLinkDialogOld(Object& root);
void RegisterStoreTemplates(Scenes& scenes);
std::vector<TourStop> StoreTourStops();

}  // namespace Quimbel
