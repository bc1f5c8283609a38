/*
 * Feeds game-server messages through parsing and conversion and compares the models that come out.
 * Tag stamps a record's class name on sample fields, and Convert wraps them as a message, parses
 * it and runs ConvertReply, so those samples take the whole way from text to model. The results
 * come in three kinds: a filled model, a failed model when the message has no parameters, and no
 * model when the parameters cannot be used. Dropped or skipped input is checked through the log
 * with Logged. The last test checks the table that maps command names to records.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "records/game/commands.h"
#include "records/game/server_message.h"
#include "tests/support/fault_guard.h"

namespace Quimbel::GameServer {
namespace {

using nlohmann::json;
using namespace Records;
using Testing::Logged;

// Adds the "$class" entry by which a conversion recognises its record; with another class's name
// the reply is dropped. An entry of that name already in the fields is overwritten.
template <class R>
json Tag(json fields = json::object()) {
    fields["$class"] = std::string(R::ClassName);
    return fields;
}

// The model of one "params" as the dispatch makes it; none is a dropped reply.
template <class R>
std::optional<typename R::Model> Convert(const json& params) {
    std::string error;
    // The sample is dumped to text and parsed again, so it passes the message parser as a received
    // text would. The command "x" turns up in a log line checked below.
    const auto message = ServerMessage::Parse(json{{"cmd", "x"}, {"params", params}}.dump(), error);
    EXPECT_TRUE(message) << error;
    return ConvertReply<R>("x", message->Params());
}

json Outcome(json fields) {
    return Tag<SpinResultVO>(std::move(fields));
}

json Anticipation(std::vector<int> reels) {
    return Tag<SpinEffectVO>({{"reelIndexes", reels}, {"type", 0}});
}

TEST(SpinConversion, EachOutcomeConvertsByItsOwnClass) {
    // The jackpot, sticky, lottery and effect entries have values other than the defaults, so the
    // checks below can tell that the contest conversion leaves them out.
    const json contest = Tag<ContestSpinResultVO>({{"totalWon", 300},
                                                   {"isJackpot", true},
                                                   {"isStickyFS", true},
                                                   {"lotteryWin", 2},
                                                   {"spinEffects", {Anticipation({1, 2})}},
                                                   {"collectedSymbols", 4},
                                                   {"rank", 2},
                                                   {"winAmount", 900}});
    const json jewels = Tag<JewelsOfRazuverirSpinResultVO>(
        {{"jewelType", "red_gem"}, {"jewelCollected", true}, {"totalCollectedJewels", 7}, {"winUpTo", 5000}});
    const json line = Tag<SpinLineResultVO>(
        {{"lineNumber", 3}, {"wonAmount", 250}, {"streak", 3}, {"symbolIndexes", "0;5;10"}, {"lineType", 0}});
    const json reply = Tag<SpinResultResponse>(
        {{"seatNum", 2},
         {"userId", 41},
         {"TicketsWon", 9},
         {"avlMoney", 123400},
         {"exp", 777},
         {"spinResult",
          Outcome({{"totalWon", 250},
                   {"symbolsList", {"A", "B", "C"}},
                   {"lines", {line}},
                   {"spinEffects", {Anticipation({2, 4, 3}), Tag<SpinEffectVO>({{"type", 0}})}}})},
         {"freeSpinResults", {contest, jewels}},
         {"bonusWinResults", {Outcome({{"totalWon", 10}}), Tag<JewelsOfRazuverirSpinResultVO>()}}});

    const auto model = Convert<SpinResultResponse>(reply);
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->IsSuccess);
    EXPECT_EQ(model->SeatID, 2);
    EXPECT_EQ(model->UserID, 41);
    EXPECT_EQ(model->AvailableMoney, 123400);
    EXPECT_EQ(model->XP, 777);
    ASSERT_TRUE(model->SpinResult);
    const auto& main = *model->SpinResult;
    EXPECT_EQ(main.SymbolsList, (std::vector<std::string>{"A", "B", "C"}));
    ASSERT_EQ(main.Lines.size(), 1u);
    EXPECT_EQ(main.Lines[0].SymbolIndexes, (std::vector<std::int32_t>{0, 5, 10}));
    // The effect without reels leaves the range of the one before it.
    EXPECT_EQ(main.StartAnticipation, 2);
    // The end is the largest reel and not the last one listed: {2, 4, 3} gives 4.
    EXPECT_EQ(main.EndAnticipation, 4);

    ASSERT_EQ(model->FreeSpinsResults.size(), 2u);
    const auto& contestModel = model->FreeSpinsResults[0];
    EXPECT_EQ(contestModel.TotalWon, 300);
    EXPECT_EQ(contestModel.CollectedSymbols, 4);
    EXPECT_EQ(contestModel.Rank, 2);
    EXPECT_EQ(contestModel.WinUpTo, 900);
    EXPECT_FALSE(contestModel.IsJackpot);
    EXPECT_FALSE(contestModel.IsStickyFS);
    EXPECT_EQ(contestModel.LotteryWin, 0);
    EXPECT_TRUE(contestModel.SpinEffects.empty());
    EXPECT_EQ(contestModel.StartAnticipation, 0);
    EXPECT_EQ(contestModel.EndAnticipation, 0);
    EXPECT_EQ(model->FreeSpinsResults[1].CollectibleType, Models::GemType::red_gem);
    EXPECT_TRUE(model->FreeSpinsResults[1].IsCollectedSymbol);
    EXPECT_EQ(model->FreeSpinsResults[1].TotalCollectedSymbols, 7);

    ASSERT_EQ(model->BonusWinResults.size(), 2u);
    // With no effects an ordinary outcome has start -1 and end 0, whereas the contest outcome
    // above has 0 for both; a start of 0 thus does not prove that an anticipation was converted.
    EXPECT_EQ(model->BonusWinResults[0].StartAnticipation, -1);
    EXPECT_EQ(model->BonusWinResults[0].EndAnticipation, 0);
    EXPECT_TRUE(model->BonusWinResults[0].Lines.empty());
    EXPECT_EQ(model->BonusWinResults[1].CollectibleType, Models::GemType::none);
}

TEST(SpinConversion, TwoAnticipationsGiveTheRangeOfTheSecond) {
    SpinResultVO outcome;
    outcome.spinEffects = std::vector<SpinEffectVO>(2);
    outcome.spinEffects->at(0).reelIndexes = std::vector{0, 1};
    outcome.spinEffects->at(1).reelIndexes = std::vector{3, 4};
    // The ranges are not merged: {0, 1} followed by {3, 4} gives 3 to 4, not 0 to 4.
    const auto model = outcome.ToModel();
    EXPECT_EQ(model->StartAnticipation, 3);
    EXPECT_EQ(model->EndAnticipation, 4);
}

TEST(SpinConversion, LeavesOutWhatCannotBeRead) {
    SpinLineResultVO line;
    // The pieces are "1", "", "x", "3" and "". Those that are not numbers are left out, so the
    // list closes up and positions in the text are not positions in the result.
    line.symbolIndexes = "1;;x;3;";
    EXPECT_EQ(line.ToModel()->SymbolIndexes, (std::vector<std::int32_t>{1, 3}));
    EXPECT_TRUE(Logged("symbol index is not a number"));

    JewelsOfRazuverirSpinResultVO jewels;
    // Names match by exact case: red_gem is known, Red_Gem is not.
    jewels.jewelType = "Red_Gem";
    EXPECT_EQ(jewels.ToModel()->CollectibleType, Models::GemType::none);

    // An outcome the server sent as null is skipped; a reply without its outcome goes no further.
    const json freeSpins = {nullptr, Outcome({{"totalWon", 5}})};
    const auto model = Convert<SpinResultResponse>(
        Tag<SpinResultResponse>({{"spinResult", Outcome({})}, {"freeSpinResults", freeSpins}}));
    // Skipping moves later outcomes up: the one sent second stands at index 0.
    ASSERT_EQ(model->FreeSpinsResults.size(), 1u);
    EXPECT_EQ(model->FreeSpinsResults[0].TotalWon, 5);
    EXPECT_FALSE(Convert<SpinResultResponse>(Tag<SpinResultResponse>({{"seatNum", 1}})));
    EXPECT_TRUE(Logged("without its outcome"));
}

TEST(ReplyConversion, FollowsTheRulesOfEveryReply) {
    // Without parameters: the expected model, failed, and nothing else filled.
    std::string error;
    const auto bare = ServerMessage::Parse(R"({"t":"ext","cmd":"sr","params":null})", error);
    EXPECT_EQ(bare->Type(), "ext");
    EXPECT_EQ(bare->Command(), "sr");
    // No parameters at all still give a model, marked as failed; parameters that lack the outcome,
    // as in the test before, give none.
    const auto failed = ConvertReply<SpinResultResponse>("sr", bare->Params());
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->IsSuccess);
    EXPECT_EQ(failed->ErrorMessage, "Parameters not received from server.");
    EXPECT_EQ(failed->SeatID, 0);
    EXPECT_FALSE(failed->SpinResult);
    EXPECT_TRUE(failed->FreeSpinsResults.empty());

    EXPECT_FALSE(ServerMessage::Parse(R"(["ext"])", error));
    EXPECT_TRUE(Logged("Dropped a game-server message: a message is an object, not an array"));

    // A record of another class, or of a wrong type, costs that reply and a log line.
    EXPECT_FALSE(Convert<SpinResultResponse>(Tag<UserSitResponse>()));
    EXPECT_FALSE(Convert<SpinResultResponse>(Tag<SpinResultResponse>({{"seatNum", "two"}})));
    // The log line names the command, the field and both the expected and the found type, so its
    // wording is part of what the tests fix.
    EXPECT_TRUE(Logged("Dropped the game server's \"x\": seatNum: a number is expected, not a text"));

    // A converted model is successful, whatever its record said.
    const auto hourly = Convert<HourlyBonusResponse>(
        Tag<HourlyBonusResponse>({{"error", "hh update response"},
                                  {"type", 1},
                                  {"mode", 2},
                                  {"next", 3600},
                                  {"cardData", Tag<CardInfoVO>({{"tWin", 40}})}}));
    ASSERT_TRUE(hourly);
    EXPECT_TRUE(hourly->IsSuccess);
    EXPECT_EQ(hourly->ErrorMessage, "hh update response");
    // Mode comes from "type", which is 1, and not from the record's own "mode", which is 2.
    EXPECT_EQ(hourly->Mode, 1);
    EXPECT_EQ(hourly->TimeToNextHourlyBonus, 3600);
    EXPECT_EQ(hourly->CardInfo->tWin, 40);
    EXPECT_FALSE(Convert<ScratchResponse>(Tag<HourlyBonusResponse>()));  // "rswr" has its own class
}

TEST(ReplyConversion, AScratchCardWithoutItsRecordFailsInBothItsErrorTexts) {
    // The model's own ErrorMessage hides the inherited one, so code that reads through the base
    // class sees a different field; both have to be filled on this failure and both stay empty on
    // success.
    const auto failed = ConvertReply<ScratchCardResponse>("scr", std::nullopt);
    EXPECT_EQ(failed->ErrorMessage, "Parameters not received from server.");
    EXPECT_EQ(failed->Response::BaseGameServerResponse::ErrorMessage, "Parameters not received from server.");

    const auto fine =
        Convert<ScratchCardResponse>(Tag<ScratchCardResponse>({{"totalWin", 500}, {"multiplier", 1.5}}));
    EXPECT_FALSE(fine->ErrorMessage);
    EXPECT_FALSE(fine->Response::BaseGameServerResponse::ErrorMessage);
    EXPECT_FLOAT_EQ(fine->Multiplier, 1.5f);
    EXPECT_TRUE(fine->ScratchLines.empty());
}

TEST(SeatConversion, FilesPlayersAndSkipsSeatsWithoutOne) {
    const json user = Tag<UserVO>({{"userId", 7}, {"seatNum", 3}, {"moneyOnSeat", 500}, {"name", "c-77"}});
    const auto seats = Convert<SeatStructureResponse>(Tag<SeatStructureResponse>(
        {{"userSeats",
          {Tag<UserSeatVO>({{"user", user}, {"seatNum", 3}}), Tag<UserSeatVO>({{"seatNum", 4}})}}}));
    // Seat 4 has no player, so of two seats sent one remains, and an index in UserSeats is not a
    // seat number; SeatID is.
    ASSERT_EQ(seats->UserSeats.size(), 1u);
    const auto& player = *seats->UserSeats[0].Player;
    EXPECT_EQ(player.SeatID, 3);
    EXPECT_EQ(seats->UserSeats[0].SeatID, 3);
    EXPECT_DOUBLE_EQ(player.MoneyOnSeat, 500.0);
    EXPECT_FALSE(player.IsGuest);
    EXPECT_FALSE(player.IsItMe);
    EXPECT_EQ(player.PBonus, 0);
    EXPECT_TRUE(Logged("a seat without its player"));

    // Checked before the next conversion, so the line found after it cannot come from an earlier
    // one.
    EXPECT_FALSE(Logged("without its seat list"));
    EXPECT_TRUE(Convert<SeatStructureResponse>(Tag<SeatStructureResponse>())->UserSeats.empty());
    EXPECT_TRUE(Logged("a seat structure without its seat list"));
    EXPECT_EQ(Convert<UserSitResponse>(Tag<UserSitResponse>({{"user", user}}))->Player->ID, 7);
    // A sit or stand reply without its player gives no model, unlike the seat list above, whose
    // absence gives an empty one.
    EXPECT_FALSE(Convert<UserSitResponse>(Tag<UserSitResponse>({{"user", nullptr}})));
    EXPECT_FALSE(Convert<UserStandResponse>(Tag<UserStandResponse>()));
}

TEST(RoomConversion, CountsTheBonusWinnerFromZeroAndCopiesTheLadders) {
    const auto bonus = Convert<RoomBonusResponse>(Tag<RoomBonusResponse>(
        {{"seatNum", 3}, {"winUsers", {Tag<WinUserVO>({{"seatNum", 3}, {"win", 800}})}}}));
    // The reply's seat counts from 0 after conversion, 3 becoming 2, while the winner keeps the
    // number sent. The same seat is thus 2 in one field and 3 in the other, and the two cannot be
    // compared directly.
    EXPECT_EQ(bonus->SeatNum, 2);
    ASSERT_EQ(bonus->WinningUsers.size(), 1u);
    EXPECT_EQ(bonus->WinningUsers[0].SeatNumber, 3);
    EXPECT_TRUE(bonus->Scores.empty());

    const auto bets = Convert<RoomBetsResponse>(Tag<RoomBetsResponse>(
        {{"roomBets",
          {Tag<RoomBetsVO>({{"name", "Pharaoh"}, {"betToCrowns", {{"100", 0}, {"500", 1}}}}),
           Tag<RoomBetsVO>()}}}));
    ASSERT_EQ(bets->Bets.size(), 2u);
    EXPECT_EQ(bets->Bets[0].BetToCrowns, (std::map<std::string, std::int32_t>{{"100", 0}, {"500", 1}}));
    // An entry without a ladder keeps its place in the list, with an empty map.
    EXPECT_TRUE(bets->Bets[1].BetToCrowns.empty());
    EXPECT_TRUE(bets->AchievementLocks.empty());
}

TEST(StageConversion, CountsStagesByTheFirstCharacterOfTheirKey) {
    // The stage is the key's first digit less one. Key "1" gives stage 0, and so does "12", which
    // is read later and replaces {100} with {1200}. Key "3" is null and gives an empty stage 2;
    // "x" is skipped with a log line.
    const auto result = Convert<ZereziRirBonusGameResultVO>(Tag<ZereziRirBonusGameResultVO>(
        {{"valuesPerStage", {{"1", {100}}, {"2", {200, 300}}, {"3", nullptr}, {"12", {1200}}, {"x", {9}}}},
         {"totalWin", 1500}}));
    EXPECT_EQ(result->ResultValuesPerStage,
              (std::map<std::int32_t, std::vector<std::int64_t>>{{0, {1200}}, {1, {200, 300}}, {2, {}}}));
    EXPECT_EQ(result->TotalWon, 1500);
    EXPECT_TRUE(Logged("does not begin with a digit"));
}

TEST(ContestConversion, KeepsTheTournamentRowsInTheirPlaces) {
    const json rows = {{{"r", 1}, {"win", "1234.5"}, {"isMe", true}}, nullptr, {{"r", 3}, {"un", "c-3"}}};
    const auto tournament =
        Convert<TournamentStateResponse>(Tag<TournamentStateResponse>({{"endTime", -1}, {"p", rows}}));
    EXPECT_EQ(tournament->TimeToEnd, -1);
    EXPECT_TRUE(tournament->P.empty());
    ASSERT_EQ(tournament->Players.size(), 3u);
    // 1234.5 is rounded to 1235; truncation or rounding half to even would give 1234.
    EXPECT_EQ(tournament->Players[0]->Points, 1235);
    EXPECT_TRUE(tournament->Players[0]->IsMe);
    // A null row stays as an empty entry, unlike a null free spin, so a row's index still matches
    // the place it was sent in, and an entry has to be tested before it is dereferenced.
    EXPECT_FALSE(tournament->Players[1]);
    EXPECT_EQ(tournament->Players[2]->Points, 0);

    const json player = Tag<ContestPlayer>({{"customerId", "c-1"}, {"rank", 3}, {"active", true}});
    const auto contest = Convert<ContestStateResponse>(
        Tag<ContestStateResponse>({{"players", {player}}, {"rank", 5}, {"nextContest", 60}}));
    ASSERT_EQ(contest->ContestPlayers.size(), 1u);
    EXPECT_EQ(contest->ContestPlayers[0].Rank, std::int64_t{3});
    EXPECT_EQ(contest->TimeToNextContest, 60);

    const auto watcher = Convert<UsersListResponse>(
        Tag<UsersListResponse>({{"users", {Tag<ShortUserVO>({{"id", 12}, {"name", "c-12"}})}}}));
    EXPECT_EQ(watcher->ZELVOUsersList[0].CmsID, "c-12");
    EXPECT_EQ(watcher->ZELVOUsersList[0].SfsId, 12);
}

TEST(AccountConversion, CountsTheHourlyBonusFromOne) {
    const auto login = Convert<LoginResponse>(
        Tag<LoginResponse>({{"hcount", 0}, {"t", 3600}, {"availableMoney", 250}, {"isMod", true}}));
    // The server counts from 0 and the model from 1, so hcount 0 becomes 1.
    EXPECT_EQ(login->HourlyBonusIndex, 1);
    EXPECT_FLOAT_EQ(login->HourlyBonusCountdown, 3600.0f);
    EXPECT_DOUBLE_EQ(login->Balance, 250.0);
    EXPECT_TRUE(login->Achievements.empty());

    const json item = Tag<InventoryItem>({{"itemId", 5}, {"itemType", 2}});
    const auto inventory = Convert<InventoryUpdateResponse>(Tag<InventoryUpdateResponse>(
        {{"inventory", Tag<Inventory>({{"inventoryItems", {{"a", item}}}, {"hasGoldCup", true}})}}));
    EXPECT_TRUE(inventory->Inventory->HasGoldCup);
    // Items are keyed by their itemId, 5, and not by the key "a" under which the record holds
    // them.
    EXPECT_EQ(inventory->Inventory->Items.at(5).ItemType, 2);
    EXPECT_TRUE(inventory->DisplayedItems.empty());
    EXPECT_FALSE(Convert<InventoryUpdateResponse>(Tag<InventoryUpdateResponse>({{"rid", 3}})));
}

TEST(PushConversion, ReadsTheLotteryTheTriggerAndTheProfile) {
    // A lottery without its machine list is dropped, but one with an empty list converts, so
    // absent and empty are different cases here.
    EXPECT_FALSE(Convert<LotteryResponse>(Tag<LotteryResponse>({{"userTickets", 3}})));
    EXPECT_TRUE(Logged("Model is null at handleEvent"));
    EXPECT_TRUE(Convert<LotteryResponse>(Tag<LotteryResponse>({{"machineList", json::array()}}))
                    ->MachineList.empty());

    const auto named =
        Convert<TriggerCampaignResponse>(Tag<TriggerCampaignResponse>({{"trigger", "outOfCoins"}}));
    EXPECT_EQ(named->Trigger, Api::CampaignTrigger::outOfCoins);
    EXPECT_TRUE(named->ParseSuccess);
    const auto capital =
        Convert<TriggerCampaignResponse>(Tag<TriggerCampaignResponse>({{"trigger", "OutOfCoins"}}));
    // An unmatched name leaves Trigger at login, a valid enumerator, so ParseSuccess has to be
    // looked at before Trigger is used; triggerName keeps the text that was sent.
    EXPECT_EQ(capital->Trigger, Api::CampaignTrigger::login);
    EXPECT_FALSE(capital->ParseSuccess);
    EXPECT_EQ(capital->triggerName, "OutOfCoins");

    const auto profile = Convert<UserProfileResponse>(
        Tag<UserProfileResponse>({{"exp", 12345}, {"friends", {{{"any", "shape"}}, 3}}}));
    // The experience is copied as it is, so 12345 arrives in this field and not a share of 100.
    // The friends list of mixed shapes does not stop the conversion.
    EXPECT_FLOAT_EQ(profile->LevelPrecentage, 12345.0f);
}

TEST(CommandTable, NamesTheRecordOfEveryCommand) {
    std::vector<std::string> found;
    for (const char* name : {"login",
                             "siu",
                             "sr",
                             "sstruct",
                             "us",
                             "ust",
                             "crlr",
                             "rBets",
                             "srbon",
                             "srbon2",
                             "jp",
                             "shhe",
                             "rude_jewels_state",
                             "contest_state",
                             "contest_joined",
                             "contest_level_ended",
                             "contest_ended",
                             "vtstste",
                             "res_users_list",
                             "res_users_list_update",
                             "res_set_zelvo_bet",
                             "zelvo_userstats",
                             "rshb",
                             "rswr",
                             "scr",
                             "_udata",
                             "lotry",
                             "res_notification",
                             "err",
                             "smu",
                             "supro",
                             "triggerCampaign"}) {
        // The entry's type carries the record, so the class name is read from the type and not
        // from a value; found keeps the order of the names above, which index 14 below relies on.
        EXPECT_TRUE(VisitCommand(name, [&](auto entry) {
            found.emplace_back(decltype(entry)::Record::ClassName);
        })) << name;
    }
    EXPECT_EQ(found[14], ContestStateResponse::ClassName);  // "contest_joined"
    // Names must match exactly, "Login" with a capital being unknown, and for an unknown name
    // VisitCommand returns false.
    EXPECT_FALSE(VisitCommand("uis", [](auto) {}));
    EXPECT_FALSE(VisitCommand("Login", [](auto) {}));
}

}  // namespace
}  // namespace Quimbel::GameServer
