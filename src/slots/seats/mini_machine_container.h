#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "core/base/base_behaviour.h"
#include "core/screen/device_types.h"
#include "platform/engine/base/ref.h"
#include "platform/engine/input/input.h"

namespace Quimbel {

// The strip that holds the mini machines. Two of them stand still, one above the other at the
// places the screen's class gives; any other number slides sideways under the finger, between
// BlockRight and BlockLeft. Beside a lottery panel the strip moves to m_slots_pos_lottery and its
// mini machines shrink.
class MiniMachineContainer final : public BaseBehaviour, public PointerHandler {
public:
    // Where one of two mini machines stands: the viewport's x (0 the left edge, 1 the right) and the
    // height, in the art's world units above the middle of the screen.
    struct Place {
        float ViewportX;
        float Height;
    };
    static std::array<Place, 2> TwoMachinePlaces(DeviceTypes device, bool sideBarAtMachine);

    Ref<Object> m_slider;  // the mini machines are its children
    // The slider's largest and smallest x, in the art's world units.
    float BlockLeft = 0, BlockRight = 0;
    bool SideBarAtMachine = true;
    glm::vec3 m_slots_pos_lottery{0, 0, 0};
    float MinimumGap = 10;  // between two mini machines, in the strip's units
    DeviceTypes device = DeviceTypes::Unknown;

    void LotteryInit(bool shown);
    bool LotteryShown() const { return _lottery; }
    int MachineCount() const;
    // Where the two mini machines were put, in design units from the middle of the canvas: the
    // middle between them. None with any other number.
    const std::optional<glm::vec2>& PlacedCentre() const { return _placedCentre; }
    bool Drags() const override { return MachineCount() != 2; }
    // Stands two mini machines at their places again, where a layout had gathered them elsewhere.
    void PlaceTwo();
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { pressed = false; }

protected:
    void OnEnable() override;

private:
    bool pressed = false;
    float startDragX = 0;   // the slider's x when the press began, in world units
    float startMouseX = 0;  // the pointer's x then, in screen pixels
    bool _lottery = false;
    bool _subscribed = false;
    std::optional<glm::vec2> _placedCentre;
};

}  // namespace Quimbel
