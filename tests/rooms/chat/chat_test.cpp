
/*
 * Checks the emoji chat of a machine screen, first alone and then against the sandbox server.
 * ChatJourney builds the social pieces on a small stage, so its tests call Open first, then drive
 * the chat and the button bar by taps, direct calls or published messages and read the outcome
 * from the scene tree. The events bus joins the two directions: a tapped emoji leaves as a
 * SendPublicMessage notification, and the bubble reacts to a MessageResponse. ChatSandbox runs
 * that loop for real, with a key published on the bus coming back from the room.
 */
#include "app/application.h"
#include "app/journey.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/notification_names.h"
#include "core/models/slot_machine_model.h"
#include "core/screen/camera_size_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/scenes/scenes.h"
#include "platform/engine/world/camera.h"
#include "rooms/chat/chat_manager.h"
#include "rooms/chat/social_buttons_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/rooms/room_templates.h"
#include "server/connection/smart_fox_service.h"
#include "tests/journeys/journey_test.h"
#include "tests/sandbox/sandbox_game_fixture.h"
#include "tests/support/fault_guard.h"

namespace Quimbel {
namespace {

using GameServer::Response::MessageResponse;

// A machine screen's social pieces on a stage of their own.
class ChatJourney : public Testing::JourneyTest {
protected:
    void Open(bool video = false) {
        // Static storage lets the captureless scene builder below read the flag, and keeps it
        // alive if the builder runs after Open has returned. It must be set before Load.
        static bool videoMachine;
        videoMachine = video;
        Scenes& scenes = Engine::Current().GetScenes();
        scenes.Register("ChatStage", [](Object& root) {
            root.Add<Camera>();
            root.Add<CameraSizeController>();
            Object& hud = kit::FullScreen(root, "Hud");
            hud.Add<Canvas>();
            Object& reels = kit::Panel(hud, "Reels", {{0, 0}, {600, 340}});
            BuildRoomSocial(hud, reels, videoMachine);
        });
        scenes.Load("ChatStage", LoadMode::Single);
        // Both pointers belong to components of the loaded stage, so they are looked up once the
        // bar exists and hold only as long as that stage does.
        journey->WaitFor("ChatStage/Hud/ButtonsBar");
        journey->Step();
        chat = journey->Get("ChatStage/Hud/ChatManager").Get<ChatManager>();
        bar = journey->Get("ChatStage/Hud/ButtonsBar").Get<SocialButtonsManager>();
    }
    // Stands in for the server by publishing the reply straight on the bus. The defaults describe
    // the one kind of message that the bubble shows: the player's own, and successful.
    void Echo(std::string text, bool mine = true, bool success = true) {
        MessageResponse message;
        message.IsSuccess = success;
        message.Sender.emplace();
        message.Sender->IsItMe = mine;
        message.Message = std::move(text);
        EventsManager::Instance().Publish(message);
    }
    // A hidden bubble stays in the tree, so alpha tells its state: 0 is hidden, 1 is shown.
    float BubbleAlpha() { return journey->Get("ChatStage/Hud/Reels/UserMessageBubble").Alpha; }

    ChatManager* chat = nullptr;
    SocialButtonsManager* bar = nullptr;
};

TEST_F(ChatJourney, AKeyIsAPositionInTheSetAndAnythingElseIsReported) {
    Open();
    std::vector<std::string> reported;
    EventsManager::Instance().Subscribe<AnalyticsVo>(
        NotificationNames::SendAnalytics,
        [&](const AnalyticsVo& vo) { reported.push_back(vo.TriggerEventName); });
    EXPECT_EQ(chat->GetEmojiSprite("3"), chat->chatData.list[3]);
    EXPECT_EQ(chat->GetEmojiSprite(" 3 "), chat->chatData.list[3]);
    EXPECT_TRUE(reported.empty());
    // The list's size is the first index past its end, so the upper bound is tested however many
    // emojis the set holds.
    for (const std::string& bad : {std::string("smile"), std::string("-1"),
                                   std::to_string(chat->chatData.list.size()), std::string()}) {
        EXPECT_EQ(chat->GetEmojiSprite(bad), chat->unknownSprite) << bad;
    }
    // Comparing the whole list proves one report for each of the four bad keys.
    EXPECT_EQ(reported, std::vector<std::string>(4, "UNITY_ANDROID_ERROR_UNKNOWN_EMOJI"));
}

TEST_F(ChatJourney, TappingAnEmojiSendsItOnceAndClosesThePanel) {
    Open();
    std::vector<std::string> sent;
    // Unbinds the command for this notification, so the tap is recorded below without that command
    // running too.
    EventsManager::Instance().RemoveCommand(NotificationNames::SendPublicMessage);
    EventsManager::Instance().Subscribe<std::string>(NotificationNames::SendPublicMessage,
                                                     [&](const std::string& key) { sent.push_back(key); });
    journey->Tap("ChatStage/Hud/ButtonsBar/Chat");
    EXPECT_TRUE(chat->IsOpen());
    EXPECT_EQ(journey->Text("ChatStage/Hud/ButtonsBar/Chat/Label"), "MINIMIZE");
    journey->Step();
    journey->Tap("ChatStage/Hud/ChatPanel/Emojis/EmojiButton");  // the first: key 0
    journey->Step();
    // A double send would give {"0", "0"} and fail here.
    EXPECT_EQ(sent, std::vector<std::string>{"0"});
    EXPECT_FALSE(chat->IsOpen());
    EXPECT_EQ(journey->Text("ChatStage/Hud/ButtonsBar/Chat/Label"), "CHAT");
    EXPECT_FALSE(journey->Get("ChatStage/Hud/ChatPanel").InputEnabled) << "a closed panel takes no touches";
}

TEST_F(ChatJourney, OnlyThePlayersOwnEchoedEmojiShowsInTheBubbleForThreeSeconds) {
    Open();
    // Each case breaks one condition: another player's emoji, a nudge instead of an emoji, a
    // failed reply. They come before the good echo, which would leave the bubble visible for the
    // next check.
    for (const auto& [text, mine, success] :
         {std::tuple{"2", false, true}, std::tuple{"Nudge_3", true, true}, std::tuple{"2", true, false}}) {
        Echo(text, mine, success);
        journey->Step();
        EXPECT_EQ(BubbleAlpha(), 0) << text << mine << success;
    }
    Echo("5");
    journey->Step();
    EXPECT_EQ(BubbleAlpha(), 1);
    EXPECT_EQ(journey->Text("ChatStage/Hud/Reels/UserMessageBubble/Emoji"), chat->chatData.list[5]);
    // The two waits bracket the three seconds: at 2.8 s the bubble still stands, and at 2.8 + 0.4
    // = 3.2 s it is gone.
    journey->Wait(2.8f);
    EXPECT_EQ(BubbleAlpha(), 1);
    journey->Wait(0.4f);
    EXPECT_EQ(BubbleAlpha(), 0);
}

TEST_F(ChatJourney, ChatAndTournamentsAreNeverOpenTogether) {
    Open();
    int tab = 0;
    bar->TournamentTabClick = [&] { ++tab; };
    bar->OnTournamentClick();
    bar->OnChatClick();
    EXPECT_TRUE(bar->IsChatOpen());
    EXPECT_FALSE(bar->IsTournamentsOpen());
    EXPECT_EQ(journey->Text("ChatStage/Hud/ButtonsBar/Tournaments/Label"), "TOURNAMENTS");
    bar->OnTournamentClick();
    EXPECT_FALSE(bar->IsChatOpen());
    EXPECT_FALSE(chat->IsOpen());
    EXPECT_TRUE(bar->IsTournamentsOpen());
    // The two tournament clicks account for two calls. The third comes from the chat click, which
    // closes the open tournaments through the same callback.
    EXPECT_EQ(tab, 3);
}

TEST_F(ChatJourney, AVideoMachineHasNoChatAndItsTabHidesItsOwnToggle) {
    Open(true);
    EXPECT_FALSE(journey->Find("ChatStage/Hud/ButtonsBar/Chat"));
    // The handler is called directly because the first click hides the toggle, which leaves
    // nothing to tap for the second.
    bar->OnVideoSlotsTournamentClick();
    EXPECT_FALSE(journey->Shows("ChatStage/Hud/ButtonsBar/Tournaments"));
    bar->OnVideoSlotsTournamentClick();
    EXPECT_TRUE(journey->Shows("ChatStage/Hud/ButtonsBar/Tournaments"));
}

// An emoji goes to the sandbox's room and comes back as the player's own public message.
using ChatSandbox = Testing::SandboxGameTest;

TEST_F(ChatSandbox, AnEmojiSentToTheRoomComesBackAsThePlayersOwn) {
    const Login login = GuestLogin();
    StartGame();
    auto& connection = Project().Get<BaseServerConnection>();
    ASSERT_TRUE(Until([&] { return connection.IsConnected(); }));
    ASSERT_TRUE(LogIn(login));
    auto& room = Project().Get<SlotMachineModel>();
    connection.JoinRoom("TreasureCove", 100);
    ASSERT_TRUE(Until([&] { return room.UserPlayerModel.has_value(); }));

    // Computer players may talk in the room as well, so the wait looks for a message marked as the
    // player's own instead of taking the first one heard.
    std::vector<MessageResponse> heard;
    EventsManager::Instance().Subscribe<MessageResponse>(
        [&](const MessageResponse& message) { heard.push_back(message); });
    EventsManager::Instance().Publish(NotificationNames::SendPublicMessage, std::string("7"));
    ASSERT_TRUE(Until([&] {
        return std::any_of(heard.begin(), heard.end(),
                           [](const MessageResponse& m) { return m.Sender && m.Sender->IsItMe; });
    }));
    const auto own =
        std::find_if(heard.begin(), heard.end(), [](const MessageResponse& m) { return m.Sender->IsItMe; });
    EXPECT_TRUE(own->IsSuccess);
    EXPECT_EQ(own->Message, "7");
    connection.LeaveRoom();
}

}  // namespace
}  // namespace Quimbel
