#pragma once

#include "platform/engine/engine.h"
#include "scenes/kit/kit.h"

// What the gift dialogs (the smart link's bonus, the personal offer) end with.
namespace Quimbel::StoreLook {

// The pulsing green COLLECT button at the panel's foot, wired to the dialog's OnCollectClick.
template <class Dialog>
void CollectButton(Object& panel, Dialog& dialog) {
    dialog.CollectButton =
        kit::MakeButton(panel, "Collect", {"", {{0, -40}, {300, 88}, {0.5f, 1}}, kit::ButtonColor::Green});
    dialog.ButtonText = kit::Text(dialog.CollectButton->GetObject(), "Text", "COLLECT", kit::Heading(36),
                                  {{0, -2}, {260, 56}});
    dialog.ButtonText->GetObject().InputEnabled = false;
    dialog.CollectButton->OnClick.Add(dialog, [&dialog] { dialog.OnCollectClick(); });
    kit::Pulse(dialog.CollectButton->GetObject(), 0.04f, 1.3f);
}

// The shower of coins that a collected gift sets off, hidden until then.
inline Object& CoinShower(Object& parent, const kit::Place& place, int count, float gravity) {
    Object& holder = kit::Node(parent, "CoinParticle", place);
    holder.InputEnabled = false;
    Particles& coins = kit::Burst(holder, "Coins", {{0, 0}, {place.Size.x, 20}});
    coins.Count = count;
    coins.Gravity = gravity;
    holder.SetActive(false);
    return holder;
}

}  // namespace Quimbel::StoreLook
