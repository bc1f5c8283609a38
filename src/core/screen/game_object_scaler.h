#pragma once

#include <glm/glm.hpp>

#include "core/screen/device_types.h"
#include "platform/engine/base/ref.h"
#include "platform/engine/objects/component.h"
#include "platform/engine/world/camera.h"

namespace Quimbel {

class Object;

// Resizes and places one named container of a machine scene by the device class: the reels, the
// bottom bar, the social buttons, the room-bonus counter, the wheels and the contest panel.
class GameObjectScaler : public Component {
public:
    bool IsVideoMachine = false;
    bool IsEliminationMachine = false;

protected:
    void Awake() override;
    void Start() override;

private:
    glm::vec2 ChooseScale() const;
    void HideHeader();
    void Place();
    // The world point under a point of the screen, in pixels.
    glm::vec2 WorldAt(glm::vec2 pixels) const;
    void PlaceAt(glm::vec2 pixels);

    Ref<Object> _machineHeader;
    glm::vec2 _maxLocalScale{1, 1};
    Ref<Camera> _main;
    DeviceTypes _device = DeviceTypes::Unknown;
};

}  // namespace Quimbel
