/*
 * Fills one package row from a five-slot text array and shows at most one badge, since each badge
 * answers to a different flame status; parts the template left out are skipped.
 */
#include "store/coin_store/store_line.h"

#include "platform/engine/objects/object.h"

namespace Quimbel {

void StoreLine::init(const std::array<std::string, 5>& texts, bool, Api::FlameStatus flameState) {
    if (coinText) coinText->SetText(texts[0]);
    if (vipText) vipText->SetText(texts[1]);
    if (priceText) priceText->SetText(texts[4]);
    if (popularBadge) popularBadge->SetActive(flameState == Api::FlameStatus::MostPopular);
    if (valueBadge) valueBadge->SetActive(flameState == Api::FlameStatus::BestValue);
    if (offerBadge) offerBadge->SetActive(flameState == Api::FlameStatus::SpecialOffer);
}

}  // namespace Quimbel
