#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/base/base_behaviour.h"
#include "platform/engine/base/ref.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/routines/routine.h"
#include "records/game/models/spin_models.h"
#include "records/game/results.h"

namespace Quimbel {

class SessionModel;

class LedLightManager;
class LineManager;
class reelManager;
struct MachineAudioData;
struct MachineInfoData;
struct MachineLabelsData;

// Drives one set of reels: starts them together, gives each its slice of the outcome, staggers the
// stops (longer for the anticipating reels of the player's machine), queues and plays free spins,
// starts the win presentation, and announces every spin's end with "SpinFinished" and its seat.
class SpinManager final : public BaseBehaviour {
public:
    using SpinResultModel = GameServer::Models::SpinResultModel;
    static constexpr std::string_view SpinFinished = "SpinFinished";

    MachineLabelsData* machineLabels = nullptr;
    MachineAudioData* machineAudio = nullptr;
    MachineInfoData* machineInfo = nullptr;
    Ref<Label> TotalWinText;
    Ref<Label> FreeSpinWinText;
    Ref<Label> FreeSpinText;
    bool IsPlayer = false;
    bool IsMuted = false;
    float spinEndDelay = 0.3f;
    float anticipationTime = 4.5f;
    float TotalFreeSpinWon = 0;         // hundredths, as the presentation shows it
    std::int64_t FreeSpinWonExact = 0;  // the same sum in whole hundredths, which is what is credited
    std::int32_t seatId = 0;
    Ref<LineManager> lineManager;
    std::vector<Ref<reelManager>> reels;
    Ref<LedLightManager> ledLightManager;
    Ref<Object> roomSymbolAnim;
    bool mainMachine = true;
    std::vector<SpinResultModel> freeSpinResults;
    bool ExitingFreeSpin = false;
    bool showRoomBonusSymbolAnim = false;
    std::int32_t stoppedReelsCount = 0;
    bool spinning = false;
    std::int32_t freeSpinCount = 0;
    std::int32_t freeSpinTotal = 0;
    std::optional<SpinResultModel> spin_result;

    bool IsSpinning() const { return spinning; }
    bool IsFreeSpin() const { return freeSpinCount > 0; }
    std::int32_t FreeSpinsRemaining() const { return freeSpinCount; }

    void StartSpin();
    void SetResultData(const SpinResultModel& result);
    void SetFreeSpins(const SpinResultModel& trigger, std::vector<SpinResultModel> queue);
    void NextFreeSpin();
    void StopSpin();

protected:
    void Inject(Injector& injector) override;
    void Awake() override;
    void Start() override;

private:
    void OnReelBounce();
    void OnReelStopped();
    void OnRoomVariables(const GameServer::Response::RoomVariableUpdateResponse& update);
    void EndSpin();
    Routine PlayNextFreeSpin();
    bool _setUp = false;
    const SessionModel* _session = nullptr;
};

}  // namespace Quimbel
