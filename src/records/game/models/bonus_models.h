#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/game/base_response.h"

// Room bonuses, the sticky-wild jackpot, the jewels event, server-side payouts and pick bonuses.
namespace Quimbel::GameServer::Models {

// A winner of a room bonus. SeatNumber is 1-based, as sent.
struct RoomBonusWinUserModel : Response::BaseGameServerResponse {
    std::optional<std::string> Name;  // the game-server user name
    std::optional<std::string> FullName;
    std::int64_t MoneyOnSeat = 0;
    std::int64_t AvilableMoney = 0;
    std::int32_t SeatNumber = 0;
    std::int64_t WonAmount = 0;
};

// "srbon": the room bonus was played. SeatNum is the winner's seat counted from 0.
struct RoomBonusResponseModel : Response::BaseGameServerResponse {
    std::int32_t SeatNum = 0;
    std::int64_t WonAmount = 0;
    std::vector<RoomBonusWinUserModel> WinningUsers;
    std::vector<std::int32_t> Scores;
    std::int32_t Score = 0;
    std::int32_t SumScore = 0;
    std::int64_t MaxScore = 0;
};

// "srbon2": the winners of a pull-up game.
struct CommunityRoomBonusResponseModel : Response::BaseGameServerResponse {
    std::int32_t RoomId = 0;
    std::vector<RoomBonusWinUserModel> WinningUsers;
};

// "jp": a sticky-wild machine's jackpot winner; SeatNum 1-based.
struct JackpotResponseModel : Response::BaseGameServerResponse {
    std::optional<std::string> FullName;
    std::int32_t SeatNum = 0;
    std::optional<std::string> SmallPicUrl;
    std::int64_t WonAmount = 0;
    std::optional<std::string> Name;
};

// The jewels' kinds as the event once numbered them; the kind travels as text.
enum class JewelType { blue_gem = 0, red_gem = 1, purpl_gem = 2 };
BOOST_DESCRIBE_ENUM(JewelType, blue_gem, red_gem, purpl_gem)

// "rude_jewels_state": the jewels room event. LevelEndTime is seconds left in the level.
struct RudeStateResponseModel : Response::BaseGameServerResponse {
    std::optional<std::string> EventName;
    std::int32_t CurrentLevel = 0;
    std::int64_t LevelEndTime = 0;
    std::optional<std::string> JewelType;
    std::int32_t Mission = 0;  // jewels to collect in the level
    std::int32_t TotalCollectedJewels = 0;
    std::map<std::string, std::int64_t> WinAmount;
    std::optional<std::string> ActivationCombo;
};

// "shhe": a server-side bonus has ended and credited Amount. Index is the rank a tournament reached.
struct BonusEndResponseModel : Response::BaseGameServerResponse {
    std::int64_t Amount = 0;
    std::int64_t AvailableMoney = 0;
    std::int64_t Experience = 0;
    std::optional<std::string> MessageId;
    std::int32_t Index = 0;
    std::int32_t CrownRank = 0;
    std::int32_t LuckyChips = 0;
    std::int32_t CmdType = 0;  // the kind of bonus that ended
    std::int64_t Piggy = 0;
};

// A pick bonus's result: the values of each stage (counted from 0) and the picks.
struct BonusGameResultModel : Response::BaseGameServerResponse {
    std::int32_t PassedStages = 0;
    std::map<std::int32_t, std::vector<std::int64_t>> ResultValuesPerStage;
    std::vector<std::int32_t> pickIndexes;
    std::int64_t TotalWon = 0;
};

struct ZereziRirBonusGameResponseModel : Response::BaseGameServerResponse {
    std::optional<std::string> UserID;
    std::optional<BonusGameResultModel> GameResult;
};

}  // namespace Quimbel::GameServer::Models
