#pragma once

#include "scenes/kit/kit.h"
#include "store/coin_store/store_line.h"

// The badges over a coin store's package card.
namespace Quimbel::StoreLook {

// The three badges a line shows by its flame status, all hidden until it is filled, across the top
// edge of its card at `place`. Their words keep clear of the pill's round ends.
inline void LineBadges(Object& card, StoreLine& line, const kit::Place& place) {
    const auto badge = [&](const char* name, const char* text, kit::ButtonColor color) {
        Object& banner = kit::Banner(card, name, text, place, color);
        banner.Find("Text")->Size.x = place.Size.x - place.Size.y * 0.6f;
        banner.SetActive(false);
        return &banner;
    };
    line.popularBadge = badge("Popular", "POPULAR", kit::ButtonColor::Red);
    line.valueBadge = badge("Value", "BEST VALUE", kit::ButtonColor::Blue);
    line.offerBadge = badge("Offer", "SPECIAL", kit::ButtonColor::Purple);
}

}  // namespace Quimbel::StoreLook
