/*
 * Switches the lit objects to match IsOn at each LateUpdate, touching only those whose state
 * differs; an unset IsOn counts as off.
 */
#include "slots/bets/auto_spin_lamp.h"

#include "platform/engine/objects/object.h"

namespace Quimbel {

void AutoSpinLamp::LateUpdate() {
    const bool on = IsOn && IsOn();
    for (const Ref<Object>& lit : Lit)
        if (lit && lit->ActiveSelf() != on) lit->SetActive(on);
}

}  // namespace Quimbel
