/*
 * Turns the records read from a spin reply into their models. A reply builds the outer model and
 * asks its main outcome, through a virtual call, to convert itself, so a contest or jewels outcome
 * applies its own rules. The outcomes start from CommonModel, which also converts the winning
 * lines, and then add the fields of their kind. The conversions only read the record and share no
 * state; an empty result means that no model can be built, as for a reply without its outcome.
 */
#include "records/game/records/spin_records.h"

#include <algorithm>
#include <charconv>

#include "platform/engine/base/enum_name.h"
#include "platform/engine/base/log.h"
#include "records/game/records/conversion.h"

namespace Quimbel::GameServer::Records {
namespace {

// "0;5;10" gives 0, 5 and 10. Empty pieces (from a doubled or trailing ";") are left out, as is a piece
// that is not a decimal integer, which the log notes.
std::vector<std::int32_t> SplitIndexes(const std::optional<std::string>& text) {
    // A piece left out closes the gap: "5;x;7" gives 5 and 7, so a position in this list need not
    // match one in the text.
    std::vector<std::int32_t> indexes;
    if (!text) return indexes;
    std::string_view rest = *text;
    while (!rest.empty()) {
        const auto end = rest.find(';');
        const std::string_view piece = rest.substr(0, end);
        // The last piece has no ";" after it, so the rest is set empty explicitly: npos + 1 wraps
        // to 0, which would give the same text again and never end the loop.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (piece.empty()) continue;
        std::int32_t index = 0;
        const auto [stop, failure] = std::from_chars(piece.data(), piece.data() + piece.size(), index);
        // Both checks are needed: from_chars reports success on "7x" after reading 7, and only the
        // stop position shows the leftover. " 6" and "+6" fail as well, since from_chars skips no
        // spaces and takes no plus sign, and so does a number beyond 32 bits.
        if (failure == std::errc() && stop == piece.data() + piece.size()) {
            indexes.push_back(index);
        } else {
            Log::Warning("A winning line's symbol index is not a number; it is left out");
        }
    }
    return indexes;
}

}  // namespace

std::optional<Models::SpinLineResultModel> SpinLineResultVO::ToModel() const {
    Models::SpinLineResultModel model;
    model.LineNumber = lineNumber;
    model.WinAmount = wonAmount;
    model.Streak = streak;
    model.Symbols = CopyList(symbols);
    model.SymbolIndexes = SplitIndexes(symbolIndexes);
    model.SymbolStreak = symbolStreak;
    model.LineType = lineType;
    return model;
}

std::optional<Models::SpinEffectVOModel> SpinEffectVO::ToModel() const {
    return Models::SpinEffectVOModel{
        .SymbolIndexes = CopyList(symbolIndexes),
        .ReelIndexes = CopyList(reelIndexes),
        .LineNumbers = CopyList(lineNumbers),
        .EffectType = type,
    };
}

// Fields not set here, such as the rank or the jackpot flag, keep the model's own defaults, so a
// variant sets what it adds after this call.
Models::SpinResultModel SpinResultVO::CommonModel() const {
    Models::SpinResultModel model;
    model.Lines = ConvertList(lines, "a winning line");
    model.SymbolsList = CopyList(symbolsList);
    model.TotalWon = totalWon;
    model.FreeSpinMultiplier = freeSpinMultiplier;
    model.Scatter = scatter;
    model.SpecialSymbol = specialSym;
    model.TotalBonusLevel = totalBonusLvl;
    return model;
}

std::optional<Models::SpinResultModel> SpinResultVO::ToModel() const {
    Models::SpinResultModel model = CommonModel();
    // Set before the effects are looked at, so an outcome without a usable anticipation effect
    // ends with -1 and 0.
    model.StartAnticipation = -1;
    model.EndAnticipation = 0;
    model.SpinEffects = ConvertList(spinEffects, "a spin effect");
    // The last anticipation effect decides the range; one without reels leaves it as it was.
    for (const auto& effect : model.SpinEffects) {
        if (effect.EffectType != Models::SpinEffectType::ANTICIPATION || effect.ReelIndexes.empty()) continue;
        // The reels may come in any order: 4, 2, 3 gives a start of 2 and an end of 4. An empty
        // list has to be skipped first, because both iterators would then be the end and could not
        // be dereferenced.
        const auto [first, last] = std::minmax_element(effect.ReelIndexes.begin(), effect.ReelIndexes.end());
        model.StartAnticipation = *first;
        model.EndAnticipation = *last;
    }
    model.IsJackpot = isJackpot;
    model.IsStickyFS = isStickyFS;
    model.LotteryWin = lotteryWin;
    return model;
}

std::optional<Models::SpinResultModel> ContestSpinResultVO::ToModel() const {
    Models::SpinResultModel model = CommonModel();
    model.CollectedSymbols = collectedSymbols;
    model.Rank = rank;
    model.WinUpTo = winAmount;
    return model;
}

std::optional<Models::SpinResultModel> JewelsOfRazuverirSpinResultVO::ToModel() const {
    Models::SpinResultModel model = CommonModel();
    model.IsCollectedSymbol = jewelCollected;
    model.TotalCollectedSymbols = totalCollectedJewels;
    // No type at all leaves the model's default without a warning; only a name that was sent and
    // is unknown is logged.
    if (jewelType) {
        const auto gem = EnumFromName<Models::GemType>(*jewelType);
        if (!gem) Log::Warning("A jewels outcome names no known jewel; it counts as none");
        model.CollectibleType = gem.value_or(Models::GemType::none);
    }
    model.IsMissionCompleted = missionCompleted;
    model.WinUpTo = winUpTo;
    return model;
}

std::optional<Models::SpinResultResponseModel> SpinResultResponse::ToModel() const {
    // An absent and a null outcome both read without error and leave a null pointer, so the
    // requirement is enforced here.
    if (!spinResult) {
        Log::Warning("A spin reply came without its outcome");
        return std::nullopt;
    }
    Models::SpinResultResponseModel model;
    model.FreeSpinsResults = ConvertList(freeSpinResults, "a free-spin outcome");
    model.BonusWinResults = ConvertList(bonusWinResults, "a bonus-spin outcome");
    model.SeatID = seatNum;
    model.UserID = userId;
    model.MoneyOnSeat = moneyOnSeat;
    model.AvailableMoney = avlMoney;
    model.XP = exp;
    model.MultIndex = multIndex;
    model.SpinResult = spinResult->ToModel();
    model.PiggyBalance = piggyBalance;
    model.SpecialSymbol = specialSym;
    model.TotalBonusLevel = totalBonusLvl;
    model.LotteryWin = lotteryWin;
    return model;
}

std::optional<Models::SpinInProgressResponseModel> UserIsSpinningResponse::ToModel() const {
    Models::SpinInProgressResponseModel model;
    model.SeatID = seatNum;
    model.MoneyOnSeat = moneyOnSeat;
    // Set here so that the model counts as successful even when it is made without ConvertReply,
    // which marks the models it returns.
    model.IsSuccess = true;
    return model;
}

}  // namespace Quimbel::GameServer::Records
