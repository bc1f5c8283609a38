#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/api/api_enums.h"
#include "records/game/base_response.h"
#include "records/game/records/card_records.h"

// The hourly bonus and its scratch card, the lottery, the server's pushes and errors, the absolute
// balance, another player's profile and the pushed campaign trigger. Coins are hundredths, times
// seconds.
namespace Quimbel::GameServer::Models {

// "rshb" and "rswr". An ErrorMessage of "hh update response" only refreshes the timer; any other is an
// error to show.
struct HourlyBonusCollectResponseModel : Response::BaseGameServerResponse {
    std::optional<std::string> Error;  // nothing fills it
    std::int64_t NewBalance = 0;
    std::int64_t CoinsAwarded = 0;
    std::int32_t LuckyCoinsAwarded = 0;
    std::int32_t Mode = 0;
    std::int64_t TimeToNextHourlyBonus = 0;
    std::int32_t HourlyBonusIndex = 0;
    std::optional<Records::CardInfoVO> CardInfo;
};

// "_udata": the hourly-bonus timer.
struct UserDataResponseModel : Response::BaseGameServerResponse {
    std::int64_t SecondsUntilHourlyBonus = 0;
    std::int64_t SecondsSinceHourlyBonus = 0;
};

struct UserDataModel {
    std::int64_t secondsSinceLastScratch = 0;
    std::int64_t secondsTillNextScratch = 0;
};

struct ScratchLineModel {
    std::vector<std::string> lineSymbols;
    std::int64_t lineWin = 0;
};

// "scr". It keeps an error text of its own beside the inherited one, and its readers test its own.
struct ScratchCardResponseModel : Response::BaseGameServerResponse {
    std::optional<std::string> ErrorMessage;
    std::int64_t MaxWin = 0;
    std::int64_t TotalWinAmount = 0;
    std::int64_t NextHourlyBonusTime = 0;
    std::int32_t HourlyBonusIndex = 0;
    float Multiplier = 0;
    std::vector<ScratchLineModel> ScratchLines;
};

// A scratch card that came without its record must read as failed to the readers of its own text too.
inline void SetFailure(ScratchCardResponseModel& result, std::string message) {
    result.ErrorMessage = message;
    Response::SetFailure(static_cast<Response::BaseGameServerResponse&>(result), std::move(message));
}

// "lotry". MachineList names the machines (server names) that take part.
struct LotteryResponseModel : Response::BaseGameServerResponse {
    bool LotteryActive = false;
    std::vector<std::string> MachineList;
    std::int32_t TotalTimeLeftInSecs = 0;
    std::int32_t TimeTillNextMilestone = 0;
    std::int64_t CurrentReward = 0;
    std::int64_t NextMilestoneReward = 0;
    std::int32_t UserTickets = 0;
    std::optional<std::string> ImageURL;
};

// "res_notification": Data is a JSON object as text.
struct SfsPushResponseModel : Response::BaseGameServerResponse {
    std::optional<std::string> Data;
};

// "err".
struct ErrorResponseModel : Response::BaseGameServerResponse {
    std::optional<std::string> Title;
    std::optional<std::string> Message;
    std::optional<std::string> ExceptionText;
    std::int32_t ErrorID = 0;
};

// "smu": the balance itself, not a change.
struct MoneyUpdateResponseModel : Response::BaseGameServerResponse {
    std::int64_t AvailableMoney = 0;
};

// "supro": another player's profile.
struct UserProfileResponseModel : Response::BaseGameServerResponse {
    std::int64_t HighestWin = 0;
    std::int64_t HighestBalance = 0;
    float LevelPrecentage = 0;
    std::optional<std::string> UserName;
    std::optional<std::string> UserID;
    std::int64_t Balance = 0;
};

// "triggerCampaign": Trigger is login and ParseSuccess false when the name names no member.
struct TriggerCampaignResponseModel : Response::BaseGameServerResponse {
    std::optional<std::string> triggerName;
    Api::CampaignTrigger Trigger = Api::CampaignTrigger::login;
    bool ParseSuccess = false;
};

}  // namespace Quimbel::GameServer::Models
