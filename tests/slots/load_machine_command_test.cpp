/*
 * Taps machines in the lobby and checks that a refused or failed entry ends in a dialog and leaves
 * a lobby that can still open a machine. The first test brings in a connection whose users are all
 * chat-banned and follows the dialog's buttons; the second scripts a broken reply from the game
 * server. Both finish by entering a machine, since a lobby that merely looks right could still be
 * blocked.
 */
#include "core/config/app_config.h"
#include "core/models/promotions_model.h"
#include "core/models/session_model.h"
#include "core/navigation/preloader_manager.h"
#include "platform/services/system/system_bridge.h"
#include "server/connection/smart_fox_server_connection.h"
#include "slots/machine/base_machine_manager.h"
#include "tests/lobby/lobby_fixture.h"

namespace Quimbel::Testing {
namespace {

using LoadMachineJourney = LobbyTest;

// The game server's view of the player: chat-banned.
class BannedConnection final : public SmartFoxServerConnection {
public:
    using SmartFoxServerConnection::SmartFoxServerConnection;
    // Any id gets a banned user, built anew at each call, so the answer doesn't depend on who has
    // joined a room.
    std::shared_ptr<Net::GameUser> GetUserById(std::int32_t id) const override {
        auto user = std::make_shared<Net::GameUser>();
        user->Id = id;
        user->Variables = {Net::GameVariable::FromJson("isChatBanned", "true")};
        return user;
    }
};

TEST_F(LoadMachineJourney, AChatBannedPlayerIsToldAndTheLobbyPlaysOnWithoutThePreloader) {
    EnterLobby();
    // The ban is tested on a machine marked for voice chat; the mark is set before the tap that
    // depends on it.
    for (auto& machine : *journey->App().Project().Get<PromotionsModel>().LobbyMachinesList)
        if (machine.Name == "MachineLuckyFruits") machine.IsVoiceChat = true;
    BannedConnection banned(journey->App().Project());
    journey->Tap(Icon("MachineLuckyFruits"));
    const std::string dialog = std::string(DialogRoot) + "/GenericDialog/Panel";
    journey->WaitFor(dialog);
    EXPECT_EQ(journey->Text(dialog + "/Title"), "Uh Oh!");
    journey->Wait(3);
    EXPECT_FALSE(journey->Find("MachineLuckyFruits")) << "nothing loads";

    // "Contact Us" opens the support address with every value encoded.
    auto& project = journey->App().Project();
    // Without encoding, the & and = in this id would add a parameter of their own to the address;
    // encoded it reads 7%26admin%3D1.
    project.Get<SessionModel>().SetCmsId("7&admin=1");
    project.Get<PromotionsModel>().LoyaltyParams.emplace().VipLevelName = "Gold=Plus & More";
    journey->Tap(dialog + "/NegativeHolder/Negative");
    ASSERT_EQ(journey->System().Opened.size(), 1u);
    const std::string& opened = journey->System().Opened[0];
    // Only the two ends of the address are compared, which leaves the version's value open.
    EXPECT_TRUE(opened.starts_with(std::string(AppConfig::SupportUrl) + "?cid=7%26admin%3D1&version="))
        << opened;
    EXPECT_TRUE(opened.ends_with("&tier=Gold%3DPlus%20%26%20More")) << opened;
    journey->Wait(1);
    journey->Tap(Icon("MachineLuckyFruits"));
    journey->WaitFor(dialog);
    EXPECT_TRUE(journey->Get("Lobby").GetAllInChildren<PreloaderManager>().empty());

    // The lobby plays on: the same machine tells again, another one opens.
    journey->Tap(dialog + "/PositiveHolder/Positive");
    journey->Wait(1);
    journey->Tap(Icon("MachineLuckyFruits"));
    journey->WaitFor(dialog);
    journey->Tap(dialog + "/PositiveHolder/Positive");
    journey->Wait(1);
    journey->Tap(Icon("MachineTreasureCove"));
    journey->WaitUntil(
        "the machine", [&] { return journey->Find("MachineTreasureCove/Canvas"); }, 10);
}

// A seat reply that fails leaves no machine locked behind the preloader: the player hears of it and
// comes back to a lobby that plays on.
TEST_F(LoadMachineJourney, AFailedSeatReplyEndsInANoticeAndAWorkingLobby) {
    EnterLobby();
    ExpectFaults();
    // Scripted before the tap and not cleared later: the second tap on this machine must get a
    // good reply, so the fault may spoil only one.
    sandbox->ScriptGameServerFault("us", {.What = Sandbox::Fault::Kind::Malformed});
    journey->Tap(Icon("MachineTreasureCove"));
    const std::string dialog = std::string(DialogRoot) + "/GenericDialog/Panel";
    journey->WaitUntil(
        "the notice", [&] { return journey->Shows(dialog); }, 20);
    EXPECT_EQ(journey->Text(dialog + "/Title"), "Machine Temporarily Unavailable");
    journey->Tap(dialog + "/PositiveHolder/Positive");
    journey->WaitUntil(
        "the lobby", [&] { return journey->Find("Lobby") && !journey->Find("MachineTreasureCove"); }, 10);
    journey->Wait(1);
    EXPECT_FALSE(journey->Shows("Lobby/Preloader"));
    journey->Tap(Icon("MachineTreasureCove"));
    journey->WaitUntil(
        "a seat",
        [&] {
            // Looked up again at each poll, as the canvas or its controller may not exist yet; a
            // null simply means waiting on.
            Object* canvas = journey->Find("MachineTreasureCove/Canvas");
            auto* controller = canvas ? canvas->Get<BaseMachineManager>() : nullptr;
            return controller && controller->AtRest();
        },
        20);
}

}  // namespace
}  // namespace Quimbel::Testing
