/*
 * Puts the room features on a made-up stage and lists the tour stops that show them. A stop first
 * hands LotteryHelper a running lottery, then loads the stage scene, whose builder adds the panel,
 * five still reels and the social bar. Stops that need something to happen afterwards start a
 * coroutine that waits, then clicks or publishes an event. The dialog stop uses the same lottery
 * data but loads no stage.
 */
#include <fmt/format.h>

#include "core/bus/notification_names.h"
#include "core/screen/camera_size_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/scenes/scenes.h"
#include "platform/engine/world/camera.h"
#include "rooms/chat/chat_manager.h"
#include "rooms/chat/social_buttons_manager.h"
#include "rooms/lottery/lottery_machine_panel.h"
#include "scenes/kit/kit.h"
#include "scenes/rooms/room_templates.h"
#include "slots/lottery/lottery_helper.h"

// The room features on a stage of their own, for the tour: no machine is needed to see them.
namespace Quimbel {
namespace {

void RunningLottery() {
    GameServer::Models::LotteryResponseModel reply;
    reply.LotteryActive = true;
    reply.MachineList = {"HauntedHouse"};
    // 2 days, 5 hours, 7 minutes and 9 seconds, 191,229 seconds in all, so that each unit of the
    // countdown has a different, non-zero figure.
    reply.TotalTimeLeftInSecs = 2 * 86400 + 5 * 3600 + 7 * 60 + 9;
    reply.TimeTillNextMilestone = 600;
    reply.CurrentReward = 2'450'000;
    reply.NextMilestoneReward = 2'510'000;
    reply.UserTickets = 7;
    LotteryHelper::Instance().lotteryDataResponse(reply);
}

void BuildRoomStage(Object& root) {
    root.Add<Camera>();
    root.Add<CameraSizeController>();
    Object& hud = kit::FullScreen(root, "Hud");
    hud.Add<Canvas>();
    kit::FullScreen(hud, "Background")
        .Add<Image>(Sprite::Document(Svg::Backdrop({1280, 720}, Color::Hex(0x3b1470), kit::Colors::Night,
                                                   Color::Hex(0xffd24a, 0.15f), 4)))
        .Fit = ImageFit::Cover;
    Object& top = kit::Node(hud, "Top", {{0, 110}, {440, 132}, {0.5f, 0}});
    Engine::Current().GetScenes().Instantiate("LotteryMachinePanel", top);
    // The player's reels under the panel, as in a machine.
    Object& reels = kit::Panel(hud, "Reels", {{80, 30}, {620, 360}}, kit::Tone::Gold);
    // Indexed by row first, then reel: each inner group is one line across the five reels, not one
    // reel from top to bottom.
    const char* faces[3][5] = {
        {"👑", "💎", "💎", "🦜", "🐙"}, {"⚓", "👑", "🗺", "👑", "🐙"}, {"🧭", "⚓", "👑", "⚓", "⚓"}};
    for (int reel = 0; reel < 5; ++reel) {
        Svg::PanelLook strip;
        strip.Fill = {{0, Color::Hex(0xd8ccb4)},
                      {0.2f, Color::Hex(0xfff8ea)},
                      {0.8f, Color::Hex(0xfff8ea)},
                      {1, Color::Hex(0xd8ccb4)}};
        strip.Radius = 10;
        strip.FrameWidth = 0;
        strip.Gloss = 0;
        // Centres the five columns on the panel: x runs from -224 to 224, and 112 between columns
        // 104 wide leaves a gap of 8.
        const float x = (reel - 2) * 112.0f;
        Object& column = kit::Node(reels, fmt::format("Reel{}", reel), {{x, 0}, {104, 320}});
        kit::Shape(column, "Strip", Svg::Panel({104, 320}, strip), {{0, 0}, {104, 320}});
        for (int row = 0; row < 3; ++row)
            kit::Symbol(column, fmt::format("Cell{}", row), faces[row][reel],
                        {{0, (row - 1) * 104.0f}, {84, 84}});
    }
    // The reels stand in for the player's machine, so they must exist before this call: the
    // player's own emoji bubble goes on them.
    BuildRoomSocial(hud, reels, false);
}

enum class Chat { Closed, Open, Bubble };

// The scene is looked up only after the wait, so no pointer to it is held across the suspension.
// With no active scene, or no bar in it, nothing happens.
Routine ChatLater(Chat chat) {
    co_await Seconds{0.3f};
    Object* root = Engine::Current().GetScenes().Active();
    if (!root) co_return;
    if (chat == Chat::Open) {
        if (Object* bar = FindNamed(*root, "ButtonsBar")) bar->Get<SocialButtonsManager>()->OnChatClick();
    } else if (chat == Chat::Bubble) {
        GameServer::Response::MessageResponse message;
        message.IsSuccess = true;
        // Sender starts out empty and has to be filled before its fields are set.
        message.Sender.emplace();
        message.Sender->IsItMe = true;
        message.Message = "14";
        EventsManager::Instance().Publish(message);
    }
}

Routine WinATicketLater() {
    co_await Seconds{2.2f};
    EventsManager::Instance().Publish<bool>(NotificationNames::LotteryTicketWon, true);
}

// The order matters: the lottery data is in place before the panel is built, and the coroutines
// start after the stage is asked for.
void ShowStage(bool ticket, Chat chat = Chat::Closed) {
    RunningLottery();
    Scenes& scenes = Engine::Current().GetScenes();
    scenes.Register("RoomStage", BuildRoomStage);
    scenes.Load("RoomStage", LoadMode::Single);
    if (ticket) CoroutinesManager::Instance().RunCoroutine(WinATicketLater());
    if (chat != Chat::Closed) CoroutinesManager::Instance().RunCoroutine(ChatLater(chat));
}

}  // namespace

std::vector<TourStop> RoomTourStops() {
    return {
        {"LotteryMachinePanel", [] { ShowStage(false); }, 2.5f},
        {"LotteryMachinePanel-ticket", [] { ShowStage(true); }, 2.5f},
        {"ChatPanel", [] { ShowStage(false, Chat::Open); }, 1},
        {"ChatPanel-own-emoji", [] { ShowStage(false, Chat::Bubble); }, 1},
        {"LotteryInfoDialog",
         [] {
             RunningLottery();
             MakeDialog<LotteryInfoDialogData>(nullptr, nullptr, nullptr, nullptr)->Show();
         }},
    };
}

}  // namespace Quimbel
