// The machine controller's lottery: the panel of a machine that takes part, and the tickets its spins win.
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/models/slot_machine_model.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/scenes/scenes.h"
#include "slots/lottery/lottery_helper.h"
#include "slots/lottery/lottery_ticket_panel.h"
#include "slots/machine/base_machine_manager.h"

namespace Quimbel {

// A panel is made 1.5 seconds after the check, and only for a machine that takes part in an active
// lottery. The panel pointer then gates the rest: while it is null, ticket wins and look changes
// return without effect.
void BaseMachineManager::LotteryPanelCheck() {
    if (!LotteryHelper::Exists() || !_slotMachineModel) return;
    const LotteryHelper& lottery = LotteryHelper::Instance();
    if (!lottery.p_LotteryData.LotteryActive) return;
    const bool takesPart = lottery.IsLotteryMachine(_slotMachineModel->MachineServerName);
    // Whether the machine takes part is settled now, but the panel is tested when the delay ends,
    // so two checks close together still make one panel.
    DelayedCall(1.5f, [this, takesPart] {
        if (takesPart && !m_LotteryPanel) CreateLotteryPanel();
    });
}

void BaseMachineManager::CreateLotteryPanel() {
    Object& parent = LotteryHolder ? *LotteryHolder : GetObject();
    Object* panel =
        Engine::Current().GetScenes().Instantiate(LotteryHelper::Instance().p_GenericLotteryPanel, parent);
    if (!panel) return logError("No lottery panel template");
    m_LotteryPanel = panel->GetInChildren<LotteryTicketPanel>(true);
}

void BaseMachineManager::AddLotteryTickets(std::int32_t tickets, bool play, const char* ticketTrigger) {
    // Tickets that arrive before the panel exists are dropped, neither counted nor published.
    if (!m_LotteryPanel || tickets < 1 || !LotteryHelper::Exists()) return;
    // The shared total rises before the text update and the event, so both run with the new count.
    LotteryHelper::Instance().p_LotteryData.UserTickets += tickets;
    if (ticketTrigger && m_LotteryPanel->p_Ticket) m_LotteryPanel->p_Ticket->SetTrigger(ticketTrigger);
    m_LotteryPanel->UpdateTicketCountText();
    EventsManager::Instance().Publish<bool>(NotificationNames::LotteryTicketWon, play);
}

// The panel's free-spin look, on the animator of the object that holds it.
void BaseMachineManager::LotteryLook(bool freeSpin) {
    if (!m_LotteryPanel) return;
    // An end counts only after a start; a repeated start fires its trigger again.
    if (!freeSpin && !Lottery_FS_ANIM) return;
    Lottery_FS_ANIM = freeSpin;
    Object* parent = m_LotteryPanel->GetObject().Parent();
    if (auto* animator = parent ? parent->Get<Animator>() : nullptr)
        animator->SetTrigger(freeSpin ? "StartFreeSpin" : "EndFreeSpin");
}

}  // namespace Quimbel
