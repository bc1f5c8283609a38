#pragma once

#include <functional>
#include <vector>

#include "core/base/base_behaviour.h"
#include "platform/engine/anim/animator.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/draw/label.h"

namespace Quimbel {

class ISocialSdk;
class ISystemBridge;
class SessionModel;
struct ScreensAndDialogsModel;

// The bar over the lobby, the machines and the club: the settings menu, the profile picture or the
// home button, and the store button that alternates with its bonus face while the store's bonus is
// ready.
class LobbyTopBar final : public BaseBehaviour {
public:
    static constexpr std::size_t PaytableEntry = 1, LogoutEntry = 5, LoginEntry = 6;

    bool _isSettingsOpen = false;
    bool bonusAvilable = false;
    bool showingBonusButton = false;

    // Set by the builder.
    Ref<Animator> StoreButtonAnimator;  // "switch" flips between the store and the bonus face
    std::vector<Ref<Object>> MenuItems;
    Ref<Object> MusicMuted, EffectsMuted;  // the struck-through look of a silent switch
    Ref<Object> settingsBubble, settingsTint;
    Ref<Object> ProfileFrame, HomeButton;
    Ref<Image> ProfileImage;
    std::vector<SpriteRef> GuestImages;  // one per decimal digit
    // A machine puts its paytable here.
    std::function<void()> ShowPaytable;

    void OnSettingsButtonClick();
    void OnTintClick();
    void OnMusicClick();
    void OnSoundsClick();
    void OnStoreClick();
    void OnLobbyClick();
    void OnSupportClick();
    void OnPrivacyClick();
    void OnPaytableClick();
    void OnFacebookLoginClick();
    void OnFacebookLogoutClick();
    void OnUserPicClick();

    void SetBonusButton(bool show);
    void CloseSettings();

protected:
    void Inject(Injector& injector) override;
    // Listens from the moment it is made: the lobby's start already tells it about the bonus.
    void Awake() override;

private:
    void SetTopBar(bool inMachine);
    void SetUserImage();
    void toggleSettingsWindow();
    void Click();
    Routine SwitchStoreButton();

    SessionModel* _session = nullptr;
    ScreensAndDialogsModel* _screens = nullptr;
    ISystemBridge* _system = nullptr;
    ISocialSdk* _social = nullptr;
    bool _switcherRunning = false;
};

}  // namespace Quimbel
