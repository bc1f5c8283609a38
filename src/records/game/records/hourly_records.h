/*
 * Holds the server's side of these messages as plain structs, each with a ToModel that builds the
 * matching model. Two replies share all their fields and their conversion through a common base
 * and differ only in ClassName. Optional members mark what may be missing, and the conversions
 * decide what that means: an empty list, a default, or no model at all. Several members are read
 * from the server but go no further than the record.
 */
#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/game/model_convertible.h"
#include "records/game/models/hourly_models.h"
#include "records/game/records/card_records.h"
#include "records/json/json_value.h"
#include "records/json/record_traits.h"

// The hourly bonus, the scratch card, the lottery, pushes, errors, the balance, profiles and the
// campaign trigger, as the game server writes them.
namespace Quimbel::GameServer::Records {

// The fields that the hourly bonus and its timer refresh share, with one conversion.
struct HourlyBonusRecord : Interfaces::IModelConvertible<Models::HourlyBonusCollectResponseModel> {
    // ToModel does not pass on isCoupon, loyalty, tWin, cWin, mode or sym. Code that needs one of
    // them has to extend the model and the conversion as well.
    bool isCoupon = false;
    std::int32_t loyalty = 0;
    std::optional<CardInfoVO> cardData;
    std::int64_t tWin = 0;
    std::int64_t cWin = 0;
    std::int64_t next = 0;  // seconds until the next hourly bonus
    std::int64_t avlMoney = 0;
    std::int32_t type = 0;
    std::int32_t lcoins = 0;
    std::int32_t mode = 0;
    std::optional<std::string> sym;
    // An error does not stop the conversion: the model carries the message together with the
    // amounts, so a reader should look at the message first.
    std::optional<std::string> error;
    std::int64_t incMoney = 0;
    std::int32_t hcount = 0;

    // Overridden once for both derived replies, so they give the same model type and a change here
    // reaches both.
    std::optional<Models::HourlyBonusCollectResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(HourlyBonusRecord, (),
                      (isCoupon, loyalty, cardData, tWin, cWin, next, avlMoney, type, lcoins, mode, sym,
                       error, incMoney, hcount))

struct HourlyBonusResponse : HourlyBonusRecord {
    // The name sits in the derived type and not in the base, so HourlyBonusRecord alone stands for
    // no server class.
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.extensions.model.responses.HourlyBonusResponse";
};
// The base goes in the first list and the type's own members, none, in the second. Without the
// base named here, reflection could not get from this type to the inherited fields.
BOOST_DESCRIBE_STRUCT(HourlyBonusResponse, (HourlyBonusRecord), ())

struct ScratchResponse : HourlyBonusRecord {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.extensions.model.responses.ScratchResponse";
};
BOOST_DESCRIBE_STRUCT(ScratchResponse, (HourlyBonusRecord), ())

struct UserDataVO : Interfaces::IModelConvertible<Models::UserDataModel> {
    static constexpr std::string_view ClassName = "com.vevuzudododu.lumora.model.user.UserDataVO";
    // Both values are whole seconds, and UserDataResponse reads them directly instead of calling
    // this record's ToModel.
    std::int64_t secSinceLastScratch = 0;
    std::int64_t secTillNextScratch = 0;

    std::optional<Models::UserDataModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(UserDataVO, (), (secSinceLastScratch, secTillNextScratch))

struct UserDataResponse : Interfaces::IModelConvertible<Models::UserDataResponseModel> {
    static constexpr std::string_view ClassName = "com.vevuzudododu.lumora.model.user.UserDataResponse";
    // The rule is kept in ToModel, which logs a warning and returns no model when this is missing.
    // The record itself can exist without it.
    std::optional<UserDataVO> ud;  // required

    std::optional<Models::UserDataResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(UserDataResponse, (), (ud))

struct ScratchLineVO : Interfaces::IModelConvertible<Models::ScratchLineModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.lumora.model.games.scratchcard.ScratchLineVO";
    // A line without symbols still converts, with an empty symbol list and its win kept.
    std::optional<std::vector<std::string>> symbols;
    std::int64_t win = 0;

    std::optional<Models::ScratchLineModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(ScratchLineVO, (), (symbols, win))

struct ScratchCardResponse : Interfaces::IModelConvertible<Models::ScratchCardResponseModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.lumora.model.games.scratchcard.ScratchCardResponse";
    std::optional<std::string> error;
    std::int32_t hcount = 0;
    std::int64_t nextHb = 0;  // seconds
    // A missing list and an empty one look the same in the model, as both give no scratch lines.
    std::optional<std::vector<ScratchLineVO>> lines;
    std::int64_t totalWin = 0;
    float multiplier = 0;
    std::int64_t maxWin = 0;

    std::optional<Models::ScratchCardResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(ScratchCardResponse, (), (error, hcount, nextHb, lines, totalWin, multiplier, maxWin))

// Without a machine list it gives no model at all.
struct LotteryResponse : Interfaces::IModelConvertible<Models::LotteryResponseModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.lumora.model.games.lottery.LotteryResponse";
    bool lotteryActive = false;
    // The one member that decides whether a model exists. The lotteryActive flag does not: an
    // inactive lottery with a list still converts.
    std::optional<std::vector<std::string>> machineList;
    std::int32_t totalTimeLeftInSecs = 0;
    std::int32_t timeTillNextMilestone = 0;
    std::int64_t currentReward = 0;
    std::int64_t nextMilestoneReward = 0;
    std::int32_t userTickets = 0;
    std::optional<std::string> imageUrl;

    std::optional<Models::LotteryResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(LotteryResponse, (),
                      (lotteryActive, machineList, totalTimeLeftInSecs, timeTillNextMilestone, currentReward,
                       nextMilestoneReward, userTickets, imageUrl))

struct SfsPushResponse : Interfaces::IModelConvertible<Models::SfsPushResponseModel> {
    static constexpr std::string_view ClassName = "com.vevuzudododu.lumora.model.responses.SfsPushResponse";
    // Passed on as text without being parsed, so malformed JSON gets through this conversion and
    // shows up only where the text is read.
    std::optional<std::string> data;  // a JSON object as text

    std::optional<Models::SfsPushResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(SfsPushResponse, (), (data))

struct ErrorResponse : Interfaces::IModelConvertible<Models::ErrorResponseModel> {
    static constexpr std::string_view ClassName = "com.vevuzudododu.extensions.model.responses.ErrorResponse";
    // All three texts may be missing and are handed on as they are, so an error with nothing but
    // its errId still gives a model.
    std::optional<std::string> title;
    std::optional<std::string> message;
    std::optional<std::string> exception;
    std::int32_t errId = 0;

    std::optional<Models::ErrorResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(ErrorResponse, (), (title, message, exception, errId))

struct MoneyUpdateResponse : Interfaces::IModelConvertible<Models::MoneyUpdateResponseModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.extensions.model.responses.MoneyUpdateResponse";
    // Optional, unlike avlMoney in the hourly bonus and profile records, so an update without an
    // amount can be told from a balance of 0.
    std::optional<std::int64_t> avlMoney;

    // Has to be asked on the record, because ToModel turns a missing amount into 0 and the
    // difference is gone.
    bool HasAmount() const { return avlMoney.has_value(); }
    std::optional<Models::MoneyUpdateResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(MoneyUpdateResponse, (), (avlMoney))

struct UserProfileResponse : Interfaces::IModelConvertible<Models::UserProfileResponseModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.extensions.model.responses.user.UserProfileResponse";
    std::int64_t hwin = 0;
    std::int64_t mc = 0;
    // The counters from here to jackpots, and err further down, are not copied into the model.
    std::int32_t item = 0;
    std::int32_t bj = 0;
    std::int32_t bingos = 0;
    std::int32_t rflush = 0;
    std::int32_t beye = 0;
    std::int32_t jackpots = 0;
    // Kept as a 64-bit whole number here; the model takes it as a float, so large values lose
    // their last digits there.
    std::int64_t exp = 0;
    std::int64_t avlMoney = 0;
    std::optional<std::string> fname;
    std::optional<std::string> cuid;
    std::optional<std::string> err;
    // Its loose type means that a change in the shape of the elements does not call for a change
    // to this struct.
    std::optional<Json::JsonAny> friends;  // dropped unread, whatever its elements are

    std::optional<Models::UserProfileResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(UserProfileResponse, (),
                      (hwin, mc, item, bj, bingos, rflush, beye, jackpots, exp, avlMoney, fname, cuid, err,
                       friends))

struct TriggerCampaignResponse : Interfaces::IModelConvertible<Models::TriggerCampaignResponseModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.extensions.model.responses.user.TriggerCampaignResponse";
    // Kept as text instead of an enum, so a name this client does not know still reaches the model
    // along with the failed parse.
    std::optional<std::string> trigger;

    std::optional<Models::TriggerCampaignResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(TriggerCampaignResponse, (), (trigger))

}  // namespace Quimbel::GameServer::Records
