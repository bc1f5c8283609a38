#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/game/model_convertible.h"

namespace Quimbel::GameServer::Models {

// The model of a collectible card; nothing converts a card into it, and the readers of the hourly
// bonus read the card record itself.
struct ScratchCardModel {
    std::optional<std::string> cardType;
    std::int32_t cardId = 0;
    std::optional<std::string> theme;
    std::int32_t series = 0;
    std::int64_t tWin = 0;
    std::vector<std::int32_t> cwins;
    std::int32_t level = 0;
    std::int32_t rarity = 0;
    std::int32_t multiplier = 0;
    bool isNew = false;
    std::optional<std::string> error;
};

}  // namespace Quimbel::GameServer::Models

namespace Quimbel::GameServer::Records {

// A collectible card carried by the hourly bonus; tWin is its win in hundredths.
struct CardInfoVO : Interfaces::IModelConvertible<Models::ScratchCardModel> {
    static constexpr std::string_view ClassName = "com.vevuzudododu.extensions.model.vo.CardInfoVO";
    std::optional<std::string> cardType;
    std::int32_t cardId = 0;
    std::optional<std::string> theme;
    std::int32_t series = 0;
    std::int64_t tWin = 0;
    std::optional<std::vector<std::int32_t>> cwins;
    std::int32_t level = 0;
    std::int32_t rarity = 0;
    std::int32_t multiplier = 0;
    bool isNew = false;
    std::optional<std::string> error;

    std::optional<Models::ScratchCardModel> ToModel() const override { return Models::ScratchCardModel{}; }
};
BOOST_DESCRIBE_STRUCT(CardInfoVO, (),
                      (cardType, cardId, theme, series, tWin, cwins, level, rarity, multiplier, isNew, error))

}  // namespace Quimbel::GameServer::Records
