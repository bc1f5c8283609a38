#pragma once

#include "core/base/base_behaviour.h"
#include "platform/engine/anim/animator.h"
#include "platform/engine/base/ref.h"

namespace Quimbel {

// The lottery panel as the machine sees it: a ticket count to refresh and a ticket animation to play.
// The panel itself is a room feature; the machine only knows this much of it.
class LotteryTicketPanel : public BaseBehaviour {
public:
    Ref<Animator> p_Ticket;  // "NewTicket", "NewFreeSpinTicket"

    virtual void UpdateTicketCountText() = 0;
};

}  // namespace Quimbel
