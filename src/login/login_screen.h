#pragma once

#include "core/base/base_behaviour.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/base/ref.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/button.h"

namespace Quimbel {

class EventsManager;
class SessionModel;
class SfsPushEvents;
namespace Services {
class DeepLinkService;
}

// The first screen of every run and the one logout returns to. At its start it decides from the
// stored login flags how this run signs in: automatically as a returning guest or Apple user, through
// the social network for one who signed in that way, or by offering the login buttons.
class LoginScreen final : public BaseBehaviour {
public:
    Ref<Button> GuestButton;
    Ref<Button> FacebookButton;
    Ref<Button> p_IosButton;
    Ref<Object> p_LoginButtonsHolder;
    ClipRef InitMusic;
    Ref<Object> ExplodeParticles;
    Ref<Object> Particles;
    Ref<Object> LoadingScreen;

    void OnGuestLoginPressed();
    void OnFacebookLoginPressed();
    void OnAppleSignInPressed();
    // Offers the login buttons; also what a closed sign-in error brings back.
    void SetUpLoginSequence();
    void turnParticlesOn();

protected:
    void Inject(Injector& injector) override;
    void Start() override;

private:
    void InitApp();
    void ChoosePath();
    void SetUpLoadingScreen();
    void ClickEffect();
    void CheckSpinCount();
    void CheckPrivacy();
    void ApprovePrivacy();
    void SetButtonsInteractable(bool interactable);

    EventsManager* m_EventsManager = nullptr;
    SessionModel* _sessionModel = nullptr;
    Services::DeepLinkService* _deepLinkService = nullptr;
    SfsPushEvents* m_SfsPushEvents = nullptr;
};

}  // namespace Quimbel
