/*
 * Gives the shared button behaviour its pictures by swapping the one on the object's Image.
 */
#include "core/widgets/btn_handler.h"

#include "platform/engine/objects/object.h"

namespace Quimbel {

Image* BtnHandler::Spr() {
    // Looked up on first use, so SetEnabledBtn also works before Start.
    if (!_spr) _spr = Get<Image>();
    return _spr.Get();
}

void BtnHandler::Show(const SpriteRef& look) {
    // A missing look leaves the current picture in place.
    if (Image* image = Spr(); image && look) image->Picture = look;
}

void BtnHandler::SetEnabledBtn(bool enabled) {
    SetEnabled(enabled);
    Show(!enabled && Disabled ? Disabled : Normal);
}

void BtnHandler::Start() {
    _mouseDown = false;
    Show(Normal);
}

void BtnHandler::Update() {
    // OnPointerOver shows the highlight even during a press, so the pressed look is put back here.
    if (_mouseDown && Enabled() && Pressed) Show(Pressed);
    BaseBtnHandler::Update();
}

void BtnHandler::ShowNormal() {
    Show(Normal);
}

void BtnHandler::ShowHighlight() {
    if (Highlight) Show(Highlight);
}

void BtnHandler::ShowPressed() {
    if (Pressed) Show(Pressed);
}

}  // namespace Quimbel
