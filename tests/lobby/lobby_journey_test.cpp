/*
 * Plays the signed-in lobby against the sandbox and checks its grid, its reaction to promotions
 * and replies, and its questions to the game server. EnterLobby comes first in each test, since it
 * loads the scene and closes the pop-ups that would otherwise cover it. After that a test changes
 * the promotions model or the session and publishes the notification that makes the lobby read it
 * again, or publishes a reply of its own. Results are read from the scene's objects, the dialog
 * manager or the bus, after enough frames for animations and loading.
 */
#include "core/bus/notification_names.h"
#include "core/dialogs/info_dialog.h"
#include "core/models/promotions_model.h"
#include "core/models/screens_and_dialogs_model.h"
#include "lobby/lobby_screen.h"
#include "lobby/top_bar/lobby_top_bar.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/scenes/scenes.h"
#include "records/game/models/bonus_models.h"
#include "records/game/models/contest_models.h"
#include "tests/lobby/lobby_fixture.h"

// Into the lobby: the machines of the sandbox in their grid, which scrolls under a drag and the wheel.
namespace Quimbel {
namespace {

using LobbyJourney = Testing::LobbyTest;

TEST_F(LobbyJourney, AGuestArrivesAmongTheSandboxMachinesWithTheirNamesAndBadges) {
    EnterLobby();
    const auto& machines = *journey->App().Project().Get<PromotionsModel>().LobbyMachinesList;
    // A floor on the count, so that the loop below can't pass by running over an empty or nearly
    // empty list.
    ASSERT_GE(machines.size(), 8u);
    for (const auto& machine : machines) {
        ASSERT_TRUE(journey->Find(Icon(*machine.Name))) << *machine.Name;
        EXPECT_FALSE(journey->Text(Icon(*machine.Name) + "/Plate/Title").empty()) << *machine.Name;
        // A machine has one label, so at most one of the two badges may show; comparing both ways
        // also catches a badge shown on a machine without that label.
        EXPECT_EQ(journey->Shows(Icon(*machine.Name) + "/Featured"),
                  machine.Label == Api::MachineLable::featured);
        EXPECT_EQ(journey->Shows(Icon(*machine.Name) + "/New"),
                  machine.Label == Api::MachineLable::new_label);
    }
    EXPECT_EQ(journey->Text(Icon("MachineTreasureCove") + "/Plate/Title"), "Treasure Cove");
    EXPECT_TRUE(journey->Shows("Lobby/Lobby/TopBar/Balance"));
    EXPECT_LE(popups, 2) << "a new player meets no more than two pop-ups before playing";
}

TEST_F(LobbyJourney, TheGridScrollsUnderADragAndTheWheelAndStaysInsideItsView) {
    EnterLobby();
    Object& grid = journey->Get(Grid);
    // The resting place of the grid is its furthest right. Moving left lowers x, so a smaller x
    // means that later columns are in view.
    const float start = grid.Position.x;
    journey->Drag("Lobby/Lobby/Machines", {-300, 0});
    Step(90);
    const float dragged = grid.Position.x;
    EXPECT_LT(dragged, start) << "a drag to the left shows the machines further right";
    journey->Scroll("Lobby/Lobby/Machines", 10);
    Step(2);
    EXPECT_GE(grid.Position.x, start) << "the wheel brings the first machines back, and no further";
    // A drag far longer than the grid, to run into the right end whatever the number of machines.
    journey->Drag("Lobby/Lobby/Machines", {-5000, 0});
    Step(120);
    const float view = journey->Get("Lobby/Lobby/Machines").Size.x;
    // Position plus width is the grid's right edge, which may not end up left of the view's right
    // edge; half a unit is allowed for rounding.
    EXPECT_GE(grid.Position.x + grid.Size.x, view - 0.5f) << "the last column stops at the right edge";
}

// Promotions told twice run one daily countdown and one wheel switcher.
TEST_F(LobbyJourney, ASecondPromotionsLoadedRunsOneCountdownAndOneSwitcher) {
    EnterLobby();
    auto& promotions = journey->App().Project().Get<PromotionsModel>();
    auto& lobby = *journey->Get("Lobby/Lobby").Get<LobbyScreen>();
    promotions.DailyWheelData.emplace();
    promotions.DailyWheelData->Message = "Come back later";
    // 3661 seconds is one hour, one minute and one second, so each part of the clock has something
    // to show.
    promotions.DailyWheelData->TimeLeft = 3661;
    for (int time = 0; time < 2; ++time)
        EventsManager::Instance().Publish<std::string>(NotificationNames::PromotionsLoaded, "");
    // Reads the clock's text back into seconds, taking two digits each at positions 0, 3 and 6:
    // "01:01:01" gives 3600 + 60 + 1 = 3661.
    const auto left = [&] {
        const std::string clock = lobby.DailyWheelTimerText->Text();
        return std::stoi(clock.substr(0, 2)) * 3600 + std::stoi(clock.substr(3, 2)) * 60 +
               std::stoi(clock.substr(6, 2));
    };
    Step(30);
    const int before = left();
    Step(static_cast<int>(5 / Journey::FrameSeconds));
    // Two countdowns running side by side would take off ten seconds here instead of five.
    EXPECT_EQ(before - left(), 5) << "one second a second";
    int flips = 0;
    bool face = lobby.showingDailyWheel;
    // Forty seconds at one flip in ten gives about four flips, with one either way for where the
    // period starts. A second switcher would double that to about eight, or undo each flip within
    // the same frame and leave none; both fall outside the bounds.
    for (int frame = 0; frame < static_cast<int>(40 / Journey::FrameSeconds); ++frame) {
        Step();
        if (lobby.showingDailyWheel == face) continue;
        face = lobby.showingDailyWheel;
        ++flips;
    }
    EXPECT_GE(flips, 3);
    EXPECT_LE(flips, 5) << "one flip in ten seconds";
}

// A campaign picture that comes after the lobby is gone still queues its campaign's dialog.
TEST_F(LobbyJourney, ACampaignWhosePictureOutlivesTheLobbyStillOpens) {
    EnterLobby();
    Api::CampaignData campaign;
    campaign.CampaginID = "late";
    campaign.Type = Api::CampaignType::Info;
    campaign.AssetLocationUrl = sandbox->AnsweredHosts().ContentBase + "pictures/whats_hot_offer.png";
    Api::BasePayload<Api::WhatsHotVo> reply;
    reply.IsSuccess = true;
    reply.ResponseCode = 200;
    reply.Content.emplace();
    reply.Content->Campaigns = std::vector{campaign};
    // The reply is published while the lobby is still there, so that the lobby takes it and asks
    // for the picture; the scene is changed right after.
    EventsManager::Instance().Publish(NotificationNames::WhatsHotResponse, reply);
    journey->GetEngine().GetScenes().Register("Elsewhere", [](Object&) {});
    journey->GetEngine().GetScenes().Load("Elsewhere", LoadMode::Single);
    Step();
    // Guards the point of the test: if the lobby were still standing, the dialog could open in the
    // ordinary way and prove nothing.
    ASSERT_FALSE(journey->Find("Lobby/Lobby")) << "the lobby went before the picture came";
    WaitUntil("the campaign", [&] {
        return DialogManager::Instance().IsShowingDialog() &&
               journey->Find(std::string(Testing::DialogRoot) + "/InfoDialog");
    });
}

// What's hot with nothing to show takes the spinner down, so that the back key is heard again.
TEST_F(LobbyJourney, AnEmptyWhatsHotReplyTakesTheSpinnerDown) {
    EnterLobby();
    // The click itself puts the spinner up, before any answer has come.
    journey->Get("Lobby/Lobby").Get<LobbyScreen>()->OnWhatsHotClick();
    EXPECT_TRUE(DialogManager::Instance().IsShowingLoading);
    Api::BasePayload<Api::WhatsHotVo> reply;
    reply.IsSuccess = true;
    reply.ResponseCode = 200;
    reply.Content.emplace();
    // The list is present but empty, which is a different case from a reply without a list.
    reply.Content->Campaigns = std::vector<Api::CampaignData>{};
    EventsManager::Instance().Publish(NotificationNames::WhatsHotResponse, reply);
    Step(2);
    EXPECT_FALSE(DialogManager::Instance().IsShowingLoading);
    // The quit question is the proof that the key got through; the flag alone would not show that
    // input is heard again.
    journey->Back();
    WaitUntil("the quit question", [&] { return DialogManager::Instance().IsShowingDialog(); });
}

// Promotions with parts missing: an offer without packages and a campaign without a trigger are
// passed over, a fire wheel without its settings keeps its caption, and the login goes on.
TEST_F(LobbyJourney, MissingPartsOfThePromotionsAreSkipped) {
    EnterLobby();
    auto& promotions = journey->App().Project().Get<PromotionsModel>();
    Api::PersonalOffer empty, offer;
    offer.Url = sandbox->AnsweredHosts().ContentBase + "pictures/welcome_pack.png";
    offer.OfferId = 7;
    offer.Packages = std::vector<Api::StorePackage>(1);
    // The empty offer stands first, so the code has to step over it and go on to the good one, not
    // stop there.
    promotions.PersonalOffer = std::vector{empty, offer};
    Api::CampaignData untriggered;
    untriggered.Type = Api::CampaignType::Info;
    untriggered.AssetLocationUrl = sandbox->AnsweredHosts().ContentBase + "pictures/whats_hot_offer.png";
    promotions.CampaginsList = std::vector{untriggered};
    // The fire wheel's record exists but its fields are left at their defaults, so the caption
    // can't be worked out from it.
    promotions.FireWheelData.emplace();
    promotions.BonusLink.reset();
    auto& lobby = *journey->Get("Lobby/Lobby").Get<LobbyScreen>();
    ASSERT_TRUE(lobby.FireWheelCostText);
    // The caption is copied before the promotions are told again, to compare with afterwards.
    const std::string caption = lobby.FireWheelCostText->Text();
    // The login flow is marked unfinished again so that the notification below runs it once more
    // and has to bring it to its end.
    Session().IsLoginFlowFinished = false;
    Session().ShowMergeOffer = false;
    // The shown dialog counts as one on top of those queued, so the sum rises by one whether the
    // new offer opens at once or waits its turn.
    const std::size_t before =
        DialogManager::Instance().Queued() + DialogManager::Instance().IsShowingDialog();
    EventsManager::Instance().Publish<std::string>(NotificationNames::PromotionsLoaded, "");
    EXPECT_EQ(DialogManager::Instance().Queued() + DialogManager::Instance().IsShowingDialog(), before + 1)
        << "the one offer with a package";
    EXPECT_EQ(lobby.FireWheelCostText->Text(), caption);
    EXPECT_TRUE(Session().IsLoginFlowFinished);
    // No check follows: the frames just let the queued dialog and its picture run on with the
    // parts still missing.
    Step(60);
}

// A customer id without a digit shows the first guest picture.
TEST_F(LobbyJourney, ACustomerIdWithoutADigitShowsTheFirstGuestPicture) {
    EnterLobby();
    Session().SetCmsId("guest");
    // Going to the lobby again builds a new top bar, which reads the changed id. The few frames
    // after it keep the wait below from being met by the old bar.
    EventsManager::Instance().Publish(NotificationNames::GoToScreen, eScreenType::Lobby);
    Step(10);
    WaitUntil("the lobby again", [&] { return journey->Find("Lobby/Lobby/TopBar") != nullptr; });
    const auto& top = *journey->Get("Lobby/Lobby/TopBar").Get<LobbyTopBar>();
    // The list is checked before its first picture is taken, as indexing an empty one is
    // undefined.
    ASSERT_FALSE(top.GuestImages.empty());
    EXPECT_EQ(top.ProfileImage->Picture, top.GuestImages[0]);
}

// The contest and jewels questions go to the game server by the bus, and its answers come back as
// records of their own.
TEST_F(LobbyJourney, TheContestAndJewelsStatesAreAskedForOverTheBus) {
    EnterLobby();
    std::vector<std::string> contests;
    int jewels = 0;
    // Both subscriptions stand before the questions are published, so no answer can slip past. The
    // answers are told apart by record type and not by a notification name.
    EventsManager::Instance().Subscribe<GameServer::Models::ContestStateResponseModel>(
        [&](const GameServer::Models::ContestStateResponseModel& record) {
            contests.push_back(record.ContestName.value_or(""));
        });
    EventsManager::Instance().Subscribe<GameServer::Models::RudeStateResponseModel>(
        [&](const GameServer::Models::RudeStateResponseModel&) { ++jewels; });
    EventsManager::Instance().Publish<std::string>(NotificationNames::ContestUpdate, "GhostManor");
    EventsManager::Instance().Publish<std::string>(NotificationNames::GetRudeState, "JungleJewels");
    WaitUntil("both answers", [&] { return !contests.empty() && jewels == 1; });
    // The whole list is compared: an answer without a name would stand here as an empty string and
    // fail.
    EXPECT_EQ(contests, std::vector<std::string>{"GhostManor"});
}

TEST_F(LobbyJourney, AGridThatFitsItsViewStaysPutUnderADragAndTheWheel) {
    // The window's size is set before entering, so that the lobby is laid out in the wide view
    // from the start.
    window = {1560, 720};
    EnterLobby();
    Object& grid = journey->Get(Grid);
    ASSERT_LE(grid.Size.x, journey->Get("Lobby/Lobby/Machines").Size.x) << "all the machines fit";
    const glm::vec2 start = grid.Position;
    const glm::vec2 first = journey->Get(Icon("MachineTreasureCove")).Position;
    // Both directions are tried, and a short drag as well as long ones, since any of them could
    // leave the grid a little off its place.
    for (const float by : {-300.0f, 300.0f, -40.0f}) {
        journey->Drag("Lobby/Lobby/Machines", {by, 0});
        Step(90);
        EXPECT_EQ(grid.Position, start) << "after a drag of " << by;
        // The icon is checked besides the grid, because the grid could keep its place while its
        // contents shifted inside it.
        EXPECT_EQ(journey->Get(Icon("MachineTreasureCove")).Position, first) << "after a drag of " << by;
    }
    journey->Scroll("Lobby/Lobby/Machines", -3);
    Step(2);
    EXPECT_EQ(grid.Position, start) << "after the wheel";
}

}  // namespace
}  // namespace Quimbel
