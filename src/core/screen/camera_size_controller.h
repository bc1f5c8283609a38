#pragma once

#include <glm/glm.hpp>

#include "core/base/base_behaviour.h"
#include "core/bus/payloads.h"
#include "platform/engine/base/ref.h"
#include "platform/engine/world/camera.h"

namespace Quimbel {

// Sizes a machine's camera for the screen's proportion, and zooms it towards the reels while free
// spins last. It sits on the scene root that holds the camera.
class CameraSizeController : public BaseBehaviour {
public:
    // The camera size and the background scale for the current screen; others read them.
    static float ScaleFactor();
    static float BackgroungScaleFactor();

    int Speed = 2;  // a zoom takes 1 / Speed seconds

protected:
    void Awake() override;
    void Update() override;

private:
    void OnFreeSpin(const FreeSpinPayload& payload);

    Ref<Camera> _camera;
    float _baseSize = 5;
    glm::vec2 _basePosition{0, 0};
    float _targetSize = 5;
    glm::vec2 _targetPosition{0, 0};
    float _delta = 0;
    bool _animating = false;
    bool _freeSpin = false;
};

// Scales a machine's background by the factor that the camera size controller worked out.
class BackgroundController : public Component {
protected:
    void Start() override;
};

}  // namespace Quimbel
