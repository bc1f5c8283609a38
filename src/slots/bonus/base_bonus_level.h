#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/engine/anim/animator.h"
#include "platform/engine/base/ref.h"
#include "platform/engine/objects/component.h"
#include "records/game/models/bonus_models.h"

namespace Quimbel {

class Animator;
class SessionModel;

// The base of every machine's bonus-level pick game: the server has decided the prize before the game
// starts, and the game only stages its reveal. It credits the prize once per showing, whichever way
// the showing ends, and calls the machine's continuation once.
class BaseBonusLevel : public Component {
public:
    bool IsShowing = false;
    bool started = false;
    Ref<Object> collectParticles;  // shown when the prize is collected
    std::int64_t TotalBonus() const { return _totalBonus; }

    virtual void Init(std::int64_t bonus, std::function<void()> callback,
                      std::optional<GameServer::Models::BonusGameResultModel> result);
    virtual void StartBonusLevel() { Unhandled("StartBonusLevel"); }
    virtual void StartGame() { Unhandled("StartGame"); }
    virtual void CollectSelected() { Unhandled("CollectSelected"); }
    // Ends a showing level from outside: the prize is paid, unless it has been already.
    void ExternalEnd();
    void EndBonusLevel();

protected:
    void Inject(Injector& injector) override;
    void SetStage(int stage);
    // Adds the prize to the balance the first time in a showing; false after that.
    bool Credit();
    void Unhandled(std::string_view operation) const;

    SessionModel* _sessionModel = nullptr;
    std::int64_t _totalBonus = 10100;
    std::optional<GameServer::Models::BonusGameResultModel> BonusGameResult;
    std::function<void()> Callback;
    Ref<Animator> MyAnimator;
    int _stage = 0;

private:
    bool _credited = false;
};

}  // namespace Quimbel
