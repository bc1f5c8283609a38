/*
 * Turns SDL events into pointer changes, key presses and typed text for the engine's input, one
 * event per call, and returns a request only for what the caller has to carry out: quitting or
 * switching fullscreen. Mouse and touch feed one shared pointer, whose last position is kept
 * between calls. Events must come in SDL's order, since a finger's moves and lift count only once
 * its touch has been taken as the pointer.
 */
#include "platform/desktop/event_reader.h"

#include <string>

namespace Quimbel::Sdl {
namespace {

using Kind = Input::PointerChange::Kind;

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_TAB: return Key::Tab;
        case SDLK_SPACE: return Key::Space;
        case SDLK_F11: return Key::F11;
        default: return std::nullopt;
    }
}

}  // namespace

void EventReader::Pointer(Input& input, Kind kind, glm::vec2 position) {
    _pointer = position;
    input.Queue({kind, position});
}

EventReader::Request EventReader::ReadKey(const SDL_KeyboardEvent& event, Input& input) {
    const auto key = KeyOf(event.keysym.sym);
    if (!key) return Request::None;
    input.KeyDown(*key);
    // The input gets repeats too, but only the first press of F11 asks for the switch; holding the
    // key would otherwise flip the window back and forth.
    return *key == Key::F11 && !event.repeat ? Request::ToggleFullscreen : Request::None;
}

EventReader::Request EventReader::Read(const SDL_Event& event, Input& input, glm::vec2 pointsToPixels,
                                       glm::vec2 outputSize) {
    switch (event.type) {
        case SDL_QUIT: return Request::Quit;
        case SDL_KEYDOWN: return ReadKey(event.key, input);
        case SDL_TEXTINPUT: input.Type(event.text.text); break;
        // Touches come as finger events; SDL's copies of them as mouse events are left out.
        case SDL_MOUSEMOTION:
            // Mouse positions come in window points: at a ratio of 2, (100, 50) becomes pixel
            // (200, 100).
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Pointer(input, Kind::Move, glm::vec2(event.motion.x, event.motion.y) * pointsToPixels);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                Pointer(input, event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up,
                        glm::vec2(event.button.x, event.button.y) * pointsToPixels);
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                // The wheel acts where the pointer was last seen, which is (-1, -1) until a first
                // pointer event.
                input.Queue(
                    {Kind::Wheel, _pointer, glm::vec2(event.wheel.preciseX, event.wheel.preciseY) * flip});
            }
            break;
        case SDL_FINGERDOWN:
            // Further fingers are ignored while one is the pointer.
            if (_finger) break;
            _finger = event.tfinger.fingerId;
            // Finger positions are fractions of the window: (0.5, 0.25) on a 1920 by 1080 output
            // is pixel (960, 270).
            Pointer(input, Kind::Down, glm::vec2(event.tfinger.x, event.tfinger.y) * outputSize);
            break;
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (!_finger || *_finger != event.tfinger.fingerId) break;
            // Frees the place for the next finger that comes down; one already resting on the
            // screen does not take over.
            if (event.type == SDL_FINGERUP) _finger.reset();
            Pointer(input, event.type == SDL_FINGERUP ? Kind::Up : Kind::Move,
                    glm::vec2(event.tfinger.x, event.tfinger.y) * outputSize);
            break;
        default: break;
    }
    return Request::None;
}

}  // namespace Quimbel::Sdl
