/*
 * Turns a prize into amounts for the picks of a game. ResultsCalculator checks the request,
 * derives a rounding step from the prize's digits, splits the prize among the winning picks and
 * then draws the losing amounts against a bound taken from the largest win. The order matters,
 * since that bound needs the finished wins. A refused request leaves both lists unset.
 */
#include "core/helpers/gift_randomazer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/engine/base/log.h"

namespace Quimbel {
namespace {

std::int64_t CutToStep(std::int64_t value, std::int64_t step) {
    // Integer division drops the remainder: 1234 with a step of 10 becomes 1230, and a value below
    // the step becomes 0.
    return value / step * step;
}

}  // namespace

void CoinsWinInfo::DebugThis() const {
    Log::Info("CoinsWinInfo");
    for (const auto& amounts : {WinCoins, LostCoins}) {
        if (!amounts) continue;
        std::string line;
        for (const std::int64_t amount : *amounts) line += std::to_string(amount) + "  ";
        Log::Info(line);
    }
}

CoinsWinInfo GiftRandomazer::Calculator(std::int64_t coinsnumber, int itemsCount, int goodItemsCount) {
    return ResultsCalculator({coinsnumber, itemsCount, goodItemsCount});
}

CoinsWinInfo GiftRandomazer::SimpleCalculator(const GiftRandomazerInfo& info) {
    return GiftRandomazer().ResultsCalculator(info);
}

// Ten to the power n, but never less than 10: n of 0 or 1 gives 10, and 3 gives 1000.
std::int64_t GiftRandomazer::GetMinValue(int n) {
    if (n < 2) return 10;
    std::int64_t value = 1;
    for (int i = 0; i < n; ++i) value *= 10;
    return value;
}

CoinsWinInfo GiftRandomazer::ResultsCalculator(const GiftRandomazerInfo& info) {
    CoinsWinInfo result;
    if (info.CoinsWin <= 0) {
        Log::Error("GiftRandomazer ResultsCalculator info.CoinsWin >= 0");
        return result;
    }
    if (info.GoodItemsCount < 1) {
        Log::Error("GiftRandomazer ResultsCalculator needs at least one winning pick");
        return result;
    }
    const int digits = static_cast<int>(std::to_string(info.CoinsWin).size());
    // A prize of 250000 has 6 digits, which leaves 2 beyond the label length and a step of 100.
    const std::int64_t step = digits < LabelLength ? MinCoinsValue : GetMinValue(digits - LabelLength);
    result.WinCoins = WinningAmounts(info, step);
    const std::int64_t largest = info.GoodItemsCount == 1 ? info.CoinsWin : result.WinCoins->front();
    // Losing amounts may reach one and a half times the largest win: with a largest win of 1000
    // the bound is 1500.
    result.LostCoins = LosingAmounts(info.ItemsCount - info.GoodItemsCount, largest * 3 / 2, step);
    return result;
}

std::vector<std::int64_t> GiftRandomazer::WinningAmounts(const GiftRandomazerInfo& info, std::int64_t step) {
    std::vector<std::int64_t> amounts;
    std::int64_t remaining = info.CoinsWin;
    // Each share is cut from what is left, not from the whole prize: 1000 with a divisor of 4
    // gives 250 and leaves 750 for the next.
    for (int i = 0; i < info.GoodItemsCount - 1; ++i) {
        const float divisor = _random.Range(2.0f, 6.0f);
        const auto share = static_cast<std::int64_t>(std::nearbyint(static_cast<float>(remaining) / divisor));
        amounts.push_back(CutToStep(share, step));
        remaining -= amounts.back();
    }
    // The last pick takes the rest uncut, so the amounts add up to the prize exactly.
    amounts.push_back(remaining);
    // ResultsCalculator reads the first element as the largest win, so the order must be
    // descending.
    std::sort(amounts.begin(), amounts.end(), std::greater<>());
    return amounts;
}

std::vector<std::int64_t> GiftRandomazer::LosingAmounts(int count, std::int64_t bound, std::int64_t step) {
    std::vector<std::int64_t> amounts;
    if (count <= 0) return amounts;
    // Without a multiple of the step up to the bound the draw below would never end.
    if (bound < step) {
        Log::Error("GiftRandomazer: no losing amount of at least " + std::to_string(step) + " is below " +
                   std::to_string(bound));
        return amounts;
    }
    while (static_cast<int>(amounts.size()) < count) {
        const float fraction = _random.Range(0.1f, 1.0f);
        const auto value =
            CutToStep(static_cast<std::int64_t>(std::nearbyint(static_cast<float>(bound) * fraction)), step);
        // A draw cut to below the step is thrown away and drawn again. With a bound of 15 and a
        // step of 10, a fraction of 0.5 gives 0 and is rejected, while 0.8 gives 10 and is kept.
        if (value >= step && value <= bound) amounts.push_back(value);
    }
    return amounts;
}

}  // namespace Quimbel
