/*
 * Keeps the client's picture of the lottery in step with the server between replies. A reply
 * replaces the stored data, then either ends the lottery or sets the end time and growth rate from
 * the present moment, plans the next request and announces the update. Displays then ask for the
 * reward and time left, which are worked out from the clock on each call. Initialize has to run
 * before replies can arrive here.
 */
#include "slots/lottery/lottery_helper.h"

#include <algorithm>

#include "core/bus/notification_names.h"
#include "core/helpers/number_format.h"
#include "core/widgets/number_animator.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/time/clock.h"
#include "server/connection/base_server_connection.h"

namespace Quimbel {

void LotteryHelper::Inject(Injector& injector) {
    BaseBehaviourSingleton::Inject(injector);
    m_ServerConnection = injector.TryGet<BaseServerConnection>();
    m_EventsManager = injector.TryGet<EventsManager>();
}

void LotteryHelper::Initialize() {
    if (m_ServerConnection) {
        m_ServerConnection->LotteryResponseReceived.Add(*this, &LotteryHelper::lotteryDataResponse);
    } else {
        logError("No game-server connection: the lottery stays off");
    }
    p_LotteryData = LotteryData{};
}

void LotteryHelper::lotteryDataResponse(const GameServer::Models::LotteryResponseModel& response) {
    p_LotteryData = LotteryData{response.LotteryActive,       response.MachineList,
                                response.TotalTimeLeftInSecs, response.TimeTillNextMilestone,
                                response.CurrentReward,       response.NextMilestoneReward,
                                response.UserTickets,         response.ImageURL.value_or("")};
    // An ended lottery returns before the times are set or a request is planned.
    if (!p_LotteryData.LotteryActive || p_LotteryData.TotalTimeLeftInSecs < 1) return lotteryOver();
    updateParams();
    // A milestone at or after the end needs no new request, because the lottery is over by then.
    if (p_LotteryData.TimeTillNextMilestone < p_LotteryData.TotalTimeLeftInSecs)
        StartRoutine(sendLotteryRequest());
    // Published after the times and rate are set, so subscribers that read the reward get the new
    // values.
    if (m_EventsManager) m_EventsManager->Publish<bool>(NotificationNames::LotteryDataUpdated, true);
}

void LotteryHelper::updateParams() {
    const auto now = Time().Now();
    m_LotteryEndTime = now + std::chrono::seconds(p_LotteryData.TotalTimeLeftInSecs);
    m_TimeOfUpdateReceived = now;
    const std::int64_t steps = p_LotteryData.TimeTillNextMilestone;
    // Whole-number division drops the rest: from 1,000 to 1,950 in 100 seconds gives 9 a second.
    // Zero steps would divide by zero.
    m_RewardIncreasePerSec =
        steps == 0 ? 0 : (p_LotteryData.NextMilestoneReward - p_LotteryData.CurrentRewardFromServer) / steps;
}

// Each reply with a milestone ahead waits on its own; a newer reply does not cancel an older wait.
Routine LotteryHelper::sendLotteryRequest() {
    const std::int32_t seconds = p_LotteryData.TimeTillNextMilestone;
    // A milestone due now sends nothing; asking at once could turn replies and requests into a
    // tight loop.
    if (seconds == 0) co_return;
    co_await RealSeconds{static_cast<float>(seconds)};
    if (m_ServerConnection) m_ServerConnection->RequestLotteryData();
}

std::int64_t LotteryHelper::GetCurrentReward() const {
    const auto milestone = m_TimeOfUpdateReceived + std::chrono::seconds(p_LotteryData.TimeTillNextMilestone);
    const auto remaining = std::chrono::duration<double>(milestone - Time().Now()).count();
    // Cut to whole seconds and held at 0, so growth stops once the milestone has passed. With 100
    // seconds to go at the reply, a start of 1,000 and 9 a second, 30.4 seconds later 69 remain,
    // and the reward is 1,000 + 31 * 9 = 1,279.
    const std::int64_t secondsRemaining = remaining > 0 ? static_cast<std::int64_t>(remaining) : 0;
    // The growth is formed in single precision, as the displays have always shown it.
    const float grown = static_cast<float>(p_LotteryData.TimeTillNextMilestone - secondsRemaining) *
                        static_cast<float>(m_RewardIncreasePerSec);
    return p_LotteryData.CurrentRewardFromServer + static_cast<std::int64_t>(grown);
}

bool LotteryHelper::CountRewardUp(std::int64_t& shown, std::int64_t& next, Label* text,
                                  NumberAnimator* counter) const {
    next = GetCurrentReward();
    // Zero marks a display that has not started yet. A remembered reward below 1 counts as none,
    // and the server's figure is used.
    if (shown == 0) {
        shown = p_CurrentLocalReward >= 1 ? p_CurrentLocalReward : p_LotteryData.CurrentRewardFromServer;
        if (text) text->SetText(NumberFormat::Format(static_cast<double>(shown), "#,##0"));
    }
    // The count only ever goes up while the display lives.
    if (shown < next) {
        if (counter)
            counter->AnimateTo(static_cast<double>(shown), static_cast<double>(next), true, 2, "#,##0", 0.04f,
                               true);
        // Moves on even without a counter, so the next call starts from this reward.
        shown = next;
    }
    return next >= p_LotteryData.NextMilestoneReward;
}

LotteryHelper::Clock::duration LotteryHelper::GetTimeLeft() {
    const auto left = m_LotteryEndTime - Time().Now();
    // Before the first running reply the end time is still the clock's epoch, so the answer is
    // zero then too.
    if (std::chrono::duration<double>(left).count() > 0) return left;
    lotteryOver();
    return Clock::duration::zero();
}

void LotteryHelper::lotteryOver() {
    // Cleared before the event goes out, so a subscriber that checks a machine during it already
    // gets false.
    p_LotteryData.LotteryActive = false;
    EventsManager& bus = m_EventsManager ? *m_EventsManager : EventsManager::Instance();
    bus.Publish<bool>(NotificationNames::LotteryOver, true);
}

bool LotteryHelper::IsLotteryMachine(const std::string& serverName) const {
    const auto& list = p_LotteryData.MachineList;
    // The machine list outlives the end of the lottery, which is why the active flag is tested as
    // well.
    return p_LotteryData.LotteryActive && std::find(list.begin(), list.end(), serverName) != list.end();
}

}  // namespace Quimbel
