#include "core/screen/sprite_scaler.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/objects/object.h"
#include "platform/engine/world/camera.h"
#include "platform/engine/world/screen.h"

namespace Quimbel {
namespace {

// World units of overfill outside a preloader.
constexpr float Overfill = -1.2f;

bool NamedPreloader(const Object* parent) {
    if (!parent) return false;
    std::string name = parent->Name();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("preloader") != std::string::npos;
}

}  // namespace

void SpriteScaler::Awake() {
    _resolution = Screen::Size();
    _sr = Get<Image>();
}

void SpriteScaler::Start() {
    _isPreloader = NamedPreloader(GetObject().Parent());
    Fit();
}

void SpriteScaler::Update() {
    if (Screen::Size() == _resolution) return;
    Fit();
    _resolution = Screen::Size();
}

// The picture's own size in world units is its object's size: the scale then sets what is shown.
void SpriteScaler::Fit() {
    const Camera* camera = Camera::Main();
    if (!_sr || !camera) return;
    Object& object = GetObject();
    const glm::vec2 size = object.Size;
    const glm::vec2 screen = Screen::Size();
    const float s = camera->OrthographicSize;
    const float c = _isPreloader ? 0 : Overfill;
    if (FitToScreenWidth) object.Scale = {(2 * s / screen.y * screen.x) / (size.x + c), object.Scale.y};
    if (FitToScreenHeight) object.Scale = {object.Scale.x, 2 * s / (size.y + c)};
}

}  // namespace Quimbel
