#pragma once

#include <glm/glm.hpp>

#include "core/base/base_behaviour.h"
#include "platform/engine/base/ref.h"
#include "platform/engine/objects/component.h"

namespace Quimbel {

class Object;

// Flies a coin from where it starts to a target in a second, waits, then hides itself back at the
// start, ready for the next showing.
class CoinAnimator : public Component {
public:
    Ref<Object> targetPostion;

protected:
    void Start() override;
    void Update() override;

private:
    glm::vec2 _start{0, 0};
    float _time = 0;
};

// Turns slowly for ever, counter-clockwise, `Speed` degrees a second.
class AmbientRotation : public BaseBehaviour {
public:
    float Speed = 5;

protected:
    void Update() override;
};

// The download mark's turning arrow: counter-clockwise, `RotationSpeed` degrees a second.
class RotateDownloadIcon : public Component {
public:
    float RotationSpeed = 100;

protected:
    void Update() override;
};

// Turns about its own three axes, degrees a second. Seen straight on, a turn about the vertical
// axis narrows and widens the object as a spinning coin does, and one about the horizontal axis
// flattens it; a turn about the axis towards the viewer is counter-clockwise.
class Rotate_the_object : public Component {
public:
    float Rotation_X = 0;
    float Rotation_Y = 20;
    float Rotation_Z = 0;

protected:
    void Start() override;
    void Update() override;

private:
    glm::vec2 _scale{1, 1};
    float _rotation = 0;
    glm::vec3 _angles{0, 0, 0};
};

}  // namespace Quimbel
