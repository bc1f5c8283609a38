/*
 * Copies the session's balance, level, experience and lucky coins into the widgets of the top bar.
 * Start and OnEnable redraw everything from the session through ShowAll, while bus events update
 * single values in between, and both ways end in the same update methods. Widgets and services may
 * be missing, in which case their part is skipped.
 */
#include "lobby/top_bar/user_data_ui.h"

#include <fmt/format.h>

#include "core/bus/events_names.h"
#include "core/helpers/level_helper.h"
#include "core/helpers/number_format.h"
#include "core/models/session_model.h"
#include "platform/engine/inject/injector.h"
#include "server/api/api_service.h"

namespace Quimbel {

void UserDataUI::Inject(Injector& injector) {
    BaseBehaviour::Inject(injector);
    _session = injector.TryGet<SessionModel>();
    _api = injector.TryGet<ApiService>();
}

void UserDataUI::Start() {
    // Opens the way for OnEnable, which does nothing before this point because Start draws
    // everything itself.
    _started = true;
    ShowAll();
    subscribeToEvent<double>([this](double value) { updateBalance(value); }, EventsNames::BalanceEvent);
    subscribeToEvent<std::int64_t>([this](std::int64_t value) { updateLevel(value); },
                                   EventsNames::LevelEvent);
    subscribeToEvent<float>([this](float value) { updateXP(value); }, EventsNames::ExperiencePercentageEvent);
    subscribeToEvent<double>([this](double value) { updateLuckyCoins(value); }, EventsNames::LuckyCoinsEvent);
}

// Values changed while the bar was hidden show on its return.
void UserDataUI::OnEnable() {
    if (_started) ShowAll();
}

void UserDataUI::ShowAll() {
    if (!_session) return;
    updateBalance(_session->Balance());
    updateLevel(_session->Level());
    updateXP(_session->XPPercentage());
    updateLuckyCoins(_session->LuckyCoins());
}

// Balances are held in hundredths of what the player sees: 1250000 is shown as 12,500. The log and
// the report carry the undivided number. Every call reports, including the redraw when the bar
// returns, but without a balance label nothing is reported at all.
void UserDataUI::updateBalance(double balance) {
    if (!BalanceText) return;
    const std::string plain = fmt::format("{:.0f}", balance);
    if (_api) _api->SendLogzIO({{"ClientBalance", plain}});
    log("ClientBalance : " + plain);
    // Without a session the previous value equals the new one, so the animation has no distance to
    // cover and the "grew" argument is false.
    const double previous = _session ? _session->PreviousBalance() : balance;
    if (auto* animator = BalanceText->Get<NumberAnimator>()) {
        animator->AnimateTo(previous / 100, balance / 100, balance > previous, 1, "#,##0", 0, false);
    } else {
        BalanceText->SetText(NumberFormat::Format(balance / 100, "#,##0"));
    }
}

void UserDataUI::updateLevel(std::int64_t level) {
    if (LevelText) LevelText->SetText(LevelHelper::ShortenUserLevelNumber(level));
}

void UserDataUI::updateXP(float fraction) {
    if (XPSlider) XPSlider->Value = fraction;
}

void UserDataUI::updateLuckyCoins(double amount) {
    // Unlike the balance, this amount is not divided: 1250 is shown as 1,250.
    if (LuckyCoinsText) LuckyCoinsText->SetText(NumberFormat::Format(amount, "#,##0"));
}

}  // namespace Quimbel
