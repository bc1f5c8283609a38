#pragma once

#include <boost/describe/enum.hpp>

// The gateway's enumerations that several records share. A reply may give a member's number or its
// name.
namespace Quimbel::Api {

// When a campaign pop-up is due.
enum class CampaignTrigger {
    login = 0,
    closeStore = 1,
    spinRemaining = 2,
    gemClub = 3,
    whatHot = 4,
    almostOutOfCoins = 5,
    outOfCoins = 6
};
BOOST_DESCRIBE_ENUM(CampaignTrigger, login, closeStore, spinRemaining, gemClub, whatHot, almostOutOfCoins,
                    outOfCoins)

// The currency of a reward or a package.
enum class CoinType { Coins = 1, LuckyCoins = 2 };
BOOST_DESCRIBE_ENUM(CoinType, Coins, LuckyCoins)

}  // namespace Quimbel::Api
