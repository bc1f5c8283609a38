#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/base/ref.h"
#include "platform/engine/objects/component.h"
#include "platform/engine/world/screen.h"

namespace Quimbel {

class Object;

// Fits an interface panel into the screen's safe area, or spreads a world object's children as if
// the object were scaled to it. It fits when it wakes and again whenever the screen changes.
class AP_SafeArea : public Component {
public:
    // A developer's preview of the cut-outs of a few phones, in place of the platform's safe area.
    enum class SimDevice { None = 0, iPhoneX = 1, iPhoneXsMax = 2, Pixel3XL_LSL = 3, Pixel3XL_LSR = 4 };
    static SimDevice& Sim();

    bool m_ConformX = true;  // the horizontal extent follows the safe area
    bool m_ConformY = true;  // the vertical extent follows the safe area
    bool m_Logging = false;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Placed {
        Ref<Object> Target;
        glm::vec2 Position;
    };

    static PixelRect GetSafeArea();
    void Refresh();
    void ApplySafeArea(PixelRect area);
    void ApplyToWorld(PixelRect area);
    void Record(Object& object);

    bool m_is3D = false;
    glm::vec2 m_source_scale{1, 1};
    std::vector<Placed> m_source_positions;  // the active descendants as they were when it woke
    PixelRect m_LastSafeArea;
    glm::ivec2 m_LastScreenSize{0, 0};
    ScreenOrientation m_LastOrientation = ScreenOrientation::AutoRotation;
};

}  // namespace Quimbel
