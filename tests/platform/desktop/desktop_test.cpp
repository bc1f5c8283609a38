/*
 * Feeds hand-made SDL events to the event reader and checks what reaches the game's Input and
 * which request comes back to the window's owner. Pointer, key and text events change Input and
 * return Request::None, while F11 and the quit event return a request. The last test checks that
 * OpenAddress turns down addresses that are not plain http or https ones, and logs a line for
 * each.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/desktop/desktop.h"
#include "platform/desktop/event_reader.h"
#include "platform/engine/base/log.h"

namespace Quimbel {
namespace {

using Kind = Input::PointerChange::Kind;
using Request = Sdl::EventReader::Request;

// SDL_Event is a union, so the member filled in must be the one that belongs to the type: motion
// for a move, button for a press or release. The default `which` of 0 is an ordinary mouse, as
// opposed to SDL_TOUCH_MOUSEID.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion = {.type = type, .which = which, .x = x, .y = y};
    } else {
        event.button = {.type = type, .which = which, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
    }
    return event;
}

// SDL gives finger positions as shares of the window from 0 to 1, not in points.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y};
    return event;
}

SDL_Event Key(SDL_Keycode key) {
    SDL_Event event{};
    event.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}};
    return event;
}

// The window is 640x360 points drawn into 1280x720 pixels, as on a high-density screen.
TEST(DesktopEvents, PointerComesInPixelsFromTheMouseOrTheFirstFinger) {
    Sdl::EventReader reader;
    Input input;
    // The mouse is multiplied by the scale, so (100, 50) becomes (200, 100). A finger is
    // multiplied by the output size, so (0.5, 0.25) becomes (640, 180).
    const glm::vec2 scale{2, 2}, output{1280, 720};
    SDL_Event wheel{};
    wheel.wheel = {.type = SDL_MOUSEWHEEL, .direction = SDL_MOUSEWHEEL_NORMAL, .preciseY = 1.5f};
    const SDL_Event events[] = {
        Mouse(SDL_MOUSEMOTION, 100, 50),
        Mouse(SDL_MOUSEBUTTONDOWN, 100, 50),
        Mouse(SDL_MOUSEBUTTONUP, 110, 60, SDL_TOUCH_MOUSEID),  // SDL's copy of a touch
        wheel,
        Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f),
        Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f),  // a second finger
        Finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f),
        Finger(SDL_FINGERUP, 7, 0.75f, 0.5f),
    };
    for (const SDL_Event& event : events) EXPECT_EQ(reader.Read(event, input, scale, output), Request::None);

    // Eight events leave five changes: the mouse copy of a touch and both events of finger 8 are
    // dropped, since finger 7 holds the pointer until it is lifted.
    const auto changes = input.TakeChanges();
    const struct {
        Kind What;
        glm::vec2 Position;
    } expected[] = {{Kind::Move, {200, 100}},
                    {Kind::Down, {200, 100}},
                    {Kind::Wheel, {200, 100}},
                    {Kind::Down, {640, 180}},
                    {Kind::Up, {960, 360}}};
    ASSERT_EQ(changes.size(), std::size(expected));
    for (std::size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].What, expected[i].What) << i;
        EXPECT_EQ(changes[i].Position, expected[i].Position) << i;
    }
    // A wheel event brings no position of its own here, so the change carries the mouse's last
    // one, and the precise amount keeps its fraction.
    EXPECT_EQ(changes[2].Wheel, glm::vec2(0, 1.5f));
}

TEST(DesktopEvents, KeysTextAndRequests) {
    Sdl::EventReader reader;
    Input input;
    SDL_Event text{};
    text.text.type = SDL_TEXTINPUT;
    // The letter takes two bytes in UTF-8, so this also shows that typed text is not handled byte
    // by byte.
    SDL_strlcpy(text.text.text, "é", sizeof text.text.text);
    SDL_Event quit{};
    quit.type = SDL_QUIT;

    EXPECT_EQ(reader.Read(Key(SDLK_ESCAPE), input, {1, 1}, {1, 1}), Request::None);
    EXPECT_EQ(reader.Read(Key(SDLK_KP_ENTER), input, {1, 1}, {1, 1}), Request::None);
    // The key press of a letter must add nothing to the typed text. Text comes from SDL_TEXTINPUT
    // alone, or Typed() below would hold more than the one letter.
    EXPECT_EQ(reader.Read(Key(SDLK_a), input, {1, 1}, {1, 1}), Request::None);
    EXPECT_EQ(reader.Read(text, input, {1, 1}, {1, 1}), Request::None);
    EXPECT_EQ(reader.Read(Key(SDLK_F11), input, {1, 1}, {1, 1}), Request::ToggleFullscreen);
    EXPECT_EQ(reader.Read(quit, input, {1, 1}, {1, 1}), Request::Quit);
    EXPECT_TRUE(input.WentDown(Quimbel::Key::Escape));
    EXPECT_TRUE(input.WentDown(Quimbel::Key::Enter));
    EXPECT_EQ(input.Typed(), "é");
}

// Besides other schemes, the list has a web address with one slash, one with no host, and ones
// with a space or a line break inside.
TEST(DesktopAddresses, OnlyPlainWebAddressesOpen) {
    std::vector<std::string> logged;
    const Log::Sink before =
        Log::SetSink([&](Log::Level, std::string_view line) { logged.emplace_back(line); });
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.invalid/",
                                "http:/x", "https://", "https://example.invalid/a b",
                                "http://example.invalid/\n--x", "", "mailto:someone@example.invalid"})
        EXPECT_FALSE(OpenAddress(address)) << address;
    // The sink writes to a local vector by reference, so the former one must be back before this
    // test ends.
    Log::SetSink(before);
    EXPECT_EQ(logged.size(), 9u);
}

}  // namespace
}  // namespace Quimbel
