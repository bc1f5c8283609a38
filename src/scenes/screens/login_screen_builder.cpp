#include "login/login_screen.h"
#include "platform/engine/anim/particles.h"
#include "platform/engine/engine.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/svg.h"
#include "scenes/screens/startup_scene.h"

namespace Quimbel {
namespace {

// A login button with its mark at the left; the mark sits inside the button's rim.
Button& LoginButton(Object& holder, const std::string& name, const std::string& text, const std::string& mark,
                    kit::ButtonColor color, float x) {
    Button& button = kit::MakeButton(holder, name, {text, {{x, 0}, {350, 72}}, color, 26});
    kit::Symbol(button.GetObject(), "Mark", mark, {{-128, -2}, {44, 44}}).GetObject().InputEnabled = false;
    if (Object* label = button.GetObject().Find("Label")) {
        label->Position.x = 22;
        label->Size.x = 250;
    }
    return button;
}

void BuildParticles(Object& screen, LoginScreen& login) {
    Particles& drift = kit::Burst(screen, "Particles", {{0, -40}, {900, 420}}, false);
    // A slow, endless twinkle over the whole screen, falling gently.
    drift.Count = 6;
    drift.Rate = 5;
    drift.Duration = 1e9f;
    drift.Lifetime = 3.2f;
    drift.Speed = 40;
    drift.Spread = 180;
    drift.Gravity = 15;
    drift.FromWholeRect = true;
    login.Particles = drift.GetObject();
    Particles& explode = kit::Burst(screen, "ExplodeParticles", {{0, -60}, {200, 200}}, true);
    explode.GetObject().SetActive(false);
    login.ExplodeParticles = explode.GetObject();
}

// While a login is under way: a turning ring and a word, where the buttons were.
Object& BuildLoadingView(Object& screen) {
    Object& view = kit::Node(screen, "LoadingScreen", {{0, 118}, {460, 72}});
    kit::Spinner(view, "Spinner", {{-130, 0}, {56, 56}});
    kit::Text(view, "Caption", "SIGNING IN", kit::Heading(30), {{30, 0}, {260, 44}});
    view.SetActive(false);
    return view;
}

}  // namespace

// The choice sits between the logo and the download bar of the start-up screen, which stays.
void BuildLoginScreen(Object& root) {
    Object& screen = kit::FullScreen(root, "LoginScreen");
    auto& login = screen.Add<LoginScreen>();
    BuildParticles(screen, login);
    Object& holder = kit::Node(screen, "LoginButtons", {{0, 118}, {740, 76}});
    login.GuestButton =
        LoginButton(holder, "GuestButton", "PLAY AS GUEST", "🎮", kit::ButtonColor::Green, -185);
    login.FacebookButton =
        LoginButton(holder, "FacebookButton", "FACEBOOK LOGIN", "👥", kit::ButtonColor::Blue, 185);
    login.p_IosButton = LoginButton(holder, "AppleButton", "APPLE SIGN IN", "🍎", kit::ButtonColor::Purple, 0);
    login.p_LoginButtonsHolder = holder;
    login.LoadingScreen = BuildLoadingView(screen);
    login.InitMusic = Engine::Current().Audio().Load("InitMusic");
}

}  // namespace Quimbel
