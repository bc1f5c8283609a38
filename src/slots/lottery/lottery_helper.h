#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/singletons.h"
#include "records/game/models/hourly_models.h"

namespace Quimbel {

class Label;
class NumberAnimator;

class BaseServerConnection;

// The one copy of the running lottery: the last reply of the game server, the reward as it grows
// towards the next milestone, and the time left. Asks the server again when a milestone is due and
// tells the rest of the client on "LOTTERY_DATA_UPDATED" and "LOTTERY_OVER". Lives for the process.
class LotteryHelper final : public BaseBehaviourSingleton<LotteryHelper> {
public:
    using Clock = std::chrono::system_clock;

    // A plain copy of the last reply; readers that keep a snapshot copy it whole.
    struct LotteryData {
        bool LotteryActive = false;
        std::vector<std::string> MachineList;  // server names of the machines that take part
        std::int32_t TotalTimeLeftInSecs = 0;
        std::int32_t TimeTillNextMilestone = 0;
        std::int64_t CurrentRewardFromServer = 0;
        std::int64_t NextMilestoneReward = 0;
        std::int32_t UserTickets = 0;
        std::string ImageUrl;
    };

    // The template of the in-machine panel that the machine makes.
    std::string p_GenericLotteryPanel = "LotteryMachinePanel";
    // The reward last shown by a panel or lobby icon when it went away; the next display counts on
    // from it.
    std::int64_t p_CurrentLocalReward = 0;
    LotteryData p_LotteryData;

    // Listens to the connection's lottery replies and clears the state. Runs once, before the
    // connection opens.
    void Initialize();
    void lotteryDataResponse(const GameServer::Models::LotteryResponseModel& response);
    std::int64_t GetCurrentReward() const;
    // One step of a display's count of the growing reward, every two seconds: `shown` starts from the
    // reward last shown anywhere (or the server's), and `counter` counts `text` on from it to the reward
    // now, which `next` keeps. True once that has reached the next milestone, where the count stops.
    bool CountRewardUp(std::int64_t& shown, std::int64_t& next, Label* text, NumberAnimator* counter) const;
    // The time until the lottery ends; zero, and "LOTTERY_OVER" again, once it has.
    Clock::duration GetTimeLeft();
    void UpdateLocalReward(std::int64_t reward) { p_CurrentLocalReward = reward; }
    void lotteryOver();
    // Whether the machine of that server name takes part in a running lottery.
    bool IsLotteryMachine(const std::string& serverName) const;

protected:
    void Inject(Injector& injector) override;

private:
    void updateParams();
    Routine sendLotteryRequest();

    BaseServerConnection* m_ServerConnection = nullptr;
    EventsManager* m_EventsManager = nullptr;
    std::int64_t m_RewardIncreasePerSec = 0;
    Clock::time_point m_LotteryEndTime;
    Clock::time_point m_TimeOfUpdateReceived;
};

}  // namespace Quimbel
