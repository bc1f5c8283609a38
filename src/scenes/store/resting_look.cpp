/*
 * Lays a second button over a kit button and shows it whenever the first is not interactable.
 * Resting builds the hidden face and wires both references; LateUpdate then keeps the face in step
 * with the button.
 */
#include "scenes/store/resting_look.h"

#include "platform/engine/draw/label.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/button.h"
#include "scenes/kit/kit.h"

namespace Quimbel {

void RestingLook::LateUpdate() {
    if (!Target || !Face) return;
    const bool resting = !Target->Interactable();
    if (Face->ActiveSelf() != resting) Face->SetActive(resting);
    // The plum face is the whole disabled look: the button underneath is not dimmed as well.
    if (resting) Target->GetObject().Alpha = 1;
}

RestingLook& Resting(Button& button, const std::string& caption) {
    Object& object = button.GetObject();
    Button& face =
        kit::MakeButton(object, "Resting", {caption, {{0, 0}, object.Size}, kit::ButtonColor::Purple});
    // The face covers the whole button, so it must not take input itself.
    face.GetObject().InputEnabled = false;
    face.GetObject().SetActive(false);
    if (Object* label = face.GetObject().Find("Label")) {
        if (auto* text = label->Get<Label>()) text->Style.Fill = Color::Hex(0xcdb8f0);
    }
    auto& look = object.Add<RestingLook>();
    look.Target = button;
    look.Face = face.GetObject();
    return look;
}

}  // namespace Quimbel
