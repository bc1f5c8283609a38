#pragma once

#include "core/screen/device_types.h"
#include "platform/engine/base/ref.h"
#include "platform/engine/objects/component.h"

namespace Quimbel {

class Object;

// Moves the border between a left and a right interface panel by the device class. The panels
// stretch over their halves of the parent (StretchMin and StretchMax); either may be absent.
class UIManager : public Component {
public:
    Ref<Object> leftPanel, rightPanel;
    float iphonexDivisionValue = 262;
    float tabletDivisionValue = 6;

protected:
    void Start() override;

private:
    void Apply(float division);

    DeviceTypes _device = DeviceTypes::Unknown;
};

}  // namespace Quimbel
