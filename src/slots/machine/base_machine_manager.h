#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "core/base/base_behaviour.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/base/ref.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/routines/routine.h"
#include "records/game/models/bonus_models.h"
#include "records/game/models/room_models.h"
#include "records/game/models/spin_models.h"
#include "records/game/results.h"
#include "slots/bets/bet_manager.h"

namespace Quimbel {

class BaseServerConnection;
class HttpClient;
class ISystemBridge;
class LotteryTicketPanel;
class MiniMachineManager;
struct PromotionsModel;
class SessionModel;
class SlotMachineModel;
class SpinManager;
struct MachineAudioData;
struct MachineInfoData;

// The controller of one machine scene: joins the machine's room, takes the player's seat, sends the
// spin request once the balance covers it, watches the reply's time-out, hands the reply to the
// player's reels, and carries the spin's end through credits, free spins, big wins, bonus levels,
// auto-spin and the idle prompts. Leaves the room when the scene goes.
class BaseMachineManager : public BaseBehaviour {
public:
    using SpinResultModel = GameServer::Models::SpinResultModel;
    using SpinResultResponseModel = GameServer::Models::SpinResultResponseModel;
    using TakeSeatResponseModel = GameServer::Models::TakeSeatResponseModel;
    using BonusGameResultModel = GameServer::Models::BonusGameResultModel;
    using SpinInProgressResponseModel = GameServer::Models::SpinInProgressResponseModel;

    // Scene references.
    Ref<SpinManager> PlayerSpinManager;
    Ref<Quimbel::BetManager> BetManager;
    Ref<Object> Cameras;
    SpriteRef BigWinBackground;
    Ref<Object> FreeSpinBackground, WinningsBarRegular, WinningsBarFreeSpin, Topbar;
    Ref<Object> TabsContainer;
    // The player's own picture on their seat, and the guest pictures that a digit 0 to 9 picks.
    Ref<Image> UserImage;
    std::vector<SpriteRef> GuestImages;
    // The scene plays a room-bonus game, whose end releases the spin end that its start holds back.
    bool IsRoomBonusMachine = false;
    // The other seats' mini machines, and where the lottery panel goes (machine_seats.cpp,
    // machine_lottery.cpp).
    std::vector<Ref<MiniMachineManager>> MiniMachines;
    Ref<Object> LotteryHolder;
    Ref<LotteryTicketPanel> m_LotteryPanel;

    // Entry points of the machine's buttons.
    void OnSpinRequest(bool MaxBet);
    void OnStopSpin(bool keepAutoSpin);
    void OnAutoSpin();
    // The auto-spin button while auto-spin runs.
    void StopAutoSpin();

    bool AutoSpin() const { return _autoSpin; }
    bool InFreeSpin() const { return _inFreeSpin; }
    bool WaitingForReply() const { return _spinCountdown; }
    std::int32_t UserSeat() const { return userSeatID; }
    // At rest: seated, no request pending, the reels still, no spin end held back, no free spins.
    bool AtRest() const;

protected:
    void Inject(Injector& injector) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    virtual void OnSpinFinished(std::int32_t seat);
    virtual void OnUserSpinFinished();
    virtual void OnSpinActionRepsonse(const SpinResultResponseModel& response);
    virtual void OnSeatTaken(const TakeSeatResponseModel& response);

    // Part of the spin end (machine_spin_end.cpp).
    // The start of the player's spin end in every machine: held back while a room bonus runs (false),
    // else the bet panel locked, a win outside free spins credited and a win effect played.
    bool BeginUserSpinEnd();
    void OnUserSpinFinishedBonusLevel(std::function<void()> continuation);
    void OnUserSpinFinishedBigWin(bool continueFreeSpins);
    void ExitFreeSpin();
    void AnimateFreeSpin(bool in);
    glm::vec2 ReelsCentre() const;
    void ToggleTabsUI(bool enable);
    void StartRoomBonus(bool start);
    void ClearRoomBonus(bool clear);
    void DelayedCall(float seconds, std::function<void()> action);
    void UnlockButtonsFixForBonus();
    void OnSpinReqeustFixForBonus();
    void OnUserSpinFinishedBigWinFixForBonus();
    bool BonusPending() const;
    bool IsBigWin(const SpinResultModel& outcome) const;
    void NextFreeSpin();
    void PlayEffect(const ClipRef& clip, float volume = 1);
    void PlayMusic(const ClipRef& clip, bool loop);
    void IdleStep(float dt);

    // The other seats (machine_seats.cpp).
    using MessageResponse = GameServer::Response::MessageResponse;
    using UserActionResponse = GameServer::Response::UserActionResponse;
    using SeatStructureResponseModel = GameServer::Models::SeatStructureResponseModel;
    void InitSeatEvents();
    void OnSeatUpdated(const SeatStructureResponseModel& structure);
    void OnUserAction(const UserActionResponse& action);
    void OnMessageReceived(const MessageResponse& message);
    void ShowOnMiniMachine(const GameServer::Models::PlayerModel& player);
    // Another seat's spin on its mini machine; its free spins show the seat's free-spin background
    // unless they are a sticky-wild series.
    void OnOtherSpin(const SpinResultResponseModel& reply, std::vector<SpinResultModel> freeSpins,
                     bool freeSpinBackground = true);
    void OnOtherSpinFinished(std::int32_t seat);
    bool SeatsBeyondMiniMachines(std::int32_t seat);
    // The "Machine Temporarily Unavailable" notice, whose button leads to the lobby.
    void MachineUnavailable();
    void SeatWait(float dt);
    void MuteMiniMachines(bool mute);
    MiniMachineManager* MiniMachineOfSeat(std::int32_t seat) const;
    MiniMachineManager* MiniMachineOfUser(std::int32_t userId) const;
    bool HasMiniMachines() const;

    // The lottery panel (machine_lottery.cpp).
    void LotteryPanelCheck();
    void CreateLotteryPanel();
    // Adds won tickets to the lottery and shows them on the panel; none without a panel.
    void AddLotteryTickets(std::int32_t tickets, bool play, const char* ticketTrigger);
    void LotteryLook(bool freeSpin);
    bool Lottery_FS_ANIM = false;

    MachineInfoData* _machineInfo = nullptr;
    MachineAudioData* _machineAudio = nullptr;
    SessionModel* _sessionModel = nullptr;
    SlotMachineModel* _slotMachineModel = nullptr;
    PromotionsModel* _promotionsModel = nullptr;
    BaseServerConnection* gameServer = nullptr;
    HttpClient* _http = nullptr;
    ISystemBridge* _system = nullptr;

    std::int32_t userSeatID = 0;
    double _lastbet = 0;
    double _stake = 0;  // the full bet debited for the request that waits for its reply
    std::optional<SpinResultModel> _lastSpinResultData;
    std::optional<BonusGameResultModel> _lastSpinBonus;
    bool _inFreeSpin = false;
    std::int32_t m_KeepFreeSpins = 0;
    std::int32_t m_KeepLotteryTicketsWon = 0;
    bool _autoSpin = false;
    bool _spinCountdown = false;
    float SpinRequestCountdown = 10;
    bool RoomBonusActive = false, RoomBonusHeldSpin = false;
    float _lastSpinCountdown = 120;
    std::int32_t _timeToKeepSpinPhase = 0;
    bool _kickingPlayer = false;
    bool stillPlayingPopupOpen = false;
    bool isVoiceChat = false;
    float MasterVolume = 1;
    // A stop asked for before the outcome came: applied as soon as it comes.
    bool _stopPending = false;
    bool _seated = false;
    float _seatWait = 10;  // time left for the player's own seat reply
    bool _bonusShowing = false;
    bool _bonusPlayed = false;  // the outcome's bonus level has been played

    void CheckDailySpinCount();
    void EndSpinWithoutOutcome(const std::string& why, bool betTaken);
    // Whether a spin reply is the player's own; a failed one names nobody, and while the player's
    // own request waits it is that one's.
    bool OwnSpinReply(const SpinResultResponseModel& reply) const;
    // Whether the reply came without an outcome; a failed own reply ends the spin, its stake kept.
    bool EndIfSpinReplyFailed(const SpinResultResponseModel& reply, bool own);
    void onSpinRequstResponse(const SpinInProgressResponseModel& progress);
    // The reply's common part: the count-down off, the outcome kept, the stop offered, experience.
    void TakeReply(const SpinResultResponseModel& reply, const SpinResultModel& outcome);

private:
    void InitEvents();
    void JoinRoom();
    void ShowUserPicture();
    Routine GetUserImage(std::string address);
    void TopBarBonus();
    void SpinTimeout();
    void OutOfCoins();
    bool SpinBusy() const;
    void OnBonusGameResult(const BonusGameResultModel& result);
    Routine RunLater(float seconds, std::function<void()> action);
};

}  // namespace Quimbel
