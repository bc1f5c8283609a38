#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/game/base_response.h"
#include "records/game/models/bonus_models.h"

// The spin reply as the machine screens and the room features see it. Coins are hundredths; seats are
// 1-based; symbol indexes count the visible grid reel by reel from 0.
namespace Quimbel::GameServer::Models {

// The kind of jewel a jewels-room outcome collected; its name travels as text.
enum class GemType { none = 0, blue_gem = 1, red_gem = 2, purple_gem = 3 };
BOOST_DESCRIBE_ENUM(GemType, none, blue_gem, red_gem, purple_gem)

enum class SpinEffectType { ANTICIPATION = 0 };
BOOST_DESCRIBE_ENUM(SpinEffectType, ANTICIPATION)

// One winning line. LineType: 0 a payline, 1 free spins won, 2 a scatter win, 3 a bonus level found, 4
// a room bonus found, 5 a jackpot won.
struct SpinLineResultModel {
    std::int32_t LineNumber = 0;
    std::int64_t WinAmount = 0;
    std::int32_t Streak = 0;  // symbols in the win
    std::vector<std::string> Symbols;
    std::vector<std::int32_t> SymbolIndexes;
    std::optional<std::string> SymbolStreak;
    std::int32_t LineType = 0;
};

struct SpinEffectVOModel {
    std::vector<std::int32_t> SymbolIndexes;
    std::vector<std::int32_t> ReelIndexes;
    std::vector<std::int32_t> LineNumbers;
    SpinEffectType EffectType = SpinEffectType::ANTICIPATION;
};

// One outcome. EndAnticipation 0 means no anticipation; otherwise the reels from StartAnticipation to
// EndAnticipation anticipate. The contest and jewels fields are filled only by those rooms' outcomes.
struct SpinResultModel {
    std::int64_t TotalWon = 0;
    std::vector<std::string> SymbolsList;  // reels times visible rows, reel after reel
    std::int32_t FreeSpinMultiplier = 0;
    std::int64_t Scatter = 0;
    std::vector<SpinLineResultModel> Lines;
    std::optional<std::string> SpecialSymbol;
    std::int64_t TotalBonusLevel = 0;
    bool IsJackpot = false;
    std::int32_t CollectedSymbols = 0;
    std::int32_t Rank = 0;
    std::int64_t WinUpTo = 0;
    bool IsCollectedSymbol = false;
    bool IsMissionCompleted = false;
    std::int32_t TotalCollectedSymbols = 0;
    GemType CollectibleType = GemType::none;
    bool IsStickyFS = false;
    std::vector<SpinEffectVOModel> SpinEffects;
    std::int32_t LotteryWin = 0;
    std::int32_t StartAnticipation = 0;
    std::int32_t EndAnticipation = 0;
};

// "sr": one seat has spun, the player's own seat or another's (tell them apart by UserID).
struct SpinResultResponseModel : Response::BaseGameServerResponse {
    std::int32_t SeatID = 0;
    std::int32_t UserID = 0;
    std::int64_t MoneyOnSeat = 0;
    std::int64_t AvailableMoney = 0;
    std::int64_t XP = 0;  // the player's total experience after the spin
    std::int32_t MultIndex = 0;
    std::optional<SpinResultModel> SpinResult;  // none only in a result that came without its record
    std::vector<SpinResultModel> FreeSpinsResults;
    std::vector<SpinResultModel> BonusWinResults;
    std::int64_t PiggyBalance = 0;
    std::optional<std::string> SpecialSymbol;
    std::int64_t TotalBonusLevel = 0;
    std::int32_t LotteryWin = 0;
    std::optional<BonusGameResultModel> BonusGameResult;  // nothing fills it
};

// A seat has started to spin.
struct SpinInProgressResponseModel : Response::BaseGameServerResponse {
    std::int32_t SeatID = 0;
    std::int64_t MoneyOnSeat = 0;
};

// The plain spin records that the offline server and the result simulator build.
struct LineWinResult {
    std::int32_t LineId = 0;
    std::int64_t WonAmount = 0;
    std::int32_t StreakLength = 0;
    std::vector<std::int32_t> Symbols;
};

struct SpinResult {
    std::int64_t TotalWon = 0;
    std::vector<std::int32_t> SymbolsList;
    std::vector<LineWinResult> LineResults;
    std::int32_t FreeSpinMultiplier = 0;
    std::int64_t ScatterCount = 0;
};

}  // namespace Quimbel::GameServer::Models
