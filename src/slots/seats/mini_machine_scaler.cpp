/*
 * Works out, once, how large the strip of mini machines is drawn and, in a lottery machine, where
 * it goes. OnEnable counts the mini machines, takes the scale for that count and screen class, and
 * lets the lottery layout overrule it. The result is set on the strip and kept in maxLocalScale
 * and LotteryPlace() for whoever lays out the room.
 */
#include "slots/seats/mini_machine_scaler.h"

#include "core/models/slot_machine_model.h"
#include "core/screen/screen_ratio_helper.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/world/screen.h"
#include "slots/lottery/lottery_helper.h"
#include "slots/machine/scalers.h"

namespace Quimbel {
namespace {

glm::vec3 Uniform(float s, float z = 1) {
    return {s, s, z};
}

}  // namespace

// The count falls into one of three bands: exactly two, seven or more, and everything else, zero
// included. In each pair the first number is the scale with the side bar, the second the one
// without.
std::optional<glm::vec3> MiniMachineScaler::StripScale(int n, DeviceTypes device, bool side,
                                                       float wideScreenXLimitter, bool useScreenLimitter) {
    auto pick = [side](float withSideBar, float without, float z = 1) {
        return Uniform(side ? withSideBar : without, z);
    };
    if (n == 2) {
        switch (device) {
            case DeviceTypes::iPhoneX: return pick(1.5f, 1.7f);
            case DeviceTypes::OnePluse: return pick(1.4f, 1.6f);
            case DeviceTypes::Tablet: return pick(1.0f, 1.15f);
            case DeviceTypes::Phone:
            case DeviceTypes::Unknown: return pick(1.1f, 1.25f, 1.1f);
        }
    }
    if (n >= 7) {
        switch (device) {
            case DeviceTypes::iPhoneX: return pick(1.05f, 1.10f);
            case DeviceTypes::Phone:
            case DeviceTypes::Tablet: return pick(0.85f, 0.90f);
            case DeviceTypes::OnePluse: return pick(0.95f, 1.0f);
            case DeviceTypes::Unknown: return std::nullopt;
        }
    }
    switch (device) {
        case DeviceTypes::iPhoneX:
            // A limiter above zero replaces both side bar scales, but just in this band and on
            // this screen class; its default of -1 leaves it off.
            if (wideScreenXLimitter > 0 && useScreenLimitter) return Uniform(wideScreenXLimitter);
            return pick(1.05f, 1.10f);
        case DeviceTypes::Phone: return pick(0.78f, 0.83f);
        case DeviceTypes::Tablet: return pick(0.85f, 0.90f);
        case DeviceTypes::OnePluse: return pick(0.95f, 1.0f);
        case DeviceTypes::Unknown: return std::nullopt;
    }
    return std::nullopt;
}

// A 2400 by 1080 screen gives k = 480 / 1080 + 1, about 1.44, so two mini machines are scaled by
// 0.94 * 1.44, about 1.36. The position does not depend on k.
MiniMachineScaler::LotteryLayout MiniMachineScaler::Lottery(int n, glm::vec2 screen) {
    // Wider than the art's 1920 pixels, the strip grows by the extra width over the height.
    const float k = screen.x <= 1920 || screen.y <= 0 ? 1.0f : (screen.x - 1920) / screen.y + 1;
    if (n == 2) return {{-8, -0.77f, 4.1f}, Uniform(0.94f * k, 0.94f * k)};
    return {{-6.5f, -0.735f, 4.861f}, {0.6f * k, 0.6f * k, 0.7f * k}};
}

void MiniMachineScaler::Inject(Injector& injector) {
    _slotMachineModel = injector.TryGet<SlotMachineModel>();
}

bool MiniMachineScaler::TakesPartInLottery() const {
    if (!_slotMachineModel || !LotteryHelper::Exists()) return false;
    const LotteryHelper& lottery = LotteryHelper::Instance();
    return lottery.ActiveAndEnabled() && lottery.IsLotteryMachine(_slotMachineModel->MachineServerName);
}

void MiniMachineScaler::OnEnable() {
    // Later enablings change nothing, so a scale that a layout has since given the strip is
    // neither overwritten nor taken as the starting value.
    if (_applied) return;
    _applied = true;
    Object& strip = GetObject();
    const Object* slider = strip.Find("Slider");
    // A RoomCount of 0 is a real count; only a negative one falls back to the slider's children.
    const int n = RoomCount >= 0 ? RoomCount : slider ? static_cast<int>(slider->Children().size()) : 0;
    device = ScreenRatioHelper::GetScreenRatio();
    // The strip's own scale is the fallback for the cases where StripScale gives none.
    maxLocalScale = glm::vec3(strip.Scale, 1);
    if (const auto scale = StripScale(n, device, SideBarAtMachine, WideScreenXLimitter, UseScreenLimitter))
        maxLocalScale = *scale;
    if (TakesPartInLottery()) {
        const LotteryLayout layout = Lottery(n, glm::vec2(Screen::Size()));
        maxLocalScale = layout.Scale;
        _lotteryPlace = WorldToDesign(layout.Position);
        // The place is measured from the middle of the canvas, so changing the sign of x mirrors
        // it.
        if (RightSide) _lotteryPlace->x = -_lotteryPlace->x;
    }
    strip.Scale = {maxLocalScale.x, maxLocalScale.y};
}

}  // namespace Quimbel
