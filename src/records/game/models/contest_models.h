#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/game/base_response.h"

// The elimination contest, the tournament tab and the TV-style betting room. Contest times are
// seconds; the tournament counts milliseconds.
namespace Quimbel::GameServer::Models {

struct ContestPlayerModel {
    std::optional<std::string> CustomerId;  // the gateway customer id
    std::optional<std::string> FullName;
    std::optional<std::string> PicUrl;
    std::int64_t SymbolsCollected = 0;
    std::int64_t Rank = 0;
    std::int32_t SmartFoxId = 0;  // the game-server user id
    bool Active = false;          // still in the contest
};

// "contest_state", "contest_joined", "contest_level_ended".
struct ContestStateResponseModel : Response::BaseGameServerResponse {
    std::optional<std::string> ContestName;
    std::int32_t LevelCount = 0;
    std::int64_t LevelEndTime = 0;  // seconds left in the level
    std::int32_t CurrentLevel = 0;
    std::int32_t PlayersQuota = 0;
    std::vector<ContestPlayerModel> ContestPlayers;
    std::optional<std::string> SymbolIndex;  // the symbol to collect
    std::optional<std::string> EventName;
    std::int64_t WinAmount = 0;
    std::int64_t TimeToNextContest = 0;  // seconds; 0 when none waits
    bool ContestIsFull = false;
};

// "contest_ended".
struct ContestEndResponseModel : Response::BaseGameServerResponse {
    std::optional<std::string> ContestName;
    std::optional<std::string> WinnerId;
    std::int64_t WinnerSymbolsCount = 0;
    std::int64_t WinAmont = 0;
    std::int64_t TimeToNext = 0;  // seconds
    std::optional<std::string> FullName;
};

// Nothing fills or reads it.
struct ContestJoinedResponseModel : Response::BaseGameServerResponse {
    std::optional<std::string> ContestName;
    std::int32_t LevelCount = 0;
    std::int64_t LevelEndTime = 0;
    std::int32_t CurrentLevel = 0;
    std::int32_t PlayersQuota = 0;
    std::vector<ContestPlayerModel> Players;
    std::optional<std::string> Symbol;
};

struct TournamentPlayerVO {
    std::int64_t S = 0;
    std::optional<std::string> UserName;
    std::int64_t T = 0;
    std::int32_t R = 0;
};

// One row of the standings near the player's rank. Points are hundredths.
struct TournamentPlayer2VO {
    std::int32_t Rank = 0;
    std::optional<std::string> UserFotoUrl;
    std::int64_t Points = 0;
    std::optional<std::string> FullName;
    bool IsMe = false;
    std::optional<std::string> UserName;
};

// "vtstste". Rows are read by position: an empty element of the reply stays an empty row.
struct TournamentStateResponseModel : Response::BaseGameServerResponse {
    std::int32_t RoomID = 0;
    std::int64_t TournID = 0;
    std::int64_t T = 0;
    std::int32_t MyRank = 0;
    std::vector<std::optional<TournamentPlayerVO>> P;
    std::int64_t TimeToNextTourn = 0;  // milliseconds
    std::int64_t TimeToEnd = 0;        // milliseconds; -1 while the tournament has not started
    std::int32_t CV = 0;
    std::int32_t PV = 0;
    std::int32_t RankToPrize = 0;  // the last rank that wins a prize
    std::int64_t PrizePool = 0;
    std::int64_t FirstPrize = 0;
    std::int32_t Crowns = 0;
    std::vector<std::optional<TournamentPlayer2VO>> Players;
};

// A watcher of the TV-style room.
struct ShortUserModel {
    std::optional<std::string> CmsID;  // the gateway customer id
    std::optional<std::string> PictureUrl;
    std::optional<std::string> FullName;
    std::int32_t SfsId = 0;  // the game-server user id
};

// "res_users_list".
struct UserListResponseModel : Response::BaseGameServerResponse {
    std::vector<ShortUserModel> ZELVOUsersList;
};

// "res_users_list_update".
struct UserListUpdateResponseModel : Response::BaseGameServerResponse {
    std::vector<ShortUserModel> ZELVOEnteredUsersList;
    std::vector<ShortUserModel> ZELVOLeftUsersList;
};

// "res_set_zelvo_bet": the bet placed on the watched players.
struct SetBetResponseModel : Response::BaseGameServerResponse {
    std::int64_t BetAmount = 0;
    std::vector<std::string> UserCmsIDs;
};

// "zelvo_userstats": the watched player's last spin.
struct UserStatsResponseModel : Response::BaseGameServerResponse {
    std::int64_t Bet = 0;
    std::int64_t Won = 0;
    std::int32_t SfsId = 0;
};

}  // namespace Quimbel::GameServer::Models
