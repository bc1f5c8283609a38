#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/time/clock.h"

namespace Quimbel {

struct GiftRandomazerInfo {
    std::int64_t CoinsWin = 0;  // the prize
    int ItemsCount = 0;         // picks
    int GoodItemsCount = 0;     // winning picks
};

struct CoinsWinInfo {
    std::optional<std::vector<std::int64_t>> WinCoins;
    std::optional<std::vector<std::int64_t>> LostCoins;

    void DebugThis() const;
};

// Splits a pick game's prize into the winning amounts (which add up to it) and believable losing
// amounts, all multiples of a step that grows with the prize's number of digits.
class GiftRandomazer {
public:
    static constexpr int MinCoinsValue = 10;
    static constexpr int LabelLength = 4;

    explicit GiftRandomazer(Random& random = Chance()) : _random(random) {}

    CoinsWinInfo Calculator(std::int64_t coinsnumber, int itemsCount, int goodItemsCount);
    static CoinsWinInfo SimpleCalculator(const GiftRandomazerInfo& info);
    CoinsWinInfo ResultsCalculator(const GiftRandomazerInfo& info);

private:
    static std::int64_t GetMinValue(int n);
    std::vector<std::int64_t> WinningAmounts(const GiftRandomazerInfo& info, std::int64_t step);
    std::vector<std::int64_t> LosingAmounts(int count, std::int64_t bound, std::int64_t step);

    Random& _random;
};

}  // namespace Quimbel
