/*
 * Edits one line of UTF-8 text held as bytes, with the caret as a byte offset into it. Typing,
 * deleting and SetText all go through Edit, which places the caret, stores the text, updates the
 * label and reports the change. Focus is known both to the event system and to `_focused`: Select
 * sets both, and Update releases the field once the event system's focus is elsewhere. LateUpdate
 * then places the caret's bar from the resulting state.
 */
#include "platform/engine/ui/text_field.h"

#include <cmath>

#include "platform/engine/draw/image.h"
#include "platform/engine/engine.h"
#include "platform/engine/input/event_system.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/clock.h"

namespace Quimbel {
namespace {

// True inside a character, as UTF-8 continuation bytes have the form 10xxxxxx. It is false at the
// end of the text, which stops the loop in After.
bool Continues(const std::string& text, std::size_t at) {
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

// The end of the last whole UTF-8 character at or before `size`.
std::size_t WholeCharacters(const std::string& text, std::size_t size) {
    while (size > 0 && Continues(text, size)) --size;
    return size;
}

// The start of the character before `at`: in "aé", which takes 3 bytes, 3 gives 1.
std::size_t Before(const std::string& text, std::size_t at) {
    if (at == 0) return 0;
    --at;
    while (at > 0 && Continues(text, at)) --at;
    return at;
}

// The start of the next character, or the text's end: in "aé", 1 gives 3.
std::size_t After(const std::string& text, std::size_t at) {
    if (at >= text.size()) return text.size();
    ++at;
    while (Continues(text, at)) ++at;
    return at;
}

}  // namespace

void TextField::SetText(std::string text) {
    // The limit counts bytes, but the cut falls back to a character's start: with a limit of 2,
    // "aé" becomes "a".
    if (CharacterLimit > 0 && text.size() > CharacterLimit)
        text.resize(WholeCharacters(text, CharacterLimit));
    // Taken before the move below, which may leave `text` empty.
    const std::size_t end = text.size();
    Edit(std::move(text), end);
}

void TextField::Edit(std::string text, std::size_t caret) {
    // The caret moves even when the text is unchanged, and it is in place before listeners hear of
    // a change.
    MoveCaret(std::min(caret, text.size()));
    if (text == _text) return;
    _text = std::move(text);
    Show();
    OnValueChanged.Raise(_text);
}

void TextField::MoveCaret(std::size_t caret) {
    _caret = caret;
    // Restarts the blink in its lit half, so the bar shows right after a move.
    _blink = 0;
}

void TextField::Select() {
    if (_focused) return;
    Engine::Current().Events().SetFocus(this);
    // Set before OnSelect is raised, so a listener that calls Select again returns at once.
    _focused = true;
    MoveCaret(_text.size());
    OnSelect.Raise();
    // A selection may have replaced the text: the caret goes to its end.
    MoveCaret(_text.size());
}

void TextField::OnPointerClick(const PointerEvent&) {
    Select();
}

// Control characters are keys, never text. What goes beyond the limit is left out.
void TextField::OnText(const std::string& text) {
    std::string printable;
    for (char c : text) {
        // Bytes from 0x80 up pass, which keeps multi-byte characters whole. Without the cast they
        // would be negative where char is signed, and be dropped.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) printable += c;
    }
    if (printable.empty()) return;
    if (CharacterLimit > 0) {
        // The test keeps the unsigned subtraction from wrapping when the text is already over the
        // limit.
        const std::size_t room = _text.size() < CharacterLimit ? CharacterLimit - _text.size() : 0;
        if (printable.size() > room) printable.resize(WholeCharacters(printable, room));
        // Empty here when not even the first character fits.
        if (printable.empty()) return;
    }
    std::string edited = _text;
    edited.insert(_caret, printable);
    Edit(std::move(edited), _caret + printable.size());
}

void TextField::OnKey(Key key) {
    switch (key) {
        case Key::Backspace:
            if (_caret > 0) {
                const std::size_t from = Before(_text, _caret);
                Edit(_text.substr(0, from) + _text.substr(_caret), from);
            }
            break;
        case Key::Delete:
            if (_caret < _text.size())
                Edit(_text.substr(0, _caret) + _text.substr(After(_text, _caret)), _caret);
            break;
        case Key::Left: MoveCaret(Before(_text, _caret)); break;
        case Key::Right: MoveCaret(After(_text, _caret)); break;
        case Key::Home: MoveCaret(0); break;
        case Key::End: MoveCaret(_text.size()); break;
        case Key::Enter:
        case Key::Tab:
            Engine::Current().GetInput().Take(key);
            Engine::Current().Events().SetFocus(nullptr);
            // Raises OnDeselect now instead of at the next Update, which then finds `_focused`
            // false.
            Release();
            break;
        default: break;
    }
}

// The event system takes the keyboard away on a tap elsewhere; the field notices here.
void TextField::Update() {
    if (_focused && Engine::Current().Events().Focus() != this) Release();
    if (_focused) _blink += Time().RealDeltaTime();
}

void TextField::LateUpdate() {
    PlaceBar();
}

// A thin bar of the text's colour, as tall as its letters, shown for the first half of each blink.
void TextField::PlaceBar() {
    if (!TextLabel) return;
    if (!_bar && _focused) {
        Object& bar = TextLabel->GetObject().AddChild("Caret");
        bar.Anchor = {0, 0.5f};
        bar.InputEnabled = false;
        bar.Add<Fill>(TextLabel->Style.Fill);
        _bar = bar;
    }
    if (!_bar) return;
    // The period is 1.06 s: the bar is lit at 0.4, dark at 0.7 and lit again at 1.2.
    const bool lit = _focused && std::fmod(_blink, 2 * BlinkSeconds) < BlinkSeconds;
    _bar->SetActive(lit);
    if (!lit) return;
    const float size = TextLabel->ShownSize();
    // Letters of size 40 get a bar 4 wide and 44 high; below size 30 the width stays at 3.
    _bar->Size = {std::max(3.0f, size * 0.1f), size * 1.1f};
    _bar->Position = {TextLabel->OffsetAt(_caret), 0};
}

void TextField::OnDisable() {
    if (!_focused) return;
    // Clears the focus only while this field holds it, so that another holder keeps it.
    if (Engine::Current().Events().Focus() == this) Engine::Current().Events().SetFocus(nullptr);
    Release();
}

void TextField::Release() {
    if (!_focused) return;
    // Cleared before the event, so a listener that leads back here doesn't raise it twice.
    _focused = false;
    if (_bar) _bar->SetActive(false);
    OnDeselect.Raise();
}

void TextField::Show() {
    if (TextLabel) TextLabel->SetText(_text);
}

}  // namespace Quimbel
