#pragma once

#include "platform/engine/base/ref.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/objects/component.h"

namespace Quimbel {

class Object;

// A percentage bar: the filler's width follows Value, and the text shows it as a whole percentage.
// A new Value shows in the next frame; nothing shows before the first one.
class MaskedSlider : public Component {
public:
    struct FillerSizes {
        float WidthOnZero = 0;
        float WidthOnFull = 0;
    };

    float Value = -1;  // 0 to 1
    Ref<Label> PercentageText;
    Ref<Image> Filler;
    FillerSizes FillerImageSizes;

    float CurrentWidth() const;

protected:
    void Awake() override;
    void Update() override;

private:
    Ref<Object> _fillerTransfor;
    float _lastUpdatedValue = -1;
};

}  // namespace Quimbel
