/*
 * Publishes server replies for the machine list and the promotions and checks what is left in the
 * promotions model. A good list is filtered by the customer id and sorted before it is stored, and
 * a good promotions reply is stored and announced to its subscribers. Failed replies leave the
 * stored data alone, are reported to analytics and, for the machine list, bring up a connection
 * notice.
 */
#include "core/analytics/analytics_consts.h"
#include "core/dialogs/dialog_manager.h"
#include "core/models/promotions_model.h"
#include "records/api/promotions_records.h"
#include "tests/login/login_fixture.h"

// The machine list and the promotions as the lobby will see them.
namespace Quimbel {
namespace {

using Intake = Testing::LoginTest;
using Api::LobbyMachine;
using Api::UserIdFilterType;

// By default the machine is active and not a test one, so each call names only what sets it apart.
LobbyMachine Machine(std::string name, UserIdFilterType group, int order, bool active = true,
                     bool test = false) {
    LobbyMachine machine;
    machine.Name = std::move(name);
    machine.UserFilterType = group;
    machine.Order = order;
    machine.Status = active ? Api::MachineStatus::Active : Api::MachineStatus::Disabled;
    machine.IsTest = test;
    return machine;
}

// IsSuccess stays true whatever the code, so a caller that wants a failure changes the code and
// removes the content itself.
Api::BasePayload<Api::MachineListResponse> List(std::vector<LobbyMachine> machines, std::int64_t code = 200) {
    Api::BasePayload<Api::MachineListResponse> result;
    result.ResponseCode = code;
    result.IsSuccess = true;
    result.Content.emplace().LobbyMachinesList = std::move(machines);
    return result;
}

// Joins the one-letter names, so that one string comparison covers both which machines are kept
// and their order. No list gives empty text, and a machine without a name shows as a question
// mark.
std::string Names(const PromotionsModel& model) {
    std::string names;
    for (const LobbyMachine& machine : model.LobbyMachinesList.value_or(std::vector<LobbyMachine>{}))
        names += machine.Name.value_or("?");
    return names;
}

TEST_F(Intake, TheLobbyListHoldsThePlayersMachinesInOrder) {
    // T is a test machine, X is disabled and N belongs to no known group, so none of them may
    // appear even though their order of 0 would put them first. D and E share order 5 and must
    // keep the sequence they arrived in.
    const std::vector<LobbyMachine> machines = {
        Machine("A", UserIdFilterType::Even, 2),
        Machine("B", UserIdFilterType::All, 1),
        Machine("C", UserIdFilterType::Odd, 0),
        Machine("D", UserIdFilterType::All, 5),
        Machine("E", UserIdFilterType::All, 5),
        Machine("T", UserIdFilterType::All, 0, true, true),
        Machine("X", UserIdFilterType::All, 0, false),
        Machine("N", UserIdFilterType{}, 0),
        LobbyMachine{},  // a null entry of the reply
    };
    struct Case {
        const char* CustomerId;
        const char* Expected;
    };
    Run(true);
    auto& model = journey->App().Project().Get<PromotionsModel>();
    // For 1234, an even id, the odd machine C drops out, and sorting the rest by order gives B 1,
    // A 2, D 5, E 5. An id that is not a number is neither even nor odd, so only the machines for
    // everyone remain.
    for (const Case& each : {Case{"1234", "BADE"}, Case{"1233", "CBDE"}, Case{"2010", "BADE"},
                             Case{"10457", "CBDE"}, Case{"guest", "BDE"}}) {
        // The filter uses the id at the time of the reply, and each reply replaces the stored
        // list, so one run can serve the five cases.
        Session().SetCmsId(each.CustomerId);
        EventsManager::Instance().Publish(NotificationNames::MachinesListResponse, List(machines));
        EXPECT_EQ(Names(model), each.Expected) << each.CustomerId;
    }
    EXPECT_TRUE(Testing::Logged("skipped an empty machine entry"));
}

TEST_F(Intake, AListThatNeverComesSendsTheLoginBackOnce) {
    Run(true);
    auto& model = journey->App().Project().Get<PromotionsModel>();
    // Something must be stored beforehand, or keeping the list could not be told from clearing it.
    model.LobbyMachinesList = std::vector<LobbyMachine>{Machine("B", UserIdFilterType::All, 1)};
    auto failed = List({}, 500);
    // The code alone is not the whole failure: the reply also has to come without content.
    failed.Content.reset();
    EventsManager::Instance().Publish(NotificationNames::MachinesListResponse, failed);
    EXPECT_TRUE(Analysed(AnalyticsConsts::ErrorGetMachinesList));
    EXPECT_EQ(analytics.back().Value, "500");
    EXPECT_EQ(Names(model), "B") << "the earlier list stays";
    EventsManager::Instance().Publish(NotificationNames::MachinesListResponse, failed);
    const std::string title = std::string(Testing::DialogRoot) + "/GenericDialog/Panel/Title";
    journey->WaitFor(title);
    EXPECT_EQ(journey->Text(title), "CONNECTION ERROR");
    // With the notice already on screen, a second one would be waiting in the queue.
    EXPECT_EQ(DialogManager::Instance().Queued(), 0u) << "one notice for the two failures";
}

TEST_F(Intake, PromotionsAreTakenUnlessTheReplyIsAnErrorWithoutThem) {
    Run(true);
    auto& model = journey->App().Project().Get<PromotionsModel>();
    int loaded = 0;
    // Counts the announcements, so that a refused reply can be told from one that was stored again
    // with equal content.
    EventsManager::Instance().Subscribe<std::string>(NotificationNames::PromotionsLoaded,
                                                     [&](const std::string&) { ++loaded; });
    Api::BasePayload<Api::PromotionsResponse> reply;
    reply.ResponseCode = 200;
    reply.Content.emplace().LobbyBackground = "lobby.png";
    reply.Content->ShowMergeOffer = true;
    EventsManager::Instance().Publish(NotificationNames::PromotionsResponse, reply);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(model.LobbyBackground, "lobby.png");
    // Both flags belong to the session and not to the model; the second records that promotions
    // have arrived.
    EXPECT_TRUE(Session().ShowMergeOffer && Session().IsPromotionsLoaded);

    for (std::int64_t code : {401, 502}) {
        Api::BasePayload<Api::PromotionsResponse> error;
        error.ResponseCode = code;
        error.Message = "expired";
        // The content object exists but is empty, as when an error page is parsed. Its mere
        // presence must not be taken for promotions.
        error.Content.emplace();
        EventsManager::Instance().Publish(NotificationNames::PromotionsResponse, error);
        EXPECT_EQ(analytics.back().TriggerEventName, AnalyticsConsts::ErrorGetPromotions) << code;
        // The report carries the reply's message here, not its code.
        EXPECT_EQ(analytics.back().Value, "expired") << code;
    }
    // Still one: neither error was announced as a load.
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(model.LobbyBackground, "lobby.png") << "an error page wipes nothing";
}

}  // namespace
}  // namespace Quimbel
