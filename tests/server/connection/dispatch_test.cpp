/*
 * Feeds server messages to the running game through the in-memory carrier and checks where each
 * one ends: as a model on the event bus, in the balance, in a dialog or only in the log. A pushed
 * message reaches the game when frames run, so each test pushes, steps the journey and then looks.
 * The connection is accepted in the fixture's constructor, before the first push. Bus, session and
 * connection live through the whole test, which is why the loops reset balances, counters and
 * subscriptions between their cases.
 */
#include <gtest/gtest.h>

#include "core/bus/notification_names.h"
#include "core/dialogs/dialog_manager.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "platform/engine/objects/object.h"
#include "records/game/commands.h"
#include "records/game/server_message.h"
#include "tests/server/connection/connection_journey.h"

namespace Quimbel {
namespace {

using Json = nlohmann::json;
using namespace GameServer;

class Dispatch : public Testing::ConnectionJourney {
protected:
    Dispatch() { Connect(); }

    // The message of a command with a record of its class, its required records present and every
    // field at its default.
    template <class Record>
    void PushDefault(std::string_view command) {
        Record record{};
        // Each requires check compiles its line only for records that have such a member, so one
        // template serves the whole command table. A record with a required part under another
        // name needs a line of its own here.
        if constexpr (requires { record.user.emplace(); }) record.user.emplace();
        if constexpr (requires { record.response.emplace(); }) record.response.emplace();
        if constexpr (requires { record.inventory.emplace(); }) record.inventory.emplace();
        if constexpr (requires { record.ud.emplace(); }) record.ud.emplace();
        if constexpr (requires { record.avlMoney.emplace(); }) record.avlMoney.emplace();
        if constexpr (requires { record.amount.emplace(); }) record.amount.emplace();
        if constexpr (requires { record.machineList.emplace(); }) record.machineList.emplace();
        // A shared pointer has no emplace, so this member is tested for and filled by assignment.
        if constexpr (requires { record.spinResult = std::make_shared<Records::SpinResultVO>(); }) {
            record.spinResult = std::make_shared<Records::SpinResultVO>();
        }
        Json message = Json::parse(WriteMessage(command, record));
        // Marks the message as an extension message, as Push does for those written by hand.
        message["t"] = "ext";
        PushRaw(message);
    }
};

TEST_F(Dispatch, EachCommandPublishesItsModelOnItsOwnChannel) {
    // Unpacks the command table and runs the inner lambda once for each entry, in table order, so
    // a command added to the table is tested without a change here.
    std::apply(
        [&](const auto&... entry) {
            (
                [&] {
                    using Record = typename std::decay_t<decltype(entry)>::Record;
                    using Model = typename Record::Model;
                    int heard = 0;
                    bool success = false;
                    const Guid id = EventsManager::Instance().Subscribe<Model>([&](const Model& model) {
                        ++heard;
                        success = model.IsSuccess;
                    });
                    PushDefault<Record>(entry.Name);
                    journey->Step();
                    EXPECT_EQ(heard, 1) << entry.Name;
                    EXPECT_TRUE(success) << entry.Name << ": a converted model is a success";
                    // The handler refers to locals of this one round; left subscribed, it would be
                    // called after they are gone as soon as another command published the same
                    // model.
                    EventsManager::Instance().Unsubscribe<Model>(id);
                }(),
                ...);
        },
        Commands);
}

TEST_F(Dispatch, CommandsOutsideTheTableAreLoggedAndGoNowhere) {
    // Listening for the login model shows whether LOGIN in capitals is taken for the real login
    // command.
    Record<Models::LoginResponseModel>();
    Push("uis", Json::object());
    // This message has no cmd at all, which gets a log line of its own below.
    PushRaw({{"t", "ext"}, {"params", Json::object()}});
    Push("fabgr", Json::object());
    Push("LOGIN", Json::object());  // names are case-sensitive
    journey->Step();
    EXPECT_TRUE(published.empty());
    EXPECT_TRUE(Testing::Logged("Unhandled SFS event: uis"));
    EXPECT_TRUE(Testing::Logged("Unhandled SFS event: LOGIN"));
    // Unlike uis, fabgr is logged as received and not as unhandled.
    EXPECT_FALSE(Testing::Logged("Unhandled SFS event: fabgr"));
    EXPECT_TRUE(Testing::Logged("SFS event without command: "));
    EXPECT_TRUE(Testing::Logged("Server command received: fabgr"));
    EXPECT_FALSE(Testing::Logged("Server command received: uis"));
}

TEST_F(Dispatch, ARecordOfAnotherClassCostsOnlyItsMessage) {
    Record<Models::MoneyUpdateResponseModel>();
    // The first message names the login record's class under the money command and is dropped. The
    // second follows in the same step and must still get through, which the single publication and
    // the balance of 125 show.
    Push("smu", {{"$class", std::string(Records::LoginResponse::ClassName)}});
    Push("smu", {{"$class", std::string(Records::MoneyUpdateResponse::ClassName)}, {"avlMoney", 125}});
    journey->Step();
    EXPECT_EQ(published.size(), 1u);
    EXPECT_EQ(Session().Balance(), 125);
}

TEST_F(Dispatch, ReplyWithoutItsRecordOrAmountChangesNoBalanceButIsStillHeard) {
    int raised = 0;
    // Adds 1 for a failed model and 0 for a successful one, so the count also tells that the reply
    // was raised as a failure.
    Connection().MoneyUpdated.Add([&](const auto& model) { raised += !model.IsSuccess; });
    Connection().BonusEndUpdated.Add([&](const auto& model) { raised += !model.IsSuccess; });
    Record<Models::MoneyUpdateResponseModel, Models::BonusEndResponseModel>();
    const std::string money(Records::MoneyUpdateResponse::ClassName);
    const std::string payout(Records::BonusEndResponse::ClassName);
    struct Case {
        const char* Command;
        Json Params;
    };
    // A null Params leaves params out of the message altogether; the last two cases do have a
    // record, but without an amount.
    for (const Case& each : {Case{"smu", nullptr}, Case{"shhe", nullptr}, Case{"smu", {{"$class", money}}},
                             Case{"shhe", {{"$class", payout}, {"cmdType", 3}}}}) {
        SCOPED_TRACE(each.Command + each.Params.dump());
        // Starting above zero keeps a missing amount that was read as a zero balance from passing
        // for an unchanged one.
        Session().SetBalance(5000);
        raised = 0;
        published.clear();
        Push(each.Command, each.Params);
        // Thirty frames give a dialog time to come up, so that its absence below means something.
        journey->Step(30);
        EXPECT_EQ(Session().Balance(), 5000);
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(published.size(), 1u);
        EXPECT_FALSE(journey->Find(std::string(Testing::DialogRoot) + "/GenericDialog"));
    }
    EXPECT_TRUE(Testing::Logged("The game server's \"shhe\" came without its amount"));
}

TEST_F(Dispatch, APayoutCreditsTheBalanceAndShowsTheDialogOfItsKind) {
    struct Case {
        int CmdType;
        const char* Dialog;  // none: no dialog
    };
    // Kinds 7 and 11 show no dialog and yet are paid like the rest, so the credit must not depend
    // on a dialog.
    for (const Case& each : {Case{8, "TournamentWin"}, Case{3, "GenericDialog"}, Case{12, "GenericDialog"},
                             Case{-1, "GenericDialog"}, Case{7, nullptr}, Case{11, nullptr}}) {
        SCOPED_TRACE(each.CmdType);
        Session().SetBalance(100);
        // Only the tournament win arrives inside a machine, where there is a spin to stop.
        Get<ScreensAndDialogsModel>().IsInMachine = each.CmdType == 8;
        std::vector<bool> stops;
        const Guid stopping = EventsManager::Instance().Subscribe<bool>(
            NotificationNames::StopSpin, [&](bool keepAutoSpin) { stops.push_back(keepAutoSpin); });
        Push("shhe", {{"$class", std::string(Records::BonusEndResponse::ClassName)},
                      {"amount", 10000},
                      {"cmdType", each.CmdType},
                      {"i", 2},
                      {"crownRank", 3}});
        journey->Step();
        // The amount is added, 100 + 10000, and the dialogs show it divided by a hundred, as $100.
        EXPECT_EQ(Session().Balance(), 10100);
        if (each.Dialog && std::string(each.Dialog) == "GenericDialog") {
            EXPECT_EQ(DialogTitle(), "CONGRATULATIONS!");
            EXPECT_EQ(journey->Text(std::string(Testing::DialogRoot) + "/GenericDialog/Panel/Content"),
                      "You've received $100 coins!");
            // Closes the dialog before the next case; one left open would spoil the later checks
            // that none is there.
            journey->Tap(std::string(Testing::DialogRoot) + "/GenericDialog/Panel/PositiveHolder/Positive");
            journey->Step(30);
        } else if (each.Dialog) {
            const std::string dialog = std::string(Testing::DialogRoot) + "/TournamentWinDialog/Panel";
            // Counting from the manager's own PrepareFrames keeps this wait right if the
            // preparation time changes.
            journey->Step(3 + DialogManager::PrepareFrames);
            EXPECT_EQ(journey->Text(dialog + "/WonAmount"), "$100");
            EXPECT_EQ(journey->Text(dialog + "/Rank/Value"), "2");
            std::string crowns;
            for (int level = 1; level <= 5; ++level) {
                // A crown that is missing and one that is inactive both give a minus, so rank 3 of
                // five must read +++--.
                const Object* crown = journey->Find(dialog + "/Crowns/Crown" + std::to_string(level));
                crowns += crown && crown->ActiveInHierarchy() ? "+" : "-";
            }
            EXPECT_EQ(crowns, "+++--") << "as many crowns as the crown rank";
            EXPECT_EQ(stops, std::vector<bool>{false}) << "a machine's spinning stops under it";
            journey->Tap(dialog + "/Collect");
            journey->Step(30);
            EXPECT_FALSE(journey->Find(std::string(Testing::DialogRoot) + "/TournamentWinDialog"));
        } else {
            journey->Step(30);
            EXPECT_FALSE(journey->Find(std::string(Testing::DialogRoot) + "/GenericDialog"));
        }
        // The handler writes to this round's stops, so it must go before the next round begins.
        EventsManager::Instance().Unsubscribe(NotificationNames::StopSpin, stopping);
    }
}

TEST_F(Dispatch, AnEventListenerRunsBeforeTheBusSubscribersOfItsModel) {
    std::vector<std::string> order;
    Connection().SeatTaken.Add([&](const auto&) { order.push_back("event"); });
    EventsManager::Instance().Subscribe<Models::TakeSeatResponseModel>(
        [&](const Models::TakeSeatResponseModel&) { order.push_back("bus"); });
    // The bus delivers by the type a subscriber names, so one listening for the base response must
    // stay silent when a TakeSeatResponseModel goes out.
    EventsManager::Instance().Subscribe<Response::BaseGameServerResponse>(
        [&](const Response::BaseGameServerResponse&) { order.push_back("base"); });
    PushDefault<Records::UserSitResponse>("us");
    journey->Step();
    EXPECT_EQ(order, (std::vector<std::string>{"event", "bus"}));
}

}  // namespace
}  // namespace Quimbel
