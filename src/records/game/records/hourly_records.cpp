/*
 * Turns the hourly bonus, scratch card, lottery, push, error, balance, profile and campaign
 * records into models. Most conversions copy field by field and always give a model. The timer
 * reply and the lottery reply give none when their main part is missing, so callers must check the
 * result. Nested lists go through the helpers in conversion.h, which turn a missing list into an
 * empty one.
 */
#include "records/game/records/hourly_records.h"

#include "platform/engine/base/enum_name.h"
#include "platform/engine/base/log.h"
#include "records/game/records/conversion.h"

namespace Quimbel::GameServer::Records {

std::optional<Models::HourlyBonusCollectResponseModel> HourlyBonusRecord::ToModel() const {
    Models::HourlyBonusCollectResponseModel model;
    model.CardInfo = cardData;
    model.TimeToNextHourlyBonus = next;
    model.NewBalance = avlMoney;
    // The model's Mode is filled from type; the record's own mode is not read here.
    model.Mode = type;
    model.LuckyCoinsAwarded = lcoins;
    // Assigned only when the server sent an error, so otherwise the model keeps its own default.
    if (error) model.ErrorMessage = error;
    model.CoinsAwarded = incMoney;
    model.HourlyBonusIndex = hcount;
    return model;
}

std::optional<Models::UserDataModel> UserDataVO::ToModel() const {
    return Models::UserDataModel{.secondsSinceLastScratch = secSinceLastScratch,
                                 .secondsTillNextScratch = secTillNextScratch};
}

std::optional<Models::UserDataResponseModel> UserDataResponse::ToModel() const {
    if (!ud) {
        Log::Warning("An hourly-bonus timer came without its data");
        return std::nullopt;
    }
    Models::UserDataResponseModel model;
    // The names change on the way: with 600 seconds since the last scratch and 3000 to the next,
    // the model says 3000 until the bonus and 600 since it.
    model.SecondsUntilHourlyBonus = ud->secTillNextScratch;
    model.SecondsSinceHourlyBonus = ud->secSinceLastScratch;
    return model;
}

std::optional<Models::ScratchLineModel> ScratchLineVO::ToModel() const {
    return Models::ScratchLineModel{.lineSymbols = CopyList(symbols), .lineWin = win};
}

std::optional<Models::ScratchCardResponseModel> ScratchCardResponse::ToModel() const {
    Models::ScratchCardResponseModel model;
    if (error) model.ErrorMessage = error;
    model.HourlyBonusIndex = hcount;
    model.NextHourlyBonusTime = nextHb;
    // ScratchLineVO always converts, so every line arrives in wire order and nothing is skipped.
    model.ScratchLines = ConvertList(lines, "a scratch line");
    model.TotalWinAmount = totalWin;
    model.Multiplier = multiplier;
    model.MaxWin = maxWin;
    return model;
}

std::optional<Models::LotteryResponseModel> LotteryResponse::ToModel() const {
    // A missing list ends the conversion without a log line. A list that is present but empty
    // still gives a model.
    if (!machineList) return std::nullopt;
    Models::LotteryResponseModel model;
    model.MachineList = *machineList;
    model.LotteryActive = lotteryActive;
    model.TotalTimeLeftInSecs = totalTimeLeftInSecs;
    model.TimeTillNextMilestone = timeTillNextMilestone;
    model.CurrentReward = currentReward;
    model.NextMilestoneReward = nextMilestoneReward;
    model.UserTickets = userTickets;
    model.ImageURL = imageUrl;
    return model;
}

std::optional<Models::SfsPushResponseModel> SfsPushResponse::ToModel() const {
    Models::SfsPushResponseModel model;
    model.Data = data;
    return model;
}

std::optional<Models::ErrorResponseModel> ErrorResponse::ToModel() const {
    Models::ErrorResponseModel model;
    model.Title = title;
    model.Message = message;
    model.ExceptionText = exception;
    model.ErrorID = errId;
    return model;
}

std::optional<Models::MoneyUpdateResponseModel> MoneyUpdateResponse::ToModel() const {
    Models::MoneyUpdateResponseModel model;
    // A missing amount becomes 0, the same as a real balance of 0. Ask HasAmount on the record
    // before trusting the figure.
    model.AvailableMoney = avlMoney.value_or(0);
    return model;
}

std::optional<Models::UserProfileResponseModel> UserProfileResponse::ToModel() const {
    Models::UserProfileResponseModel model;
    model.HighestWin = hwin;
    model.HighestBalance = mc;
    // A float holds whole numbers exactly only up to 16,777,216; 16,777,217 already rounds to that
    // value.
    model.LevelPrecentage = static_cast<float>(exp);
    model.UserName = fname;
    model.UserID = cuid;
    model.Balance = avlMoney;
    return model;
}

std::optional<Models::TriggerCampaignResponseModel> TriggerCampaignResponse::ToModel() const {
    Models::TriggerCampaignResponseModel model;
    model.triggerName = trigger;
    // A missing trigger and an unknown name both end as no member. The model then says login with
    // ParseSuccess false, so Trigger means something only when ParseSuccess is true; triggerName
    // keeps the text as it came.
    const auto member = trigger ? EnumFromName<Api::CampaignTrigger>(*trigger) : std::nullopt;
    model.Trigger = member.value_or(Api::CampaignTrigger::login);
    model.ParseSuccess = member.has_value();
    return model;
}

}  // namespace Quimbel::GameServer::Records
