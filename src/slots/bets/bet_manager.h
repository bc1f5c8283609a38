#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/base/base_behaviour.h"
#include "platform/engine/base/ref.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/ui/button.h"

namespace Quimbel {

class BetsDataProvider;
class SessionModel;
class SlotMachineModel;
struct MachineAudioData;
struct MachineInfoData;

// The bet panel: the full bet on show, the ladder of per-line steps with its raise and lower
// buttons, a bet that stays affordable as the balance changes, and the locks the controller sets on
// the spin, max-bet, stop, raise and lower buttons. Announces the crown level of the chosen bet.
class BetManager : public BaseBehaviour {
public:
    static constexpr std::string_view CrownLevelChange = "CrownLevelChange";

    MachineInfoData* machineInfo = nullptr;
    MachineAudioData* machineAudio = nullptr;
    BetsDataProvider* _betsDataProvider = nullptr;
    SessionModel* _sessionModel = nullptr;
    SlotMachineModel* _slotMachineModel = nullptr;
    Ref<Button> RaiseBetButton, LowerBetButton;
    Ref<Label> BetText;
    Ref<Button> SpinButton, MaxBetButton, StopButton;

    std::int64_t Bet() const;
    std::int64_t FullBet() const { return GetFullBet(betIndex); }
    std::int64_t GetFullBet(std::int32_t index) const;
    virtual void UpdateBetSteps();
    void RaiseBet();
    void LowerBet();
    void MinimizeBet();
    void MaximaizeBet();
    void LockButtons(bool showStop);
    void UnlockButtons(bool showSpin);
    void UnlockExternal() { UnlockButtons(true); }
    bool IsLocked() const { return forceLock; }
    std::int32_t BetIndex() const { return betIndex; }
    const std::vector<std::int64_t>& BetSteps() const { return _betSteps; }
    std::int32_t CrownLevel() const { return crownlevel; }

protected:
    void Inject(Injector& injector) override;
    void Start() override;

private:
    void OnBalance(double balance);
    void UpdateBetIndex(bool fromTop);
    void ShowBet();
    void SetButtonLocks();
    void CheckCrowns();
    void Enable(const Ref<Button>& button, bool enabled);
    void Show(const Ref<Button>& button, bool shown);
    void PlayEffect(bool up);

    double userBalance = 0;
    std::int32_t betIndex = 0;
    bool forceLock = false;
    std::int32_t crownlevel = 0;
    std::vector<std::int64_t> _betSteps;
    bool _started = false;
};

}  // namespace Quimbel
