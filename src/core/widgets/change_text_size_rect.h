#pragma once

#include "platform/engine/base/ref.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/objects/component.h"
#include "platform/engine/routines/routine.h"

namespace Quimbel {

class Object;

// Widens a number's box as the number grows, until it would pass m_MaxWidth: once the text has
// settled, the first time it is too wide the box stops at m_MaxWidth for good. Font sizes are the
// label's style size, which is also the largest it may take when it shrinks to fit.
class ChangeTextSizeRect : public Component {
public:
    Ref<Label> m_NumericText;
    Ref<Object> m_TextRect;
    float m_SizeFactor = 1.7f;  // font size units per character
    float m_MaxWidth = 350;

protected:
    void Awake() override;

private:
    Routine Resize();
    void Pass();

    float m_TextSize = 33;
    float m_StablizeSize = 1;  // counts down before the box may be capped
    float m_lastFontSize = 33;
    int m_NumberOfDigits = 1;
    bool m_MaxSizeFlaged = false;
};

}  // namespace Quimbel
