#include "store/coin_store/store_line.h"

#include "platform/engine/objects/object.h"

namespace Quimbel {
namespace {

// The line's labels have one weight throughout: the markup of bold text is dropped, not shown.
std::string WithoutMarkup(std::string text) {
    for (const char* tag : {"<b>", "</b>"}) {
        for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag))
            text.erase(at, std::string_view(tag).size());
    }
    return text;
}

}  // namespace

void StoreLine::init(const std::array<std::string, 5>& texts, bool, Api::FlameStatus flameState) {
    if (coinText) coinText->SetText(texts[0]);
    if (vipText) vipText->SetText(WithoutMarkup(texts[1]));
    if (priceText) priceText->SetText(texts[4]);
    if (popularBadge) popularBadge->SetActive(flameState == Api::FlameStatus::MostPopular);
    if (valueBadge) valueBadge->SetActive(flameState == Api::FlameStatus::BestValue);
    if (offerBadge) offerBadge->SetActive(flameState == Api::FlameStatus::SpecialOffer);
}

}  // namespace Quimbel
