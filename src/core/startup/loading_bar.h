#pragma once

#include <glm/glm.hpp>

#include "platform/engine/draw/label.h"
#include "platform/engine/objects/component.h"
#include "platform/engine/objects/object.h"

namespace Quimbel {

// A bar that follows the lobby download: its fill slides from the StartPos marker to the EndPos one
// (markers beside the fill, under the same parent) and its text reads "12%".
class LoadingBar final : public Component {
public:
    Ref<Object> LoaderFillRect;
    Ref<Label> LoaderText;
    Ref<Object> LoaderBaseRect;  // the frame, made at half its size
    Ref<Object> StartPos, EndPos;
    glm::vec2 TargetPos{0, 0};
    glm::vec2 StartPosition{0, 0};

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Quimbel
