#include "core/screen/ui_manager.h"

#include "core/screen/screen_ratio_helper.h"
#include "platform/engine/objects/object.h"

namespace Quimbel {

void UIManager::Start() {
    _device = ScreenRatioHelper::GetScreenRatio();
    switch (_device) {
        case DeviceTypes::iPhoneX:
        case DeviceTypes::OnePluse: Apply(iphonexDivisionValue); break;
        case DeviceTypes::Tablet: Apply(tabletDivisionValue); break;
        default: break;
    }
}

// The right panel's left edge and the left panel's right edge both move right by the value.
void UIManager::Apply(float division) {
    if (Object* right = rightPanel.Get()) right->Stretch = Insets{.Left = division};
    if (Object* left = leftPanel.Get()) left->Stretch = Insets{.Right = -division};
}

}  // namespace Quimbel
