/*
 * Fits machine art to the screen by rewriting the object's scale from the screen's shape, the
 * camera's half-height or the screen's width. The backdrop scalers share BackgroundScale, and a
 * flag in each scaler guards against a second enable.
 */
#include "slots/machine/scalers.h"

#include <algorithm>
#include <utility>

#include "platform/engine/objects/object.h"
#include "platform/engine/world/camera.h"
#include "platform/engine/world/screen.h"

namespace Quimbel {
namespace {

constexpr float SixteenNinths = 1.7777778f;

glm::vec2 ScreenPixels() {
    return glm::vec2(Screen::Size());
}

float HalfHeight() {
    const Camera* camera = Camera::Main();
    return camera ? camera->OrthographicSize : 5.0f;
}

}  // namespace

glm::vec2 BackgroundScale(glm::vec2 editorScale, float aspect, float orthographicSize) {
    // On a 4:3 screen with half-height 5, x is multiplied by 0.75 and y by 1; half-height 10
    // doubles both.
    return {editorScale.x * (orthographicSize / 5.0f * aspect / SixteenNinths),
            orthographicSize / 5.0f * editorScale.y};
}

void backgroundScaler::OnEnable() {
    if (_read) return;
    const glm::vec2 pixels = ScreenPixels();
    AspectRatio = pixels.y > 0 ? pixels.x / pixels.y : SixteenNinths;
    // The art's own scale is kept before Apply overwrites it. Reading it again later would
    // compound the factor.
    EditorScaleX = GetObject().Scale.x;
    EditorScaleY = GetObject().Scale.y;
    _read = true;
    Apply();
}

void backgroundScaler::LateUpdate() {
    if (_read) Apply();
}

void backgroundScaler::Apply() {
    if (!_camera) _camera = Camera::Main();
    const float half = _camera ? _camera->OrthographicSize : 5.0f;
    GetObject().Scale = BackgroundScale({EditorScaleX, EditorScaleY}, AspectRatio, half);
}

void objectScaler::Awake() {
    _width = ScreenPixels().x;
}

void objectScaler::OnEnable() {
    // exchange returns the old flag, so only the first enable gets past.
    if (std::exchange(_done, true)) return;
    // Replaces the scale outright: a width of 1280 gives about 0.667.
    GetObject().Scale = glm::vec2(_width / 1920.0f);
}

void DadarevozeDurazBonusLevelScaler::OnEnable() {
    if (std::exchange(_done, true)) return;
    const glm::vec2 pixels = ScreenPixels();
    const float aspect = pixels.y > 0 ? pixels.x / pixels.y : SixteenNinths;
    GetObject().Scale = BackgroundScale(GetObject().Scale, aspect, HalfHeight());
}

void ZadadovBonusLevelScaler::OnEnable() {
    if (std::exchange(_done, true)) return;
    const glm::vec2 pixels = ScreenPixels();
    const float aspect = pixels.y > 0 ? pixels.x / pixels.y : SixteenNinths;
    glm::vec2 scale = BackgroundScale(GetObject().Scale, aspect, HalfHeight());
    // Taking the smaller factor turns 0.75 by 1 into 0.75 by 0.75.
    if (constrainProportions) scale = glm::vec2(std::min(scale.x, scale.y));
    GetObject().Scale = scale;
}

}  // namespace Quimbel
