/*
 * Drives the lobby's top bar by switching prepared objects on and off, and turns its button
 * presses into events, dialogs or browser pages. Awake takes the starting look from the session
 * and screen models, and bus events then bring later changes of mute state, bonus and menu. Menu
 * opening and closing all run through toggleSettingsWindow, which refreshes the entries on the
 * way. The bonus flag is shared by SetBonusButton, which sets it, and the SwitchStoreButton
 * routine, which polls it between flips of the store button.
 */
#include "lobby/top_bar/lobby_top_bar.h"

#include <fmt/format.h>

#include "core/bus/events_names.h"
#include "core/bus/notification_names.h"
#include "core/config/app_config.h"
#include "core/dialogs/coin_store_dialog_data.h"
#include "core/dialogs/generic_dialog.h"
#include "core/dialogs/offers/reward_dialog_data.h"
#include "core/dialogs/system/support_address.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "core/pictures/image_loader.h"
#include "core/sound/sound_manager.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/routines/routine.h"
#include "platform/services/social/social_sdk.h"
#include "platform/services/system/system_bridge.h"

namespace Quimbel {
namespace {

// Parts that the builder left unset are skipped, so callers need no checks of their own.
void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Services are looked up with TryGet and may be absent, so each use of these four pointers has its
// own null check; new code here needs one too.
void LobbyTopBar::Inject(Injector& injector) {
    BaseBehaviour::Inject(injector);
    _session = injector.TryGet<SessionModel>();
    _screens = injector.TryGet<ScreensAndDialogsModel>();
    _system = injector.TryGet<ISystemBridge>();
    _social = injector.TryGet<ISocialSdk>();
}

void LobbyTopBar::Awake() {
    // The mute events report only changes, so the first look has to come from the stored volumes;
    // a volume of exactly 0 counts as muted.
    if (_session) {
        Show(EffectsMuted, _session->EffectsVolume() == 0);
        Show(MusicMuted, _session->MusicVolume() == 0);
    }
    SetTopBar(_screens && _screens->IsInMachine);
    subscribeToEvent<bool>([this](bool show) { SetBonusButton(show); }, EventsNames::TopBarShowBonus);
    subscribeToEvent<bool>([this](bool muted) { Show(MusicMuted, muted); }, EventsNames::MusicMuteStatus);
    subscribeToEvent<bool>([this](bool muted) { Show(EffectsMuted, muted); }, EventsNames::EffectsMuteStatus);
    subscribeToEvent<bool>([this](bool) { CloseSettings(); }, EventsNames::CloseSettings);
}

// The profile frame and the home button exclude each other: a machine or the gem club shows the
// way home, the lobby itself shows the profile. The picture is filled in only when its frame is
// visible.
void LobbyTopBar::SetTopBar(bool inMachine) {
    const bool home = inMachine || (_screens && _screens->IsInGemClub);
    Show(ProfileFrame, !home);
    Show(HomeButton, home);
    if (!home) SetUserImage();
}

// A guest's picture is chosen by the last digit of the customer id; an id without one takes the first.
void LobbyTopBar::SetUserImage() {
    if (!_session || !ProfileImage) return;
    const auto& address = _session->UserImageURL();
    const LoginType type = _session->CurrentLoginType;
    // Guest and Apple logins take a bundled picture even if the session holds an address for them.
    if (address && !address->empty() && type != LoginType::Guest && type != LoginType::Apple) {
        ImageLoader::Instance().LoadImage(*address, ProfileImage);
        _session->SetUserImage(ProfileImage->Picture);
        return;
    }
    if (GuestImages.empty()) return;
    const std::string id = _session->CmsId();
    const auto digit = id.find_last_of("0123456789");
    const std::size_t index = digit == std::string::npos ? 0 : static_cast<std::size_t>(id[digit] - '0');
    // The index is held to the last picture when there are fewer than ten: with an id ending in 7
    // and five pictures, min(7, 4) gives index 4. The empty list has already returned, so size() -
    // 1 cannot wrap around.
    ProfileImage->Picture = GuestImages[std::min(index, GuestImages.size() - 1)];
    _session->SetUserImage(ProfileImage->Picture);
}

void LobbyTopBar::Click() {
    EventsManager::Instance().Publish<bool>(SoundManager::PlayGenericClick, true);
}

// The only place that changes _isSettingsOpen, so the flag, the bubble, the tint and the published
// event stay in step. It flips whatever state it finds; callers that want the menu closed go
// through CloseSettings.
void LobbyTopBar::toggleSettingsWindow() {
    _isSettingsOpen = !_isSettingsOpen;
    const bool inMachine = _screens && _screens->IsInMachine;
    const bool inClub = _screens && _screens->IsInGemClub;
    // LoginEntry is the highest of the three indexes used below, so this one test covers them all;
    // a shorter menu is left as built.
    if (MenuItems.size() > LoginEntry) {
        Show(MenuItems[PaytableEntry], inMachine && !inClub);
        // A missing social service counts as logged out, which shows the login entry.
        const bool loggedIn = _social && _social->IsLoggedIn();
        log(std::string("Is logged into Facebook = ") + (loggedIn ? "True" : "False"));
        Show(MenuItems[LogoutEntry], loggedIn);
        Show(MenuItems[LoginEntry], !loggedIn);
    }
    Show(settingsBubble, _isSettingsOpen);
    Show(settingsTint, _isSettingsOpen);
    EventsManager::Instance().Publish<bool>(NotificationNames::SettingsToggle, _isSettingsOpen);
}

void LobbyTopBar::OnSettingsButtonClick() {
    Click();
    toggleSettingsWindow();
}

void LobbyTopBar::OnTintClick() {
    CloseSettings();
}

void LobbyTopBar::CloseSettings() {
    // Without this check, closing a menu that is already closed would open it. Both the
    // CloseSettings event and the menu entries may ask at any time.
    if (_isSettingsOpen) toggleSettingsWindow();
}

void LobbyTopBar::OnMusicClick() {
    Click();
    // Sends the toggle value in place of a volume. The struck-through icon is not touched here; it
    // follows when MusicMuteStatus comes back over the bus.
    EventsManager::Instance().Publish<float>(SoundManager::ChangeVolumeMusicEvent, SoundManager::ToggleAudio);
}

void LobbyTopBar::OnSoundsClick() {
    Click();
    EventsManager::Instance().Publish<float>(SoundManager::ChangeVolumeEffectEvent,
                                             SoundManager::ToggleAudio);
}

void LobbyTopBar::OnStoreClick() {
    Click();
    MakeDialog<CoinStoreDialogData>()->Show();
}

void LobbyTopBar::OnLobbyClick() {
    // The club flag is cleared before GoToScreen goes out, so a listener that reads the model no
    // longer finds the player in the club.
    if (_screens) _screens->IsInGemClub = false;
    Click();
    EventsManager::Instance().Publish(NotificationNames::GoToScreen, eScreenType::Lobby);
}

// The menu stays open behind the browser.
void LobbyTopBar::OnSupportClick() {
    if (_system && _session) _system->OpenAddress(SupportAddress(*_session));
}

void LobbyTopBar::OnPrivacyClick() {
    if (_system) _system->OpenAddress(AppConfig::PrivacyPolicyUrl);
}

void LobbyTopBar::OnPaytableClick() {
    // Calling an empty std::function throws, and this one stays empty until a machine fills it.
    if (ShowPaytable) ShowPaytable();
    CloseSettings();
}

// Logging in starts with the same LogoutStart notification as a confirmed logout, but without
// asking first.
void LobbyTopBar::OnFacebookLoginClick() {
    CloseSettings();
    EventsManager::Instance().Publish<bool>(SoundManager::StopLobbySound, true);
    EventsManager::Instance().Publish(NotificationNames::LogoutStart, 0);
}

void LobbyTopBar::OnFacebookLogoutClick() {
    CloseSettings();
    MakeDialog<GenericDialogData>("LOGOUT?", "You won't be able\r\nto receive & share gifts with friends\r\n",
                                  "CANCEL", nullptr, "LOGOUT",
                                  [] {
                                      // Runs only when the player confirms, possibly much later.
                                      // It captures nothing, so it does not depend on this bar
                                      // still existing.
                                      EventsManager::Instance().Publish(NotificationNames::LogoutStart, 0);
                                      EventsManager::Instance().Publish<bool>(SoundManager::StopLobbySound,
                                                                              true);
                                  })
        ->Show();
}

void LobbyTopBar::OnUserPicClick() {
    if (!_session) return;
    MakeDialog<PlayerProfileDialogData>(_session->Username.value_or(""),
                                        _session->UserImageURL().value_or(""),
                                        ProfileImage ? ProfileImage->Picture : nullptr)
        ->Show();
}

// Repeating true while the bonus is already on changes nothing. False only clears the flag; the
// running routine notices at its next wake-up and puts the store face back itself.
void LobbyTopBar::SetBonusButton(bool show) {
    if (show && bonusAvilable) return;
    // The routine is started only on an active object. A request that arrives while the bar is
    // inactive is not remembered: the flag ends up false and the bonus has to be announced again.
    if (show && GetObject().ActiveInHierarchy()) {
        bonusAvilable = true;
        // If the bonus goes off and on again within one wait, the old loop is still alive and
        // simply carries on. A second loop beside it would flip the button twice as often.
        if (!_switcherRunning) StartRoutine(SwitchStoreButton());
        return;
    }
    bonusAvilable = false;
}

Routine LobbyTopBar::SwitchStoreButton() {
    _switcherRunning = true;
    // The face changes every 4 seconds: bonus at 0 s, store at 4 s, bonus at 8 s. If the bonus
    // ends at 9 s, the loop leaves at 12 s and the block below flips back to the store.
    while (bonusAvilable) {
        if (StoreButtonAnimator) StoreButtonAnimator->SetTrigger("switch");
        showingBonusButton = !showingBonusButton;
        co_await Seconds{4};
    }
    if (showingBonusButton) {
        if (StoreButtonAnimator) StoreButtonAnimator->SetTrigger("switch");
        showingBonusButton = false;
    }
    _switcherRunning = false;
}

}  // namespace Quimbel
