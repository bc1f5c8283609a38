/*
 * Pairs each server message with a struct whose members hold its fields and whose ToModel gives
 * the model the rest of the game uses. ClassName ties a struct to its server class, and the
 * Boost.Describe line after the struct makes its members visible to reflection. Records nest: the
 * contest replies hold ContestPlayer values and the room's user lists hold ShortUserVO values,
 * each with a ToModel of its own. The two tournament row types have no ToModel, so the tournament
 * record must convert them itself.
 */
#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/base/decimal.h"
#include "records/game/model_convertible.h"
#include "records/game/models/contest_models.h"
#include "records/json/record_traits.h"

// The elimination contest, the tournament and the TV-style room, as the game server writes them.
namespace Quimbel::GameServer::Records {

// One contestant, shared by the state reply and the joined reply, so a change here affects both.
// Text is optional and can show that it is missing, but the numbers start at 0, and the record
// alone cannot tell a default 0 from one that was sent.
struct ContestPlayer : Interfaces::IModelConvertible<Models::ContestPlayerModel> {
    // A constant of the type rather than a value in each object, which is why the describe list
    // below leaves it out.
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.extensions.model.responses.contest.ContestPlayer";
    std::optional<std::string> customerId;
    std::optional<std::string> fullName;
    std::optional<std::string> picUrl;
    std::int64_t symbols = 0;
    std::int32_t rank = 0;
    std::int32_t smartFoxId = 0;
    bool active = false;

    // The optional result lets a record decline to become a model. ConvertList then logs the
    // element and goes on with the next, while ConvertNested hands the empty result to its caller.
    std::optional<Models::ContestPlayerModel> ToModel() const override;
};
// The macro exposes just the members named here, under their C++ names. A field added to the
// struct but not to this list stays unseen by reflection, and renaming a member also renames what
// reflection reports. The same holds for the other describe lines.
BOOST_DESCRIBE_STRUCT(ContestPlayer, (), (customerId, fullName, picUrl, symbols, rank, smartFoxId, active))

struct ContestStateResponse : Interfaces::IModelConvertible<Models::ContestStateResponseModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.extensions.model.responses.contest.ContestStateResponse";
    std::optional<std::string> name;
    std::optional<std::string> eventName;
    std::int32_t levelCount = 0;
    std::int64_t levelEndTime = 0;
    std::int32_t currentLevel = 0;
    std::int64_t nextContest = 0;
    std::int32_t playerQuota = 0;
    // The elements are plain values, so this list has no way to hold a null entry, unlike the two
    // tournament lists.
    std::optional<std::vector<ContestPlayer>> players;
    std::optional<std::string> symbol;
    std::int64_t winAmount = 0;
    bool contestFull = false;
    std::int32_t rank = 0;

    std::optional<Models::ContestStateResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(ContestStateResponse, (),
                      (name, eventName, levelCount, levelEndTime, currentLevel, nextContest, playerQuota,
                       players, symbol, winAmount, contestFull, rank))

struct ContestEndResponse : Interfaces::IModelConvertible<Models::ContestEndResponseModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.extensions.model.responses.contest.ContestEndResponse";
    std::optional<std::string> name;
    std::optional<std::string> winnerCustomerId;
    std::int64_t winnerSymbolsCount = 0;
    std::int64_t winAmount = 0;
    std::int64_t next = 0;
    std::optional<std::string> winnerFullName;

    std::optional<Models::ContestEndResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(ContestEndResponse, (),
                      (name, winnerCustomerId, winnerSymbolsCount, winAmount, next, winnerFullName))

// No command carries it; its model is left empty.
struct ContestJoinedResponse : Interfaces::IModelConvertible<Models::ContestJoinedResponseModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.extensions.model.responses.contest.ContestJoinedResponse";
    std::optional<std::string> name;
    std::int32_t levelCount = 0;
    std::int64_t levelEndTime = 0;
    std::int32_t currentLevel = 0;
    // Spelled with an "s" here, while ContestStateResponse has playerQuota. The described names
    // differ in the same way, so making the two alike would change one of them.
    std::int32_t playersQuota = 0;
    std::optional<std::vector<ContestPlayer>> players;
    std::optional<std::string> symbol;

    std::optional<Models::ContestJoinedResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(ContestJoinedResponse, (),
                      (name, levelCount, levelEndTime, currentLevel, playersQuota, players, symbol))

// One row of "p", an object without a class. "win" may be a number or a decimal text, or left out.
struct TournamentRow {
    std::int32_t r = 0;
    std::optional<std::string> p;
    // Being optional keeps a row that left out its win apart from a row whose win is 0.
    std::optional<Decimal> win;
    std::optional<std::string> fn;
    bool isMe = false;
    std::optional<std::string> un;
};
BOOST_DESCRIBE_STRUCT(TournamentRow, (), (r, p, win, fn, isMe, un))

struct TournamentStateResponse : Interfaces::IModelConvertible<Models::TournamentStateResponseModel> {
    // A plain record declared inside the tournament record; on the wire its class is the inner class's
    // name after the outer one's and a "$".
    struct TournamentPlayerVO {
        // The two literals join into one string with no space between them, so the "$" is followed
        // directly by the inner name.
        static constexpr std::string_view ClassName =
            "com.vevuzudododu.extensions.model.responses.tournament.TournamentStateResponse$"
            "TournamentPlayerVO";
        std::int64_t s = 0;
        std::optional<std::string> un;
        std::int64_t t = 0;
        std::int32_t r = 0;

        // A nested class describes itself inside its own body. The lists are bases, public,
        // protected and private members, and the empty ones must still be written.
        BOOST_DESCRIBE_CLASS(TournamentPlayerVO, (), (s, un, t, r), (), ())
    };

    static constexpr std::string_view ClassName =
        "com.vevuzudododu.extensions.model.responses.tournament.TournamentStateResponse";
    std::int32_t rid = 0;
    std::int64_t tid = 0;
    std::int64_t t = 0;
    std::int32_t myRank = 0;
    // The list may be missing and so may each element, so a null entry keeps its place instead of
    // failing to fit. ConvertList cannot take this type, because it needs elements that have a
    // ToModel.
    std::optional<std::vector<std::optional<TournamentPlayerVO>>> players;
    // HourlyBonusRecord has a next too, but that one counts seconds. Code that handles both has to
    // allow for the factor of 1000.
    std::int64_t next = 0;     // milliseconds
    // Test for -1 before changing the unit: in integer division -1 / 1000 gives 0, and the marker
    // is lost.
    std::int64_t endTime = 0;  // milliseconds; -1 before the start
    std::int32_t cv = 0;
    std::int32_t pv = 0;
    std::int32_t rankToPrize = 0;
    std::int64_t prizePool = 0;
    std::int64_t firstPrize = 0;
    std::int32_t crowns = 0;
    // A second list beside players, with a different row type, so the two cannot be swapped or
    // joined without converting.
    std::optional<std::vector<std::optional<TournamentRow>>> p;

    std::optional<Models::TournamentStateResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(TournamentStateResponse, (),
                      (rid, tid, t, myRank, players, next, endTime, cv, pv, rankToPrize, prizePool,
                       firstPrize, crowns, p))

struct ShortUserVO : Interfaces::IModelConvertible<Models::ShortUserModel> {
    static constexpr std::string_view ClassName = "com.vevuzudododu.lumora.model.user.ShortUserVO";
    // A user has two identities here, this number and the text in name. They have different types
    // and cannot be compared with each other.
    std::int32_t id = 0;  // the game-server user id
    std::optional<std::string> pictureUrl;
    std::optional<std::string> fullName;
    std::optional<std::string> name;  // the gateway customer id

    std::optional<Models::ShortUserModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(ShortUserVO, (), (id, pictureUrl, fullName, name))

struct UsersListResponse : Interfaces::IModelConvertible<Models::UserListResponseModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.lumora.slots.model.slotmachines.ZELVO.responses.UsersListResponse";
    std::optional<std::vector<ShortUserVO>> users;

    std::optional<Models::UserListResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(UsersListResponse, (), (users))

struct UsersListUpdateResponse : Interfaces::IModelConvertible<Models::UserListUpdateResponseModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.lumora.slots.model.slotmachines.ZELVO.responses.UsersListUpdateResponse";
    // Arrivals and departures come as two separate lists, and either can be missing by itself.
    // UsersListResponse has one list instead.
    std::optional<std::vector<ShortUserVO>> enteredUsers;
    std::optional<std::vector<ShortUserVO>> leftUsers;

    std::optional<Models::UserListUpdateResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(UsersListUpdateResponse, (), (enteredUsers, leftUsers))

struct SetBetResponse : Interfaces::IModelConvertible<Models::SetBetResponseModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.lumora.slots.model.slotmachines.ZELVO.responses.SetBetResponse";
    std::int64_t betAmount = 0;
    // Match these against ShortUserVO::name, which holds the customer id, and not against fullName
    // or the numeric id.
    std::optional<std::vector<std::string>> userNames;  // the customer ids the bet was placed on

    std::optional<Models::SetBetResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(SetBetResponse, (), (betAmount, userNames))

struct UserStatsResponse : Interfaces::IModelConvertible<Models::UserStatsResponseModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.lumora.slots.model.slotmachines.ZELVO.responses.UserStatsResponse";
    std::int64_t lastBet = 0;
    std::int64_t lastWin = 0;
    std::int64_t totalBets = 0;
    std::int64_t totalWins = 0;
    // A number of the same type as ShortUserVO::id, whereas SetBetResponse refers to users by
    // text.
    std::int32_t spinUserId = 0;

    std::optional<Models::UserStatsResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(UserStatsResponse, (), (lastBet, lastWin, totalBets, totalWins, spinUserId))

}  // namespace Quimbel::GameServer::Records
