/*
 * Carries one showing of a bonus level from its prize to the machine's continuation. Init stores
 * both and hands over to StartBonusLevel; Credit and EndBonusLevel then each guard against running
 * twice.
 */
#include "slots/bonus/base_bonus_level.h"

#include "core/helpers/log_helper.h"
#include "core/models/session_model.h"
#include "platform/engine/anim/animator.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/objects/object.h"

namespace Quimbel {

void BaseBonusLevel::Inject(Injector& injector) {
    _sessionModel = injector.TryGet<SessionModel>();
}

void BaseBonusLevel::Init(std::int64_t bonus, std::function<void()> callback,
                          std::optional<GameServer::Models::BonusGameResultModel> result) {
    BonusGameResult = std::move(result);
    Callback = std::move(callback);
    // A server result takes precedence over the bonus argument.
    _totalBonus = BonusGameResult ? BonusGameResult->TotalWon : bonus;
    _credited = false;
    GetObject().SetActive(true);
    StartBonusLevel();
}

bool BaseBonusLevel::Credit() {
    // Without a session model the prize is not marked as paid, and the caller gets the same false
    // as for a repeat.
    if (_credited || !_sessionModel) return false;
    _credited = true;
    _sessionModel->SetBalance(_sessionModel->Balance() + static_cast<double>(_totalBonus));
    return true;
}

void BaseBonusLevel::SetStage(int stage) {
    _stage = stage;
    if (MyAnimator) MyAnimator->SetInteger("stage", stage);
}

void BaseBonusLevel::ExternalEnd() {
    if (!IsShowing) return;
    SetStage(0);
    if (MyAnimator) MyAnimator->SetTrigger("Reset");
    Credit();
    EndBonusLevel();
}

// The continuation runs once per showing, however the showing ends.
void BaseBonusLevel::EndBonusLevel() {
    if (!IsShowing) return;
    started = false;
    IsShowing = false;
    GetObject().SetActive(false);
    // Callback is emptied before it is called, so a continuation that calls Init again can store a
    // new one without losing it.
    if (auto callback = std::exchange(Callback, nullptr)) callback();
}

void BaseBonusLevel::Unhandled(std::string_view operation) const {
    LogHelper::Log(std::string(operation) + " is not overridden", GetObject().Name());
}

}  // namespace Quimbel
