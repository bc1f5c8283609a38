/*
 * Decides how a run signs in and switches the login screen between its buttons and its loading
 * view. Start binds the buttons and runs InitApp, which chooses the path, sets up sound, assets
 * and engine, and then makes the daily and privacy checks. The paths and the button handlers
 * record the login type in the session and publish an event; the login itself is done by the
 * listeners. ValidateBeforeLogin goes out at once when the privacy check passes, otherwise after
 * the player approves.
 */
#include "login/login_screen.h"

#include <fmt/format.h>
#include <ctime>

#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/bus/payloads.h"
#include "core/dialogs/system/privacy_dialog.h"
#include "core/models/session_model.h"
#include "core/prefs/player_prefs_helper.h"
#include "core/startup/addressables_helper.h"
#include "login/services/deep_link_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/time/clock.h"
#include "platform/services/device/platform_identity.h"
#include "server/connection/smart_fox_service.h"

namespace Quimbel {

namespace {

// The device's short date, as the daily counters have always been keyed.
std::string ShortDate() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Time().Now());
    std::tm local{};
    localtime_r(&now, &local);
    // The C calendar counts months from 0 and years from 1900, so tm_mon 0 becomes month 1 and
    // tm_year 100 becomes 2000. The text is compared with the stored one for equality, so another
    // format would make the same day look new and reset the spin counter.
    return fmt::format("{}/{}/{}", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
}

// An unset reference is skipped, so a scene may lack some of the view's parts.
void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// Must have run before Start, which uses these pointers without testing them.
void LoginScreen::Inject(Injector& injector) {
    BaseBehaviour::Inject(injector);
    m_EventsManager = &injector.Get<EventsManager>();
    _sessionModel = &injector.Get<SessionModel>();
    _deepLinkService = &injector.Get<Services::DeepLinkService>();
    m_SfsPushEvents = &injector.Get<SfsPushEvents>();
}

void LoginScreen::Start() {
    // The handlers are bound before InitApp, because ChoosePath may offer the buttons straight
    // away.
    if (GuestButton) GuestButton->OnClick.Add(*this, [this] { OnGuestLoginPressed(); });
    if (FacebookButton) FacebookButton->OnClick.Add(*this, [this] { OnFacebookLoginPressed(); });
    if (p_IosButton) p_IosButton->OnClick.Add(*this, [this] { OnAppleSignInPressed(); });
    InitApp();
}

void LoginScreen::InitApp() {
    _sessionModel->ForceLogin = true;
    // A starting value only: ChoosePath replaces it for a stored login, and on the path that
    // offers the buttons it stands until one is pressed.
    _sessionModel->SetCurrentLoginType(LoginType::Default);
    ChoosePath();
    m_EventsManager->Publish("SoundManager/PlayAudio",
                             AudioRequestPayload(0.1f, InitMusic, AudioType::Music, true, false, false));
    AddressablesHelper::Instance().InitLobbyAssets();
    Engine& engine = Engine::Current();
    engine.RunInBackground = true;
    engine.TargetFrameRate = 60;
    _deepLinkService->Initialize();
    CheckSpinCount();
    // Comes after ChoosePath because it reads the login type that was chosen there.
    CheckPrivacy();
    // From here on the game server's maintenance notice is heard, whatever screen is up.
    m_SfsPushEvents->SubscribeToPushEvents();
}

// The guest and Apple logins start at once; the social-network one waits for consent and its SDK.
void LoginScreen::ChoosePath() {
    // The order settles conflicts: with both stored flags set, the social network wins over Apple.
    // A web build takes this path whatever is stored.
    if (PlayerPrefsHelper::Get(PlayerPrefsKey::LoggedToFacebook, false) || Identity().IsWeb()) {
        // No login event is published on this path; what moves it on is ValidateBeforeLogin from
        // the privacy check.
        _sessionModel->SetCurrentLoginType(LoginType::Facebook);
        SetUpLoadingScreen();
    } else if (PlayerPrefsHelper::Get(PlayerPrefsKey::LoggedToApple, false)) {
        SetUpLoadingScreen();
        _sessionModel->SetCurrentLoginType(LoginType::Apple);
        m_EventsManager->Publish(NotificationNames::AppleLoginRequest, 0);
    } else if (PlayerPrefsHelper::Get(PlayerPrefsKey::FirstLogIn, true)) {
        // The flag reads as true when nothing is stored, so a fresh install gets the buttons. The
        // first successful login stores false, and later runs fall through to the guest login.
        SetUpLoginSequence();
    } else {
        SetUpLoadingScreen();
        _sessionModel->SetCurrentLoginType(LoginType::Guest);
        m_EventsManager->Publish(NotificationNames::GuestLoginStart, 0);
    }
}

// The loading view takes the buttons' place.
void LoginScreen::SetUpLoadingScreen() {
    SetActive(Particles, false);
    SetActive(p_LoginButtonsHolder, false);
    SetActive(LoadingScreen, true);
}

// Only an Apple sign-in sets the flag that starts the Apple path, so the choice leaves its button out.
void LoginScreen::SetUpLoginSequence() {
    SetActive(ExplodeParticles, false);
    SetActive(Particles, true);
    // ClickEffect switched the buttons off. Without this, a player brought back by a failed
    // sign-in would see buttons that do not respond.
    SetButtonsInteractable(true);
    SetActive(LoadingScreen, false);
    SetActive(p_LoginButtonsHolder, true);
    if (p_IosButton) p_IosButton->GetObject().SetActive(false);
}

void LoginScreen::turnParticlesOn() {
    SetActive(ExplodeParticles, true);
}

void LoginScreen::SetButtonsInteractable(bool interactable) {
    for (const Ref<Button>& button : {GuestButton, FacebookButton, p_IosButton}) {
        if (button) button->SetInteractable(interactable);
    }
}

void LoginScreen::ClickEffect() {
    // Done first, so a second tap cannot start another login beside the one just chosen.
    SetButtonsInteractable(false);
    m_EventsManager->Publish("SoundManager/PlayGenericClick", false);
    SetUpLoadingScreen();
}

void LoginScreen::OnGuestLoginPressed() {
    // Runs before the event: a listener that failed at once and brought the buttons back would
    // otherwise have them covered by the loading view.
    ClickEffect();
    _sessionModel->SetCurrentLoginType(LoginType::Guest);
    m_EventsManager->Publish(NotificationNames::GuestLoginStart, 0);
}

void LoginScreen::OnFacebookLoginPressed() {
    ClickEffect();
    _sessionModel->SetCurrentLoginType(LoginType::Facebook);
    m_EventsManager->Publish(NotificationNames::FacebookLoginStart, 0);
}

void LoginScreen::OnAppleSignInPressed() {
    ClickEffect();
    _sessionModel->SetCurrentLoginType(LoginType::Apple);
    m_EventsManager->Publish(NotificationNames::AppleLoginRequest, 0);
}

// Logout empties the date, so the welcome also greets the first start after it.
void LoginScreen::CheckSpinCount() {
    const std::string today = ShortDate();
    // A restart on the same day keeps the count: 40 spins stay 40, and no welcome is played. The
    // first start on another day stores the new date and begins again at 0.
    if (today == _sessionModel->SpinCounterDate()) return;
    _sessionModel->SetSpinCounterDate(today);
    _sessionModel->SetSpinCounter(0);
    m_EventsManager->Publish("SoundManager/PlayWelcome", true);
}

void LoginScreen::CheckPrivacy() {
    if (_sessionModel->IsPrivacyApproved() || _sessionModel->CurrentLoginType == LoginType::WebGL) {
        // Set before the event, so whoever validates the login finds the start-up finished.
        _sessionModel->InitDone = true;
        m_EventsManager->Publish(NotificationNames::ValidateBeforeLogin, 0);
        return;
    }
    // Until the player approves, InitDone stays unset and ValidateBeforeLogin is held back. The
    // callback goes through Weak because the dialog can outlast this screen.
    MakeDialog<PrivacyDialogData>(Weak(*this, [this] { ApprovePrivacy(); }))->Show();
}

void LoginScreen::ApprovePrivacy() {
    _sessionModel->SetIsPrivacyApproved(true);
    _sessionModel->InitDone = true;
    m_EventsManager->Publish(NotificationNames::ValidateBeforeLogin, 0);
}

}  // namespace Quimbel
