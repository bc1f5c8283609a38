#pragma once

#include <functional>
#include <vector>

#include "platform/engine/base/ref.h"
#include "platform/engine/objects/component.h"

namespace Quimbel {

class Object;

// On the auto-spin button: its lamp is lit for as long as auto-spin runs, so that the player sees it
// on between the spins as well as while the reels turn.
class AutoSpinLamp final : public Component {
public:
    std::function<bool()> IsOn;
    std::vector<Ref<Object>> Lit;  // shown while it runs

protected:
    void LateUpdate() override;
};

}  // namespace Quimbel
