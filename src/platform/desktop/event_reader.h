#pragma once

#include <SDL.h>

#include <glm/glm.hpp>
#include <optional>

#include "platform/engine/input/input.h"

namespace Quimbel::Sdl {

// Hands SDL's events to the engine's input. Positions are in pixels of the drawing output, which on
// a high-density screen has more pixels than the window has points.
class EventReader {
public:
    enum class Request { None, Quit, ToggleFullscreen };

    // `pointsToPixels` is the drawing output's size over the window's.
    Request Read(const SDL_Event& event, Input& input, glm::vec2 pointsToPixels, glm::vec2 outputSize);

private:
    void Pointer(Input& input, Input::PointerChange::Kind kind, glm::vec2 position);
    Request ReadKey(const SDL_KeyboardEvent& event, Input& input);

    std::optional<SDL_FingerID> _finger;  // the one finger that acts as the pointer
    glm::vec2 _pointer{-1, -1};
};

}  // namespace Quimbel::Sdl
