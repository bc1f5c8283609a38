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
// takes it away. Typed text goes into `TextLabel` at the caret, which blinks at the insertion point
// while the field has the keyboard; the arrows, Home and End move it, Backspace and Delete remove the
// character before or after it. Every change of the text is reported.
class TextField : public Component, public PointerHandler, public KeyboardHandler {
public:
    static constexpr float BlinkSeconds = 0.53f;  // each half of the caret's blink

    Ref<Label> TextLabel;
    std::size_t CharacterLimit = 0;  // bytes; 0 takes any length
    Event<const std::string&> OnValueChanged;
    Event<> OnSelect, OnDeselect;

    const std::string& Text() const { return _text; }
    // Reports the change, as typing would, and puts the caret at the end.
    void SetText(std::string text);
    bool Focused() const { return _focused; }
    void Select();
    // The caret's place, as a byte offset at a character's start.
    std::size_t Caret() const { return _caret; }
    // The caret's bar, made under the label when the field first has the keyboard.
    Object* CaretBar() const { return _bar.Get(); }

    void OnPointerClick(const PointerEvent&) override;
    void OnText(const std::string& text) override;
    void OnKey(Key key) override;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Release();
    void Show();
    // Replaces the text, with the caret at `caret`.
    void Edit(std::string text, std::size_t caret);
    void MoveCaret(std::size_t caret);
    void PlaceBar();

    std::string _text;
    std::size_t _caret = 0;
    bool _focused = false;
    float _blink = 0;  // real seconds since the caret last moved
    Ref<Object> _bar;
};

}  // namespace Quimbel
