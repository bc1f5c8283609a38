#pragma once

#include "core/base/base_behaviour.h"
#include "core/widgets/masked_slider.h"
#include "core/widgets/number_animator.h"
#include "platform/engine/draw/label.h"

namespace Quimbel {

class ApiService;
class SessionModel;

// The player's balance, level, experience and lucky coins in the top bar, as the session changes them.
class UserDataUI final : public BaseBehaviour {
public:
    // Set by the builder; each is optional.
    Ref<Label> BalanceText;
    Ref<Label> LevelText;
    Ref<Label> LuckyCoinsText;
    Ref<MaskedSlider> XPSlider;

    void updateBalance(double balance);
    void updateLevel(std::int64_t level);
    void updateXP(float fraction);
    void updateLuckyCoins(double amount);

protected:
    void Inject(Injector& injector) override;
    void OnEnable() override;
    void Start() override;

private:
    void ShowAll();

    SessionModel* _session = nullptr;
    ApiService* _api = nullptr;
    bool _started = false;
};

}  // namespace Quimbel
