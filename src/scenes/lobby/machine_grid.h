#pragma once

#include <glm/glm.hpp>

#include "platform/engine/objects/component.h"

namespace Quimbel {

// Lays the shown children of its object out in columns of `Rows` cells, left to right, and sizes the
// object to hold them: at least as wide as its parent, with the columns centred when they are fewer.
class MachineGrid final : public Component {
public:
    int Rows = 2;
    glm::vec2 Cell{236, 236};
    float Padding = 14;

protected:
    void LateUpdate() override;
};

}  // namespace Quimbel
