#pragma once

#include <cstddef>
#include <string>

#include "platform/engine/base/event.h"
#include "platform/engine/base/ref.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/input/input.h"
#include "platform/engine/objects/component.h"

namespace Quimbel {

// A one-line text input: a tap on its own object gives it the keyboard, a tap elsewhere or Enter
// takes it away. Typed text goes into `TextLabel`; every change of the text is reported.
class TextField : public Component, public PointerHandler, public KeyboardHandler {
public:
    Ref<Label> TextLabel;
    std::size_t CharacterLimit = 0;  // bytes; 0 takes any length
    Event<const std::string&> OnValueChanged;
    Event<> OnSelect, OnDeselect;

    const std::string& Text() const { return _text; }
    // Reports the change, as typing would.
    void SetText(std::string text);
    bool Focused() const { return _focused; }
    void Select();

    void OnPointerClick(const PointerEvent&) override;
    void OnText(const std::string& text) override;
    void OnKey(Key key) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Release();
    void Show();

    std::string _text;
    bool _focused = false;
};

}  // namespace Quimbel
