#include "platform/engine/ui/text_field.h"

#include "platform/engine/engine.h"
#include "platform/engine/input/event_system.h"

namespace Quimbel {
namespace {

// The end of the last whole UTF-8 character at or before `size`.
std::size_t WholeCharacters(const std::string& text, std::size_t size) {
    while (size > 0 && size < text.size() && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) --size;
    return size;
}

}  // namespace

void TextField::SetText(std::string text) {
    if (CharacterLimit > 0 && text.size() > CharacterLimit)
        text.resize(WholeCharacters(text, CharacterLimit));
    if (text == _text) return;
    _text = std::move(text);
    Show();
    OnValueChanged.Raise(_text);
}

void TextField::Select() {
    if (_focused) return;
    Engine::Current().Events().SetFocus(this);
    _focused = true;
    OnSelect.Raise();
}

void TextField::OnPointerClick(const PointerEvent&) {
    Select();
}

// Control characters are keys, never text.
void TextField::OnText(const std::string& text) {
    std::string printable;
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) printable += c;
    }
    if (!printable.empty()) SetText(_text + printable);
}

void TextField::OnKey(Key key) {
    if (key == Key::Backspace && !_text.empty()) {
        std::size_t end = _text.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(_text[end]) & 0xC0) == 0x80) --end;
        SetText(_text.substr(0, end));
    } else if (key == Key::Enter || key == Key::Tab) {
        Engine::Current().GetInput().Take(key);
        Engine::Current().Events().SetFocus(nullptr);
        Release();
    }
}

// The event system takes the keyboard away on a tap elsewhere; the field notices here.
void TextField::Update() {
    if (_focused && Engine::Current().Events().Focus() != this) Release();
}

void TextField::OnDisable() {
    if (!_focused) return;
    if (Engine::Current().Events().Focus() == this) Engine::Current().Events().SetFocus(nullptr);
    Release();
}

void TextField::Release() {
    if (!_focused) return;
    _focused = false;
    OnDeselect.Raise();
}

void TextField::Show() {
    if (TextLabel) TextLabel->SetText(_text);
}

}  // namespace Quimbel
