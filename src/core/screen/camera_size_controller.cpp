/*
 * Derives a camera size and a background scale from the screen's proportion, and moves the camera
 * between its base view and an event's target. Awake leaves both factors in app-wide storage,
 * where the static getters and BackgroundController read them, so it must run before a
 * background's Start for the measured scale to apply. OnFreeSpin only records a move; Update
 * carries it out.
 */
#include "core/screen/camera_size_controller.h"

#include <algorithm>

#include "platform/engine/base/app_local.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/clock.h"
#include "platform/engine/world/screen.h"

namespace Quimbel {
namespace {

// Until a controller has measured the screen, the factors are those of the 16:9 design.
struct Factors {
    float Scale = 5;
    float Background = 1;
};

}  // namespace

float CameraSizeController::ScaleFactor() {
    return AppLocal<Factors>().Scale;
}

float CameraSizeController::BackgroungScaleFactor() {
    return AppLocal<Factors>().Background;
}

void CameraSizeController::Awake() {
    subscribeToEvent(&CameraSizeController::OnFreeSpin);
    // Both factors grow with the distance from 16:9, whichever way the screen differs.
    const glm::ivec2 screen = Screen::Size();
    // A 2400 x 1080 screen gives 2.2222 / 1.7778 = 1.25, so size 6.25 and background 1.25. At 4:3,
    // x is 0.75, giving about 6.67 and 1.33.
    const float x = static_cast<float>(screen.x) / static_cast<float>(screen.y) / 1.7777778f;
    Factors& factors = AppLocal<Factors>();
    if (x < 1) {
        factors.Scale = 5 / x;
        factors.Background = 1 / x;
    } else {
        factors.Scale = 5 / (1 / x);
        factors.Background = x;
    }
    _camera = Camera::Of(GetObject());
    // The factors are already stored, so backgrounds get their scale even without a camera.
    if (!_camera) return;
    _camera->OrthographicSize = factors.Scale;
    _baseSize = _camera->OrthographicSize;
    _basePosition = _camera->Position;
}

void CameraSizeController::OnFreeSpin(const FreeSpinPayload& payload) {
    _delta = 0;
    _targetSize = payload.Size;
    _targetPosition = payload.Position;
    // True moves from the base view to the payload's; false starts at the payload's view and
    // returns to the base.
    _freeSpin = payload.InOut;
    _animating = true;
}

void CameraSizeController::Update() {
    if (!_animating || !_camera) return;
    _delta += Time().DeltaTime() * static_cast<float>(Speed);
    const float t = std::clamp(_delta, 0.0f, 1.0f);
    const float fromSize = _freeSpin ? _baseSize : _targetSize;
    const float toSize = _freeSpin ? _targetSize : _baseSize;
    const glm::vec2 from = _freeSpin ? _basePosition : _targetPosition;
    const glm::vec2 to = _freeSpin ? _targetPosition : _basePosition;
    if (t >= 1) {
        // Exactly at the end, so that the zoom surely ends.
        _camera->OrthographicSize = toSize;
        _camera->Position = to;
        _animating = false;
        return;
    }
    _camera->OrthographicSize = fromSize + (toSize - fromSize) * t;
    _camera->Position = from + (to - from) * t;
}

void BackgroundController::Start() {
    const float scale = CameraSizeController::BackgroungScaleFactor();
    GetObject().Scale = {scale, scale};
}

}  // namespace Quimbel
