/*
 * Prepares a machine scene and ties its handlers to the server's messages. Inject fills the model
 * pointers, then Start subscribes the handlers, works out the music volume, picks the player's
 * picture and asks the server for the room. The seat reply comes back through OnSeatTaken, which
 * records the player's seat and opens the bet panel, or passes another player on to a mini
 * machine. Sounds go out as messages on the event bus, and OnDestroy gives the room up.
 */
#include "slots/machine/base_machine_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/bus/events_manager.h"
#include "core/bus/events_names.h"
#include "core/bus/notification_names.h"
#include "core/bus/payloads.h"
#include "core/dialogs/dialog_manager.h"
#include "core/models/promotions_model.h"
#include "core/models/session_model.h"
#include "core/models/slot_machine_model.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/clock.h"
#include "platform/net/http/http_client.h"
#include "platform/services/system/system_bridge.h"
#include "server/connection/base_server_connection.h"
#include "slots/machine/machine_data.h"
#include "slots/machine/scalers.h"
#include "slots/reels/spin_manager.h"
#include "slots/seats/seat_picture.h"

namespace Quimbel {

void BaseMachineManager::Inject(Injector& injector) {
    BaseBehaviour::Inject(injector);
    // Any of these pointers may stay null. The methods below test the models before using them, so
    // a scene without one skips the feature that needs it.
    _machineInfo = injector.TryGet<MachineInfoData>();
    _machineAudio = injector.TryGet<MachineAudioData>();
    _sessionModel = injector.TryGet<SessionModel>();
    _slotMachineModel = injector.TryGet<SlotMachineModel>();
    _promotionsModel = injector.TryGet<PromotionsModel>();
    _http = injector.TryGet<HttpClient>();
    _system = injector.TryGet<ISystemBridge>();
    gameServer = BaseServerConnection::Instance();
    if (!gameServer) logError(fmt::format("'{}' has invalid '{}' value", GetObject().Name(), "gameServer"));
}

void BaseMachineManager::InitEvents() {
    subscribeToEvent<TakeSeatResponseModel>([this](const TakeSeatResponseModel& seat) { OnSeatTaken(seat); });
    subscribeToEvent<SpinInProgressResponseModel>(
        [this](const SpinInProgressResponseModel& progress) { onSpinRequstResponse(progress); });
    subscribeToEvent<SpinResultResponseModel>(
        [this](const SpinResultResponseModel& spin) { OnSpinActionRepsonse(spin); });
    // A bare number or bool says nothing about its meaning, so these subscriptions also give the
    // event's name, while the reply models above are told apart by type alone.
    subscribeToEvent<std::int32_t>([this](std::int32_t seat) { OnSpinFinished(seat); },
                                   SpinManager::SpinFinished);
    subscribeToEvent<bool>([this](bool keep) { OnStopSpin(keep); }, NotificationNames::StopSpin);
    subscribeToEvent<bool>(
        [this](bool) {
            // The payload is ignored. The flag is read when the event arrives, so auto-spin that
            // was stopped in the meantime does not place another bet.
            if (_autoSpin) OnSpinRequest(false);
        },
        NotificationNames::ContinueAutoSpin);
    subscribeToEvent<bool>([this](bool start) { StartRoomBonus(start); }, "RoomBonusStart");
    subscribeToEvent<bool>([this](bool clear) { ClearRoomBonus(clear); }, "RoomBonusClearComplete");
    subscribeToEvent<BonusGameResultModel>(
        [this](const BonusGameResultModel& result) { OnBonusGameResult(result); });
    // An unreadable message names no command: while the spin's reply waits, it may have been that
    // reply, which will not come now. The spin ends as one whose reply failed.
    subscribeToEvent<std::string>(
        [this](const std::string& why) {
            EndSpinWithoutOutcome("An unreadable message came while the spin waited: " + why, true);
        },
        EventsNames::UnreadableServerMessage);
    InitSeatEvents();
}

void BaseMachineManager::Start() {
    if (_system) _system->KeepScreenAwake(false);
    // The handlers must be in place before JoinRoom below, or a reply to the join could find
    // nobody listening.
    InitEvents();
    // The free-spin background stands in the middle of the screen, behind the cabinet: its depth
    // in the art is the canvas's order of drawing here.
    if (FreeSpinBackground) {
        FreeSpinBackground->SetActive(false);
        FreeSpinBackground->Position = WorldToDesign({0, 0, 6.23f});
    }
    if (PlayerSpinManager) PlayerSpinManager->IsPlayer = true;
    SpinRequestCountdown = 10;
    _lastSpinCountdown = 120;
    // The lobby's list is searched for "Machine" followed by the server name: "Ocean" looks for
    // "MachineOcean". The first match decides, and with no match isVoiceChat keeps its value.
    const std::string address = "Machine" + (_slotMachineModel ? _slotMachineModel->MachineServerName : "");
    if (_promotionsModel && _promotionsModel->LobbyMachinesList) {
        for (const auto& machine : *_promotionsModel->LobbyMachinesList) {
            if (machine.Name != address) continue;
            isVoiceChat = machine.IsVoiceChat;
            break;
        }
    }
    // This has to come before the intro starts, because PlayMusic reads MasterVolume at the moment
    // it publishes: 0.3 on a voice-chat machine, 1 elsewhere.
    if (isVoiceChat) MasterVolume = 0.3f;
    if (BetManager) BetManager->LockButtons(false);
    ShowUserPicture();
    // A voice-chat machine joins its room like any other: the voice service is not part of the game.
    JoinRoom();
    if (_machineAudio) PlayMusic(_machineAudio->IntroMusic, false);
    EventsManager::Instance().Publish("SoundManager/PlayAudio",
                                      AudioRequestPayload(MasterVolume, nullptr, AudioType::SoundFX));
    TopBarBonus();
    if (DialogManager::Exists()) DialogManager::Instance().HideLoading();
    LotteryPanelCheck();
}

void BaseMachineManager::JoinRoom() {
    if (!gameServer || !_slotMachineModel || !_machineInfo) return;
    std::int64_t minBet = MachineInfoData::Minbet;
    // The empty test guards the size() - 1 below, which would wrap round to a huge number. With
    // three bet rooms an index of 5 is brought down to 2, the last room. A machine without bet
    // selection joins with Minbet, 100.
    if (_machineInfo->IsBetSelectMachine && !_machineInfo->BetSelections.empty()) {
        const auto s = std::clamp<std::size_t>(_slotMachineModel->SelectedBetIndex, 0,
                                               _machineInfo->BetSelections.size() - 1);
        minBet = _machineInfo->BetSelections[s];
    }
    gameServer->JoinRoom(_slotMachineModel->MachineServerName, minBet);
}

// A guest's customer id begins with "6": a guest picture, picked by the id's last digit.
void BaseMachineManager::ShowUserPicture() {
    const std::string cid = _sessionModel ? _sessionModel->CmsId() : "";
    // The conditional yields an optional of its own, and binding it to a const reference keeps it
    // alive until the method ends.
    const auto& address = _sessionModel ? _sessionModel->UserImageURL() : std::nullopt;
    if (address && !address->empty() && !cid.starts_with('6')) {
        StartRoutine(GetUserImage(*address));
        return;
    }
    // A player without a picture address comes here too, guest or not. The search runs from the
    // end and passes over anything but digits: "6120457" picks picture 7 and "612A" picks 2. An id
    // without digits leaves the picture as it is.
    const auto digit = std::find_if(cid.rbegin(), cid.rend(), [](char c) { return c >= '0' && c <= '9'; });
    if (digit == cid.rend()) return;
    const auto index = static_cast<std::size_t>(*digit - '0');
    if (!UserImage) return logWarning("The variable UserImage of BaseMachineManager has not been assigned");
    if (index < GuestImages.size() && GuestImages[index]) UserImage->Picture = GuestImages[index];
}

// The downloaded picture is scaled to the box it is shown in; a failed download keeps the picture.
Routine BaseMachineManager::GetUserImage(std::string address) {
    // The callback runs once the texture is there, long after this call has returned, so it holds
    // its own copy of the address and tests UserImage at that time.
    return DownloadSeatPicture(*this, _http, address, [this, address](const TextureRef& texture) {
        if (!UserImage)
            return logWarning("The variable UserImage of BaseMachineManager has not been assigned");
        SpriteRef picture = FitPicture(texture, UserImage->GetObject().Size);
        if (!picture) return logError("The player's picture could not be shown: " + address);
        UserImage->Picture = std::move(picture);
    });
}

// Cooldown counts in seconds. At 0 the bonus shows at once; at 30 it is hidden now and shown by a
// delayed call 30 seconds later; without bonus data it is hidden and nothing is scheduled.
void BaseMachineManager::TopBarBonus() {
    auto& bus = EventsManager::Instance();
    const auto& bonus = _promotionsModel ? _promotionsModel->StoreBonusData : std::nullopt;
    if (bonus && bonus->Cooldown == 0) {
        bus.Publish(EventsNames::TopBarShowBonus, true);
        return;
    }
    bus.Publish(EventsNames::TopBarShowBonus, false);
    if (bonus)
        DelayedCall(static_cast<float>(bonus->Cooldown),
                    [] { EventsManager::Instance().Publish(EventsNames::TopBarShowBonus, true); });
}

void BaseMachineManager::OnDestroy() {
    // The kept pointer is compared with the current connection before it is used, so a connection
    // that has since been replaced is neither touched nor told to leave a room.
    if (gameServer && BaseServerConnection::Instance() == gameServer) gameServer->LeaveRoom();
    BaseBehaviour::OnDestroy();
}

void BaseMachineManager::OnSeatTaken(const TakeSeatResponseModel& response) {
    TopBarBonus();
    if (!response.Player || !_sessionModel) return;
    const std::int32_t seat = response.Player->SeatID;
    if (SeatsBeyondMiniMachines(seat)) return;
    // Seat replies arrive for everyone in the room, and the session's id tells the player's own
    // from the rest. Only the own reply goes on to set userSeatID, mark the player seated and
    // unlock the bets.
    if (response.Player->ID != _sessionModel->ID) return ShowOnMiniMachine(*response.Player);
    userSeatID = seat;
    if (PlayerSpinManager) PlayerSpinManager->seatId = seat;
    _seated = true;
    if (BetManager) BetManager->UnlockButtons(true);
}

void BaseMachineManager::OnBonusGameResult(const BonusGameResultModel& result) {
    _lastSpinBonus = result;
}

// The volume is passed on as given, without MasterVolume, so effects on a voice-chat machine keep
// their full level while its music is lowered.
void BaseMachineManager::PlayEffect(const ClipRef& clip, float volume) {
    EventsManager::Instance().Publish("SoundManager/PlayAudio",
                                      AudioRequestPayload(volume, clip, AudioType::SoundFX));
}

void BaseMachineManager::PlayMusic(const ClipRef& clip, bool loop) {
    EventsManager::Instance().Publish("SoundManager/PlayAudio",
                                      AudioRequestPayload(MasterVolume, clip, AudioType::Music, loop));
}

void BaseMachineManager::DelayedCall(float seconds, std::function<void()> action) {
    StartRoutine(RunLater(seconds, std::move(action)));
}

// The action is taken by value because the coroutine outlives the DelayedCall that started it; a
// reference would dangle once the wait is over.
Routine BaseMachineManager::RunLater(float seconds, std::function<void()> action) {
    co_await Seconds{seconds};
    action();
}

}  // namespace Quimbel
