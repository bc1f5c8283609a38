/*
 * Hands over the queued pointer changes and clears the per-frame input, while _held lasts across
 * frames.
 */
#include "platform/engine/input/input.h"

#include <utility>

namespace Quimbel {

std::vector<Input::PointerChange> Input::TakeChanges() {
    // A press and release in one batch leave _held false but _wentDown true.
    for (const auto& change : _changes) {
        if (change.What == PointerChange::Kind::Down) _held = _wentDown = true;
        if (change.What == PointerChange::Kind::Up) _held = false;
    }
    return std::exchange(_changes, {});
}

void Input::EndFrame() {
    _keysDown.clear();
    _wentDown = false;
    _typed.clear();
}

}  // namespace Quimbel
