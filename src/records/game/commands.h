/*
 * Pairs the text name of a command with a C++ record type, so that a name known only at run time
 * can select code for a type fixed at compile time. VisitCommand walks the constant tuple,
 * compares names and hands the matching entry to the caller's visitor, which takes the type from
 * the entry's Record. Nothing here changes after compilation, so lookups share no mutable state.
 */
#pragma once

#include <string_view>
#include <tuple>

#include "records/game/records/account_records.h"
#include "records/game/records/bonus_records.h"
#include "records/game/records/contest_records.h"
#include "records/game/records/hourly_records.h"
#include "records/game/records/room_records.h"
#include "records/game/records/spin_records.h"

// Which record each command of the game server carries. The dispatch of replies and pushes looks the
// command up here and reads "params" as that record.
namespace Quimbel::GameServer {

// R is stored nowhere in the object; it lives in the type alone, which is why the table is a tuple
// and not an array.
template <class R>
struct Command {
    using Record = R;
    // Views a string literal, so it stays valid for the whole program.
    std::string_view Name;
};

// Contest states share one record under three names, so a visitor that must tell them apart has to
// read Name.
inline constexpr auto Commands = std::make_tuple(
    Command<Records::LoginResponse>{"login"}, Command<Records::InventoryUpdateResponse>{"siu"},
    Command<Records::SpinResultResponse>{"sr"}, Command<Records::SeatStructureResponse>{"sstruct"},
    Command<Records::UserSitResponse>{"us"}, Command<Records::UserStandResponse>{"ust"},
    Command<Records::CustomRoomsListResponse>{"crlr"}, Command<Records::RoomBetsResponse>{"rBets"},
    Command<Records::RoomBonusResponse>{"srbon"}, Command<Records::CommunityBonusResponse>{"srbon2"},
    Command<Records::JackPotResponse>{"jp"}, Command<Records::BonusEndResponse>{"shhe"},
    Command<Records::JewelsOfRazuverirBonusResponse>{"rude_jewels_state"},
    Command<Records::ContestStateResponse>{"contest_state"},
    Command<Records::ContestStateResponse>{"contest_joined"},
    Command<Records::ContestStateResponse>{"contest_level_ended"},
    Command<Records::ContestEndResponse>{"contest_ended"},
    Command<Records::TournamentStateResponse>{"vtstste"},
    Command<Records::UsersListResponse>{"res_users_list"},
    Command<Records::UsersListUpdateResponse>{"res_users_list_update"},
    Command<Records::SetBetResponse>{"res_set_zelvo_bet"},
    Command<Records::UserStatsResponse>{"zelvo_userstats"}, Command<Records::HourlyBonusResponse>{"rshb"},
    Command<Records::ScratchResponse>{"rswr"}, Command<Records::ScratchCardResponse>{"scr"},
    Command<Records::UserDataResponse>{"_udata"}, Command<Records::LotteryResponse>{"lotry"},
    Command<Records::SfsPushResponse>{"res_notification"}, Command<Records::ErrorResponse>{"err"},
    Command<Records::MoneyUpdateResponse>{"smu"}, Command<Records::UserProfileResponse>{"supro"},
    Command<Records::TriggerCampaignResponse>{"triggerCampaign"});

// Calls `visit` with the entry of `name` (exact, case-sensitive); false when the command has none.
template <class F>
bool VisitCommand(std::string_view name, F&& visit) {
    // The fold stops at the first match: "sr" fails against "login" and "siu", visits the third
    // entry and skips the rest. The comma drops whatever visit returns, so true means found, not
    // handled. The visitor must compile for every entry type.
    return std::apply(
        [&](const auto&... entry) { return ((entry.Name == name && (visit(entry), true)) || ...); },
        Commands);
}

}  // namespace Quimbel::GameServer
