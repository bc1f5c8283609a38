#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/draw/image.h"

namespace Quimbel {

// A seated player's profile as a mini machine knows it, published by type when the mini machine is
// tapped. Level -1 asks the reader to work the level out from the experience.
struct FriendProfileVO {
    std::int64_t XP = 0;
    std::string FullName;  // blanks as line breaks; "Guest" without a name
    std::int32_t Level = -1;
    std::int32_t Tier = 0;
    double Balance = 0;  // hundredths
    std::string CmsID;   // the game-server user name, which is the gateway customer id
    SpriteRef ProfilePic;
    bool IsMuted = false;
    std::int32_t SeatID = 0;
};

}  // namespace Quimbel
