/*
 * Turns a value from 0 to 1 into the width of a filler and a whole-percent text, redrawing only
 * when the value differs from the last one drawn. Widths lie on a straight line between the two
 * ends: 20 on zero and 220 on full give 120 at 0.5.
 */
#include "core/widgets/masked_slider.h"

#include <fmt/format.h>

#include "core/helpers/object_extensions.h"
#include "platform/engine/objects/object.h"

namespace Quimbel {

float MaskedSlider::CurrentWidth() const {
    return FillerImageSizes.WidthOnZero +
           (FillerImageSizes.WidthOnFull - FillerImageSizes.WidthOnZero) * Value;
}

void MaskedSlider::Awake() {
    // The filler's object is looked up once, so a Filler assigned later is not resized.
    if (Extensions::ObjectExtensions::Check(*this, "Filler", static_cast<bool>(Filler)))
        _fillerTransfor = Filler->GetObject();
}

void MaskedSlider::Update() {
    // A change of the sizes alone does not redraw; it shows with the next new Value.
    if (Value == _lastUpdatedValue) return;
    if (Object* filler = _fillerTransfor.Get())
        filler->Size.x = FillerImageSizes.WidthOnZero +
                         Value * (FillerImageSizes.WidthOnFull - FillerImageSizes.WidthOnZero);
    // Single precision and cut toward zero: 0.999 shows 99%.
    if (PercentageText) PercentageText->SetText(fmt::format("{}%", static_cast<int>(Value * 100.0f)));
    _lastUpdatedValue = Value;
}

}  // namespace Quimbel
