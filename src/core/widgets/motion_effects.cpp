/*
 * Moves and turns objects by the time each frame took, so speed does not hang on the frame rate.
 * The coin and the three-axis turn save their resting pose in Start and work out later poses from
 * it, while the two plain turns change Rotation in place.
 */
#include "core/widgets/motion_effects.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/objects/object.h"
#include "platform/engine/objects/placement.h"
#include "platform/engine/time/clock.h"

namespace Quimbel {

void CoinAnimator::Start() {
    _start = GetObject().Position;
}

void CoinAnimator::Update() {
    Object& coin = GetObject();
    _time += Time().DeltaTime();
    if (targetPostion) {
        // Worked out anew each frame, so the coin follows a target that moves during the flight.
        const glm::vec2 target = PositionFor(coin, PivotOnScreen(*targetPostion));
        coin.Position = _start + (target - _start) * std::min(_time, 1.0f);
    }
    // One second of flight, then one at rest on the target. The time is zeroed before hiding, so
    // the next showing gets a full flight.
    if (_time <= 2) return;
    _time = 0;
    coin.Position = _start;
    coin.SetActive(false);
}

// Degrees grow clockwise on this screen, so a counter-clockwise turn takes them away.
void AmbientRotation::Update() {
    GetObject().Rotation -= Speed * Time().DeltaTime();
}

void RotateDownloadIcon::Update() {
    GetObject().Rotation -= RotationSpeed * Time().DeltaTime();
}

void Rotate_the_object::Start() {
    _scale = GetObject().Scale;
    _rotation = GetObject().Rotation;
}

void Rotate_the_object::Update() {
    _angles += glm::vec3(Rotation_X, Rotation_Y, Rotation_Z) * Time().DeltaTime();
    Object& object = GetObject();
    // Seen flat, a turn shrinks a side by its cosine: 60 degrees halve it, and past 90 degrees the
    // scale is negative, which mirrors the picture.
    object.Scale = _scale * glm::vec2(std::cos(glm::radians(_angles.y)), std::cos(glm::radians(_angles.x)));
    object.Rotation = _rotation - _angles.z;
}

}  // namespace Quimbel
