#pragma once

#include <string>

#include "platform/engine/draw/label.h"
#include "platform/engine/objects/component.h"
#include "scenes/kit/kit.h"

namespace Quimbel::kit {

// Shows the text of the label on its object with its emoji drawn as colour symbols, wrapped into
// centred lines. Code writes the label as usual; the label itself draws nothing.
class EmojiFlow final : public Component {
public:
    TextStyle Style;  // of the words; the label's own is transparent

protected:
    void LateUpdate() override;

private:
    void Rebuild(const Label& source);
    std::string _shown;
    glm::vec2 _shownSize{0, 0};
};

// A wrapped text that may hold emoji. Returns the label that code writes to.
Label& EmojiText(Object& parent, const std::string& name, const std::string& text, const TextStyle& style,
                 const Place& place);

}  // namespace Quimbel::kit
