/*
 * Checks that records survive reading and writing without loss. RoundTrip parses a JSON value,
 * reads it as a record, writes that and looks with Contains for every input member in the output,
 * then reads the output again and expects the same text from a second write. Tag adds the $class
 * that game server records carry, while gateway records go without it and are read with the
 * gateway flag set. Because values are compared as written, the inputs must already have the form
 * the writer gives them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "records/api/account_records.h"
#include "records/api/legacy_login_records.h"
#include "records/api/promotions_records.h"
#include "records/api/reward_records.h"
#include "records/api/store_records.h"
#include "records/api/vip_records.h"
#include "records/api/wheel_records.h"
#include "records/game/commands.h"
#include "records/json/json_reader.h"
#include "records/json/json_writer.h"

namespace Quimbel {
namespace {

using nlohmann::json;
using namespace GameServer::Records;

// Whether every member of `part` stands in `whole` with the same value.
bool Contains(const json& whole, const json& part) {
    if (part.is_object()) {
        if (!whole.is_object()) return false;
        // Extra members in `whole` are fine, since the writer also puts out fields the input left
        // unset. Keys must match exactly, even for gateway records, whose reader accepts another
        // case.
        for (const auto& [key, value] : part.items()) {
            if (!whole.contains(key) || !Contains(whole[key], value)) return false;
        }
        return true;
    }
    if (part.is_array()) {
        // Lists must agree in length and order, but objects inside them may still have extra
        // members: [{"a":1}] is contained in [{"a":1,"b":0}], not in [{"a":1},{}].
        if (!whole.is_array() || whole.size() != part.size()) return false;
        for (std::size_t i = 0; i < part.size(); ++i) {
            if (!Contains(whole[i], part[i])) return false;
        }
        return true;
    }
    // Numbers compare by value, but a number never equals a text, so a price given as 4.50 and
    // written as "4.50" would fail here.
    return whole == part;
}

// Reads the record, writes it, reads and writes that again: the writer keeps all that was read, and
// the reader takes all that the writer writes.
template <class T>
void RoundTrip(const json& input, bool gateway = false) {
    std::string error;
    const auto document = Json::Document::Parse(input.dump(), error);
    // A failed ASSERT leaves only this function, so the caller's remaining records are still
    // tried.
    ASSERT_TRUE(document) << error;
    const auto record = Json::Read<T>(document->Root(), error, gateway);
    ASSERT_TRUE(record) << error;
    const std::string written = Json::Write(*record);
    EXPECT_TRUE(Contains(json::parse(written), input)) << written << "\nlacks some of\n" << input.dump();
    const auto again = Json::Document::Parse(written, error);
    const auto reread = Json::Read<T>(again->Root(), error, gateway);
    ASSERT_TRUE(reread) << error;
    // Contains lets added members pass. This comparison covers them too: what the writer put in
    // for unset fields must read back and be written identically.
    EXPECT_EQ(Json::Write(*reread), written);
}

template <class R>
json Tag(json fields = json::object()) {
    // The name comes from the record type itself, so the input follows ClassName if that changes.
    // Nested records need the tag as well, since a nested record without its $class fails to read.
    fields["$class"] = std::string(R::ClassName);
    return fields;
}

TEST(RoundTrip, GameServerRecords) {
    const json line = Tag<SpinLineResultVO>(
        {{"lineNumber", 2}, {"wonAmount", 90}, {"symbols", {"A", "A"}}, {"symbolIndexes", "0;5"}});
    const json effect = Tag<SpinEffectVO>({{"reelIndexes", {2, 3}}, {"type", 0}});
    // avlMoney is beyond the 32-bit range, so it would not survive a narrower field. The two
    // freeSpinResults differ in class, and their own members, rank and jewelType, must both come
    // back, so neither may be cut down to a common base.
    RoundTrip<SpinResultResponse>(Tag<SpinResultResponse>(
        {{"seatNum", 1},
         {"avlMoney", 9000000000},
         {"spinResult", Tag<SpinResultVO>({{"lines", {line}}, {"spinEffects", {effect}}})},
         {"freeSpinResults",
          {Tag<ContestSpinResultVO>({{"rank", 3}}),
           Tag<JewelsOfRazuverirSpinResultVO>({{"jewelType", "blue_gem"}})}},
         {"bonusWinResults", json::array()}}));

    const json user = Tag<UserVO>({{"userId", 4}, {"name", "c-4"}, {"moneyOnSeat", 500}});
    RoundTrip<SeatStructureResponse>(
        Tag<SeatStructureResponse>({{"userSeats", {Tag<UserSeatVO>({{"user", user}})}}}));
    RoundTrip<UserStandResponse>(Tag<UserStandResponse>({{"response", Tag<UserStandVO>({{"seatNum", 2}})}}));
    // A braced list whose entries are all pairs starting with a text becomes a JSON object, so
    // betToCrowns is {"100":0,"500":1}, while {"A","A"} above is a list.
    RoundTrip<RoomBetsResponse>(Tag<RoomBetsResponse>(
        {{"achLocks", {{"pharaoh", 3}}},
         {"roomBets", {Tag<RoomBetsVO>({{"betToCrowns", {{"500", 1}, {"100", 0}}}})}}}));
    // The fractions in these tests, such as 0.5 and 1.5, are exact in binary, so comparing them
    // for equality is sound.
    RoundTrip<CustomRoomsListResponse>(
        Tag<CustomRoomsListResponse>({{"rooms", {Tag<RoomVO>({{"minBet", 0.5}})}}}));

    RoundTrip<LoginResponse>(
        Tag<LoginResponse>({{"achList", {Tag<UserAchievement>({{"level", 4}})}}, {"t", 60}}));
    RoundTrip<InventoryUpdateResponse>(Tag<InventoryUpdateResponse>(
        {{"inventory", Tag<Inventory>({{"inventoryItems", {{"9", Tag<InventoryItem>({{"itemId", 9}})}}}})}}));
    // A tag without fields gives an object holding only $class, which must read as a record with
    // every other field at its default.
    RoundTrip<DoubleExperienceStartResponse>(Tag<DoubleExperienceStartResponse>(
        {{"challengeData",
          Tag<UserChallengeDataVO>({{"achIdToTaskMap", {{"3", Tag<SpecialEventUserTask>()}}}})}}));

    RoundTrip<RoomBonusResponse>(
        Tag<RoomBonusResponse>({{"winUsers", {Tag<WinUserVO>()}}, {"scoreJSON", {4, 5}}}));
    RoundTrip<JewelsOfRazuverirBonusResponse>(
        Tag<JewelsOfRazuverirBonusResponse>({{"winAmount", {{"1", 100}, {"2", 250}}}}));
    RoundTrip<ZereziRirBonusGameResponse>(Tag<ZereziRirBonusGameResponse>(
        {{"bonusGameResultVO", Tag<ZereziRirBonusGameResultVO>({{"valuesPerStage", {{"1", {5, 6}}}}})}}));
    RoundTrip<BonusEndResponse>(Tag<BonusEndResponse>({{"amount", 10000}, {"cmdType", 8}, {"i", 2}}));

    using Player = TournamentStateResponse::TournamentPlayerVO;
    // The nulls must come back as nulls in their places: dropping one would change the list's
    // length, and a default record would not equal null.
    RoundTrip<TournamentStateResponse>(
        Tag<TournamentStateResponse>({{"players", {Tag<Player>({{"un", "c-1"}}), nullptr}},
                                      {"p", {{{"r", 1}, {"win", "1250.5"}}, nullptr}}}));
    RoundTrip<ContestStateResponse>(
        Tag<ContestStateResponse>({{"players", {Tag<ContestPlayer>({{"rank", 2}})}}}));
    // json::array() spells out the empty list, because empty braces would not make one. It has to
    // be written as a list too, not left out or turned into null.
    RoundTrip<UsersListUpdateResponse>(Tag<UsersListUpdateResponse>(
        {{"enteredUsers", {Tag<ShortUserVO>({{"id", 5}})}}, {"leftUsers", json::array()}}));

    RoundTrip<HourlyBonusResponse>(Tag<HourlyBonusResponse>(
        {{"cardData", Tag<CardInfoVO>({{"cwins", {1, 2}}})}, {"error", "hh update response"}}));
    RoundTrip<ScratchCardResponse>(Tag<ScratchCardResponse>(
        {{"lines", {Tag<ScratchLineVO>({{"symbols", {"cherry"}}, {"win", 40}})}}, {"multiplier", 1.5}}));
    RoundTrip<LotteryResponse>(
        Tag<LotteryResponse>({{"machineList", {"pharaoh"}}, {"imageUrl", "https://x.invalid"}}));
    // friends takes any JSON, so the object in it carries no $class and stands beside a plain
    // text.
    RoundTrip<UserProfileResponse>(Tag<UserProfileResponse>({{"friends", {{{"id", 1}}, "two"}}}));
    RoundTrip<UserDataResponse>(
        Tag<UserDataResponse>({{"ud", Tag<UserDataVO>({{"secTillNextScratch", 30}})}}));
}

TEST(RoundTrip, GatewayRecords) {
    RoundTrip<Api::LoginResponse>(
        json::parse(R"({"customer_id":"c-1","gate_token":"t","_downForMaintenance":true,
        "ab_test_group":2,"IsSuccess":true,"ResponseCode":200})"),
        true);
    // Here prices and coinsNew are texts, badge, label and the trigger's name are numbers, and the
    // date has milliseconds and a Z. The reader also takes other forms, such as "on_fire" for a
    // label, but the writer would not give those back and Contains would fail.
    RoundTrip<Api::PromotionsResponse>(json::parse(R"({
        "smartBonusLink":{"reward":{"priceNew":"4.50","coinType":2},
                          "configuration":{"start_date":"2024-05-01T08:00:00.000Z"}},
        "personalOffer":[{"offerID":3,"packages":[{"priceNew":"1.99","coinsNew":"20000","badge":3}]}],
        "dailyWheel":{"wheelInfo":{"coinSlots":[100,200],"gemsMultipliers":[1.5]}},
        "goldenWheel":{"slots":[{"slot":1,"coins":5000}],"actionParams":[1,{"a":null}]},
        "campaign":[{"id":"c","trigger":{"name":6},"deepLinks":[{"type":"feature_link"}],"popup_type":4}],
        "loyaltyParams":{"level":2,"isVip":true},"machines":[{"name":"reef","label":4,"view_for_users_group":1}],
        "StoreBonusData":{"win":{"multiplier":"3"},"multipliers":[1,2,3]},"provider_popup":true})"),
                                       true);
    RoundTrip<Api::StoreResposne>(
        json::parse(R"({"packages":[{"priceNew":"99.99"}],"closeStoreOffers":[{"id":"z"}],"points":1.5})"),
        true);
    RoundTrip<Api::VerificationPaymentResposne>(
        json::parse(R"({"coins_amount":1000.5,"is_first_payment":true})"), true);
    RoundTrip<Api::CollectSmartLinkResponse>(
        json::parse(
            R"({"bonus":{"currencyAmount":"12.50"},"balance":{"old":"1","current":"2"},"expired":true})"),
        true);
    RoundTrip<Api::FireWheelResultResponse>(
        json::parse(R"({"success":true,"spin":{"slotIndex":4,"coins":50}})"), true);
    RoundTrip<Api::GemClubVo>(json::parse(R"({"banners":{"right":{"deepLinks":[]}},
        "diamondsBonus":{"misses":[{"type":2}],"timeLeft":0.5},"success":true})"),
                              true);
    // reset_time holds a word rather than a date, so it must be kept as plain text.
    RoundTrip<Api::OldServer::OldLoginResponse>(
        json::parse(R"({"mixpanel":[{"buyer":1}],"ff":{"reset_time":"tomorrow"},"_token":"t"})"), true);
    RoundTrip<Api::OldServer::OldLoginRequest>(json::parse(R"({"device":{"width":720},"n":6,"id":"d"})"),
                                               true);
}

// The gateway's records that the client neither sends nor reads yet still read and write whole.
TEST(RoundTrip, GatewayRecordsNothingSendsYet) {
    // Contains finds nothing to miss in an empty object, so these calls rest on the second half of
    // RoundTrip: a record full of defaults must be written in a form its own reader accepts, and
    // come out the same again.
    const json empty = json::object();
    RoundTrip<Api::BonusLinkResponse>(json::parse(R"({"coins":"ok","total_coins_amount":2.5})"), true);
    RoundTrip<Api::BranchRewardResponse>(empty, true);
    RoundTrip<Api::CampaignListResponse>(empty, true);
    RoundTrip<Api::FacebookLoginResponce>(empty, true);
    RoundTrip<Api::AuthorizationResponse>(empty, true);
    RoundTrip<Api::SpecialOfferBonusRequest>(empty, true);
    RoundTrip<Api::NudgeVo>(empty, true);
    RoundTrip<Api::EliminationPlayerVo>(empty, true);
    RoundTrip<Api::Reward>(empty, true);
    RoundTrip<Api::DailyWheelResponse>(empty, true);
    RoundTrip<Api::DailyWheelAvalabilityResponse>(empty, true);
    RoundTrip<Api::ReceiptData>(empty, true);
    RoundTrip<Api::MyGooglePlayReceipt>(empty, true);
    RoundTrip<Api::Offer>(empty, true);
    RoundTrip<Api::TextFields>(empty, true);
    RoundTrip<Api::PackageDataResponse>(empty, true);
}

}  // namespace
}  // namespace Quimbel
