/*
 * Scales and places one object according to the device class and the object's own name. Awake
 * finds the camera and the header; Start then sets the scale, hides the header on phone classes
 * and places the object. The scale has to be set before Place, which may multiply it further.
 * Names are compared exactly, so renaming an object in the scene drops its special treatment.
 */
#include "core/screen/game_object_scaler.h"

#include "core/screen/screen_ratio_helper.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/world/screen.h"

namespace Quimbel {
namespace {

// Searches depth first and tests an object before its children, so the first match in that order
// wins; null when there is none.
Object* FindNamed(Object& object, const std::string& name) {
    if (object.Name() == name && !object.IsDestroyed()) return &object;
    for (const auto& child : object.Children()) {
        if (Object* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

// The elimination machine shrinks its bar and reels outside tablets, to make room for its panel.
constexpr float EliminationShrink = 0.74f;

}  // namespace

void GameObjectScaler::Awake() {
    _main = Camera::Main();
    _maxLocalScale = {1, 1};
    _machineHeader = FindNamed(GetObject().Root(), "MachineHeader");
}

void GameObjectScaler::Start() {
    _device = ScreenRatioHelper::GetScreenRatio();
    // On an unknown device the object keeps the scale it came with, though Place still runs.
    if (_device != DeviceTypes::Unknown) {
        _maxLocalScale = ChooseScale();
        GetObject().Scale = _maxLocalScale;
    }
    if (_device == DeviceTypes::Phone || _device == DeviceTypes::iPhoneX || _device == DeviceTypes::OnePluse)
        HideHeader();
    const std::string& name = GetObject().Name();
    if (_device == DeviceTypes::Tablet && name == "DailyWheel") {
        GetObject().Position.x = 1.2f;
    } else if (_device == DeviceTypes::Tablet && name == "FireWheel") {
        GetObject().Position.y = -1.2f;  // above the middle: world y points down
    }
    Place();
}

glm::vec2 GameObjectScaler::ChooseScale() const {
    const std::string& name = GetObject().Name();
    switch (_device) {
        case DeviceTypes::iPhoneX:
            return name == "ElimnationContainer" ? glm::vec2(1.7f, 1.7f) : glm::vec2(1.2f, 1.22f);
        case DeviceTypes::OnePluse:
            if (name == "ElimnationContainer") return {1.7f, 1.7f};
            if (name == "DailyWheel" || name == "FireWheel") return {1.14f, 1.14f};
            return {1.07f, 1.14f};
        case DeviceTypes::Tablet:
            if (name == "RoomBonusCounter") return {1.3f, 1.3f};
            if (name == "ElimnationContainer") return {0.7f, 0.7f};
            return {1, 1};
        // Phone ends up here; Start does not call this for Unknown.
        default: return {1, 1};
    }
}

void GameObjectScaler::HideHeader() {
    Object* header = _machineHeader.Get();
    if (header && header->ActiveInHierarchy() && !IsEliminationMachine) header->SetActive(false);
}

void GameObjectScaler::Place() {
    Object& object = GetObject();
    const std::string& name = object.Name();
    const glm::vec2 screen = Screen::Size();
    // Every class but Tablet counts, Unknown included.
    const bool shrink = IsEliminationMachine && _device != DeviceTypes::Tablet;
    if (name == "BottomBarContainer") {
        // Multiplies the scale already chosen: on iPhoneX, 1.2 x 1.22 becomes about 0.89 x 0.90.
        if (shrink) object.Scale *= EliminationShrink;
        // Pixels count down from the top, so this is the middle of the bottom edge for a video
        // machine and the bottom right corner for others.
        PlaceAt(IsVideoMachine ? glm::vec2(screen.x / 2, screen.y) : screen);
    } else if (name == "SocialButtons" || name == "RoomBonusCounter") {
        PlaceAt({0, screen.y});
    } else if (name == "ReelsContainer" && !IsVideoMachine) {
        if (shrink) object.Scale *= EliminationShrink;
        PlaceAt(screen);
    } else if (name == "ElimnationContainer") {
        // Only x moves, to the screen's left edge; the height stays as it was.
        object.Position.x = WorldAt({0, 0}).x;
    }
}

glm::vec2 GameObjectScaler::WorldAt(glm::vec2 pixels) const {
    // Without a main camera the pixel values themselves serve as the world point.
    return _main ? _main->ScreenToWorld(pixels) : pixels;
}

// The containers are children of the world's root, so their position is a world point.
void GameObjectScaler::PlaceAt(glm::vec2 pixels) {
    GetObject().Position = WorldAt(pixels);
}

}  // namespace Quimbel
