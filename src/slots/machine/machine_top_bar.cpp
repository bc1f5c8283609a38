/*
 * Keeps the balance label up to date and sends the player back to the lobby through the event bus.
 * Start subscribes first and then paints the session model's current balance, so the label does
 * not wait for a change.
 */
#include "slots/machine/machine_top_bar.h"

#include "core/bus/events_manager.h"
#include "core/bus/events_names.h"
#include "core/bus/notification_names.h"
#include "core/helpers/number_format.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "platform/engine/inject/injector.h"

namespace Quimbel {

void MachineTopBar::Inject(Injector& injector) {
    BaseBehaviour::Inject(injector);
    _sessionModel = injector.TryGet<SessionModel>();
}

void MachineTopBar::Start() {
    subscribeToEvent<double>([this](double balance) { Show(balance); }, EventsNames::BalanceEvent);
    Show(_sessionModel ? _sessionModel->Balance() : 0);
}

void MachineTopBar::Show(double balance) {
    // Balances are in hundredths: 12300 is shown as 123.
    if (BalanceText) BalanceText->SetText(NumberFormat::Format(balance / 100, "#,##0"));
}

void MachineTopBar::GoToLobby() {
    EventsManager::Instance().Publish("SoundManager/PlayGenericClick", true);
    EventsManager::Instance().Publish(NotificationNames::GoToScreen, eScreenType::Lobby);
}

}  // namespace Quimbel
