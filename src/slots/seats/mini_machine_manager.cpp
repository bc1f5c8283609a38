/*
 * Fills and clears the small machine of one seat and shows its player's nudges and messages.
 * Filling picks a default picture or starts a download, sets the name, plays the entry animation
 * and hands the seat to the spin manager, whose seat id the profile lookup reads later. Pictures,
 * nudge signs and bubbles end in routines, after the call that started them has returned.
 * MachineFilled separates a taken seat from an empty one. The scene's references may be unset, and
 * the steps that need them are then skipped.
 */
#include "slots/seats/mini_machine_manager.h"

#include <algorithm>
#include <vector>

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/bus/payloads.h"
#include "core/models/slot_machine_model.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/clock.h"
#include "platform/net/http/http_client.h"
#include "platform/services/system/system_bridge.h"
#include "slots/lines/line_manager.h"
#include "slots/reels/spin_manager.h"
#include "slots/seats/friend_profile_vo.h"
#include "slots/seats/seat_picture.h"

namespace Quimbel {
namespace {

// Counts code points, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are passed
// over, so a two-byte letter counts once. ShortName's limit would otherwise hit names in non-Latin
// scripts far sooner.
std::size_t Characters(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

// The first character of a word, whole even when it takes several bytes.
std::string FirstCharacter(const std::string& word) {
    if (word.empty()) return word;
    std::size_t end = 1;
    while (end < word.size() && (static_cast<unsigned char>(word[end]) & 0xc0) == 0x80) ++end;
    return word.substr(0, end);
}

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Trigger(const Ref<Animator>& animator, const std::string& name) {
    if (animator) animator->SetTrigger(name);
}

void ReportPicture(std::string_view trigger) {
    EventsManager::Instance().Publish(
        NotificationNames::SendAnalytics,
        AnalyticsVo(std::string(AnalyticsConsts::TrackAppsflyerEvent), std::string(trigger), ""));
}

}  // namespace

void MiniMachineManager::Inject(Injector& injector) {
    BaseBehaviour::Inject(injector);
    _slotMachineModel = injector.TryGet<SlotMachineModel>();
    _http = injector.TryGet<HttpClient>();
    _system = injector.TryGet<ISystemBridge>();
}

// "Alexander Benjamin Clark" has 24 characters and becomes "Alexander B. C.". A single long word
// comes back whole, since the first word is never cut.
std::string MiniMachineManager::ShortName(const std::string& fullName) {
    if (Characters(fullName) <= 16) return fullName;
    // Every blank splits, so blanks side by side and one at the end leave empty words, which stay.
    std::vector<std::string> words;
    for (std::size_t from = 0;;) {
        const std::size_t blank = fullName.find(' ', from);
        // For the last word `blank` is npos, and npos less `from` is still more than what remains,
        // so substr takes the rest of the name.
        words.push_back(fullName.substr(from, blank - from));
        if (blank == std::string::npos) break;
        from = blank + 1;
    }
    std::string shortened;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) shortened += ' ';
        // An empty word stays empty instead of turning into a lone ".", and blanks side by side
        // survive as they were.
        shortened += i == 0 || words[i].empty() ? words[i] : FirstCharacter(words[i]) + ".";
    }
    return shortened;
}

// A download needs both an address and a name; a player lacking either gets one of the two default
// pictures, picked by chance.
void MiniMachineManager::FillMiniMachine(const PlayerModel& Player) {
    const std::string fullName = Player.FullName.value_or("");
    if (!Player.ImageUrlSmall || Player.ImageUrlSmall->empty() || fullName.empty()) {
        SetPicture(Chance().Range(0, 2) == 0 ? MaleImage : FemaleImage);
    } else {
        // Stored before the routine starts, because GetUserImage compares its own address with
        // this one when the download ends.
        myUserImageUrl = *Player.ImageUrlSmall;
        StartRoutine(GetUserImage(myUserImageUrl));
    }
    if (UserName) UserName->SetText(fullName.empty() ? "Casino Guest" : ShortName(fullName));
    Trigger(anim, "ShowMachine");
    if (spinManager) spinManager->seatId = Player.SeatID;
    UserId = Player.ID;
    SetShown(MuteOnImage, true);
    MachineFilled = true;
}

// Carries over picture, seat, name and id, which are the four fields the full form reads; the rest
// of the local record keeps its defaults.
void MiniMachineManager::FillMiniMachine(const GameServer::Models::ShortUserModel& Player,
                                         std::int32_t index) {
    PlayerModel player;
    player.ImageUrlSmall = Player.PictureUrl;
    player.SeatID = index;
    player.FullName = Player.FullName;
    player.ID = Player.SfsId;
    FillMiniMachine(player);
}

// Name, UserId and the spin manager's seat id keep their last values here, so ask MachineFilled,
// not them, whether somebody sits at the machine.
void MiniMachineManager::ClearMachine() {
    if (spinManager && spinManager->lineManager) spinManager->lineManager->stop();
    Trigger(anim, "ClearMachine");
    SetPicture(UserDefaultImage);
    for (const auto& mark : {MuteOnImage, MuteOffImage, SelfMuteImage}) SetShown(mark, false);
    MachineFilled = false;
    SetShown(FreeSpinsBackground, false);
    SetShown(NormalBackground, true);
}

void MiniMachineManager::SetPicture(SpriteRef picture) {
    if (UserImage) UserImage->Picture = std::move(picture);
}

// Every picture is scaled against the box it is shown in, not against the picture it replaces, so a
// second picture fits as well as the first.
Routine MiniMachineManager::GetUserImage(std::string address) {
    // The routine and its callback hold their own copy of the address, so a slow download can
    // still be told from a later one after myUserImageUrl has changed. An undecodable picture is
    // reported and leaves the shown one in place.
    return DownloadSeatPicture(*this, _http, address, [this, address](const TextureRef& texture) {
        if (address != myUserImageUrl) return;  // a newer player's picture is on its way
        if (!texture || !UserImage) return ReportPicture(AnalyticsConsts::ErrorGetUserImage);
        SpriteRef picture = FitPicture(texture, UserImage->GetObject().Size);
        if (!picture) return ReportPicture(AnalyticsConsts::ErrorGetUserImageSize);
        SetPicture(std::move(picture));
    });
}

void MiniMachineManager::ShowFriendProfile() {
    if (!MachineFilled || !_slotMachineModel || !spinManager) return;
    // The model is asked for one less than the spin manager's seat id: seat id 3 is looked up as
    // 2.
    const PlayerModel* player = _slotMachineModel->GetPlayerBySeatID(spinManager->seatId - 1);
    if (!player) return;
    FriendProfileVO profile;
    profile.XP = player->Experience;
    profile.FullName = player->FullName.value_or("");
    // The profile takes the full name, not the shortened one, with each word on a line of its own.
    std::replace(profile.FullName.begin(), profile.FullName.end(), ' ', '\n');
    if (profile.FullName.empty()) profile.FullName = "Guest";
    profile.Balance = player->AvailableMoney;
    profile.CmsID = player->Name.value_or("");
    profile.ProfilePic = UserImage ? UserImage->Picture : nullptr;
    profile.IsMuted = IsMuted;
    profile.SeatID = player->SeatID;
    EventsManager::Instance().Publish(profile);
}

void MiniMachineManager::ShowNudge() {
    EventsManager::Instance().Publish("SoundManager/PlayAudio",
                                      AudioRequestPayload(1, NudgeSound, AudioType::SoundFX));
    if (_system) _system->Vibrate();
    SetShown(NudgeSign, true);
    StartRoutine(HideNudge());
}

// Every nudge schedules its own hide.
Routine MiniMachineManager::HideNudge() {
    co_await Seconds{2};
    SetShown(NudgeSign, false);
}

// With no EmojiOf set the bubble still opens, but its label is emptied.
void MiniMachineManager::ShowFriendMessageBubble(const GameServer::Response::MessageResponse& response) {
    if (!friendMessageBubble) return;
    friendMessageBubble->SetActive(true);
    if (friendMessageContent) {
        friendMessageContent->SetText(EmojiOf ? EmojiOf(response.Message.value_or("")) : "");
        // HideBubble leaves the label at alpha 0, so without this line a second message would open
        // a bubble with nothing visible in it.
        friendMessageContent->GetObject().Alpha = 1;
    }
    StartRoutine(HideBubble());
}

Routine MiniMachineManager::HideBubble() {
    co_await Seconds{3};
    if (friendMessageContent) friendMessageContent->GetObject().Alpha = 0;
    SetShown(friendMessageBubble, false);
}

}  // namespace Quimbel
