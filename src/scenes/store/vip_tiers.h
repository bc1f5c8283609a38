#pragma once

#include <cstdint>

// The VIP tiers as the store's dialogs draw them: a name and a colour for each level, 0 to 6.
namespace Quimbel::StoreLook {

struct Tier {
    const char* Name;
    const char* Hex;
    std::uint32_t Colour;
};
inline constexpr Tier Tiers[] = {{"MEMBER", "#9c8ab8", 0x9c8ab8},   {"BRONZE", "#cd7f32", 0xcd7f32},
                                 {"SILVER", "#d8dde6", 0xd8dde6},   {"GOLD", "#ffd24a", 0xffd24a},
                                 {"PLATINUM", "#9fe3ff", 0x9fe3ff}, {"DIAMOND", "#7fb8ff", 0x7fb8ff},
                                 {"ROYAL", "#ff5fa8", 0xff5fa8}};

}  // namespace Quimbel::StoreLook
