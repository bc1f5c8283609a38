#pragma once

#include <string>

#include "platform/engine/base/ref.h"
#include "platform/engine/objects/component.h"

namespace Quimbel {

class Button;
class Object;

// A button that can't be used yet keeps a finished face: while it rests it shows the kit's plum
// button with its caption in a quiet lavender, at full strength, in place of the dimmed original.
class RestingLook final : public Component {
public:
    Ref<Button> Target;
    Ref<Object> Face;

protected:
    void LateUpdate() override;
};

// Gives a kit button its resting face, with the caption it carries (or none).
RestingLook& Resting(Button& button, const std::string& caption);

}  // namespace Quimbel
