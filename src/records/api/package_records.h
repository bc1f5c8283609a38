#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/base/decimal.h"
#include "records/api/api_enums.h"
#include "records/json/record_traits.h"

namespace Quimbel::Api {

// The badge of a store package.
enum class FlameStatus { Empty = 0, MostPopular = 1, BestValue = 2, SpecialOffer = 3 };
BOOST_DESCRIBE_ENUM(FlameStatus, Empty, MostPopular, BestValue, SpecialOffer)

// One coin package of the store or of a campaign offer. Price is in dollars and keeps its scale.
struct StorePackage {
    Decimal Price;
    Decimal Coins;
    std::int32_t EarnedLoyaltyPoints = 0;
    Api::CoinType CoinType{};
    std::optional<std::string> Name;
    Api::FlameStatus FlameStatus = Api::FlameStatus::Empty;
    std::optional<std::string> PackageSignature;  // sent back on verification and free collection

    static constexpr Json::JsonKey JsonKeys[] = {{"Price", "priceNew"},
                                                 {"Coins", "coinsNew"},
                                                 {"EarnedLoyaltyPoints", "lpNew"},
                                                 {"CoinType", "coinType"},
                                                 {"Name", "name"},
                                                 {"FlameStatus", "badge"},
                                                 {"PackageSignature", "packageSignature"}};
};
BOOST_DESCRIBE_STRUCT(StorePackage, (),
                      (Price, Coins, EarnedLoyaltyPoints, CoinType, Name, FlameStatus, PackageSignature))

}  // namespace Quimbel::Api
