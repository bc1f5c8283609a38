#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "core/screen/device_types.h"
#include "platform/engine/objects/component.h"

namespace Quimbel {

class Injector;
class SlotMachineModel;

// Scales the strip of mini machines for the number of them and the screen's class, once, when it
// is first enabled; in a machine of a running lottery it moves the strip aside and shrinks it for
// the lottery panel. It sits on the strip, whose child "Slider" holds the mini machines. The room's
// layout takes the scale as the largest the strip is drawn at and the place as where it goes, and
// keeps both inside the room's free space.
class MiniMachineScaler final : public Component {
public:
    // The strip's scale and its place in a lottery machine: world units of the art's camera, from
    // the middle of the screen.
    struct LotteryLayout {
        glm::vec3 Position;
        glm::vec3 Scale;
    };

    // The scale for n mini machines on a screen of this class; none where the editor's stays.
    static std::optional<glm::vec3> StripScale(int n, DeviceTypes device, bool sideBarAtMachine,
                                               float wideScreenXLimitter, bool useScreenLimitter);
    // The lottery layout for n mini machines on a screen of so many pixels.
    static LotteryLayout Lottery(int n, glm::vec2 screenPixels);

    glm::vec3 maxLocalScale{1, 1, 1};
    DeviceTypes device = DeviceTypes::Unknown;
    bool SideBarAtMachine = true;
    float WideScreenXLimitter = -1;
    bool UseScreenLimitter = false;
    // A room that shares its mini machines between strips counts them all; -1 counts the slider's.
    int RoomCount = -1;
    // A strip on the right of the screen takes the mirror image of the lottery place.
    bool RightSide = false;

    // Where the lottery layout put the strip, in design units from the middle of the canvas.
    const std::optional<glm::vec2>& LotteryPlace() const { return _lotteryPlace; }

protected:
    void Inject(Injector& injector) override;
    void OnEnable() override;

private:
    bool TakesPartInLottery() const;

    SlotMachineModel* _slotMachineModel = nullptr;
    std::optional<glm::vec2> _lotteryPlace;
    bool _applied = false;
};

}  // namespace Quimbel
