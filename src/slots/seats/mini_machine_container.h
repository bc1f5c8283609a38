#pragma once

#include <glm/vec2.hpp>

#include "core/base/base_behaviour.h"
#include "platform/engine/base/ref.h"
#include "platform/engine/input/input.h"

namespace Quimbel {

// The strip that holds the mini machines. Two of them stand still; any other number slides sideways
// under the finger, between BlockRight and BlockLeft. Beside a lottery panel the strip makes room.
class MiniMachineContainer final : public BaseBehaviour, public PointerHandler {
public:
    Ref<Object> m_slider;  // the mini machines are its children
    float BlockLeft = 0, BlockRight = 0;
    bool SideBarAtMachine = true;

    void LotteryInit(bool shown);
    bool LotteryShown() const { return _lottery; }
    int MachineCount() const;
    bool Drags() const override { return MachineCount() != 2; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { pressed = false; }

protected:
    void OnEnable() override;

private:
    bool pressed = false;
    float startDragX = 0;
    float startPointerX = 0;
    bool _lottery = false;
    bool _subscribed = false;
};

}  // namespace Quimbel
