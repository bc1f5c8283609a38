/*
 * Shows a running lottery on a machine and in its info dialog, with the figures read from
 * LotteryHelper. Start subscribes to the lottery events and starts two routines, one for the
 * reward and one for the clock; a data update starts again whichever has ended. A running flag
 * keeps a second copy of a loop from starting, and a loop number makes an outdated copy quit. The
 * end of the lottery stops the routines and hides the panel, while destruction hands the shown
 * reward back to the helper.
 */
#include "rooms/lottery/lottery_machine_panel.h"

#include <fmt/format.h>

#include "core/bus/notification_names.h"
#include "core/dialogs/dialog_manager.h"
#include "core/helpers/number_format.h"
#include "core/pictures/image_loader.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/button.h"
#include "slots/lottery/lottery_helper.h"

namespace Quimbel {

void ShowLotteryTimeLeft(std::chrono::system_clock::duration left, Label* days, Label* daysText, Label* hms) {
    // A deadline already passed counts as zero, so the clock stops at 00:00:00 and never shows a
    // negative time.
    const auto seconds =
        std::max<std::int64_t>(0, std::chrono::duration_cast<std::chrono::seconds>(left).count());
    const std::int64_t wholeDays = seconds / 86400;
    for (Label* label : {days, daysText}) {
        if (label) label->GetObject().SetActive(wholeDays > 0);
    }
    if (days && wholeDays > 0) days->SetText(std::to_string(wholeDays));
    // 93,784 seconds give one whole day and "02:03:04": 93784 / 3600 is 26 hours, and 26 % 24
    // leaves 2.
    if (hms)
        hms->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60));
}

void LotteryMachinePanel::Awake() {
    UpdateTicketCountText();
}

void LotteryMachinePanel::Start() {
    subscribeToEvent<bool>(&LotteryMachinePanel::AnimateTicket, NotificationNames::LotteryTicketWon);
    subscribeToEvent<bool>(&LotteryMachinePanel::lotteryOver, NotificationNames::LotteryOver);
    subscribeToEvent<bool>(&LotteryMachinePanel::GetUpdatedTicketCount,
                           NotificationNames::LotteryDataUpdated);
    downloadInfoBG();
    // The notice goes out at the end of the frame, when the subscriptions above are already in
    // place.
    StartRoutine(InitNotice());
    startCounters();
    if (m_timer && LotteryHelper::Instance().p_LotteryData.LotteryActive) StartRoutine(AnimateToTimer(1.5f));
}

void LotteryMachinePanel::UpdateTicketCountText() {
    if (p_TicketsText)
        p_TicketsText->SetText(std::to_string(LotteryHelper::Instance().p_LotteryData.UserTickets));
}

void LotteryMachinePanel::downloadInfoBG() {
    const std::string& address = LotteryHelper::Instance().p_LotteryData.ImageUrl;
    if (address.empty()) return;
    ImageLoader::Instance().LoadImage(address, nullptr, Weak(*this, [this](bool loaded) {
                                          // The info button changes only once the picture has
                                          // loaded. With no address or a failed load it stays as
                                          // the template built it.
                                          if (!loaded || !m_PanelInfoBtn) return;
                                          m_PanelInfoBtn->Tint = Color{1, 1, 1, 1};
                                          if (auto* button = m_PanelInfoBtn->GetObject().Get<Button>())
                                              button->SetInteractable(true);
                                      }));
}

Routine LotteryMachinePanel::InitNotice() {
    co_await EndOfFrame{};
    EventsManager::Instance().Publish<bool>(NotificationNames::LotteryInitInLobby, true);
}

Routine LotteryMachinePanel::AnimateToTimer(float seconds) {
    co_await Seconds{seconds};
    if (m_timer) m_timer->SetTrigger("ToTimer");
}

// A loop that has ended, at a milestone or with the lottery, starts again with the next data.
void LotteryMachinePanel::startCounters() {
    // Set before either loop starts, since both test it in their loop condition.
    m_LotteryActive = true;
    if (!_rewardRunning) {
        _rewardRunning = true;
        // The new number shuts out any older copy still asleep. If loop 1 is waiting when the
        // number moves to 3, it wakes, finds 1 != 3 and quits.
        StartRoutine(lotteryRewardIncrease(++_rewardLoop));
    }
    if (!_timeRunning) {
        _timeRunning = true;
        StartRoutine(lotteryTimeLeft(++_timeLoop));
    }
}

// Clearing m_LotteryActive ends the clock loop too, at its next wake-up. If startCounters sets it
// again before then, the same clock loop goes on, because _timeRunning is still true.
void LotteryMachinePanel::StopRewardIncrease() {
    ++_rewardLoop;
    _rewardRunning = false;
    m_LotteryActive = false;
}

Routine LotteryMachinePanel::lotteryRewardIncrease(int loop) {
    while (loop == _rewardLoop && m_LotteryActive) {
        // A true result ends the count. StopRewardIncrease resets the running flag itself, so
        // returning here skips nothing that is needed.
        if (LotteryHelper::Instance().CountRewardUp(m_CurrentReward, m_NextTickReward, p_RewardText.Get(),
                                                    m_NumAnimator.Get())) {
            StopRewardIncrease();
            co_return;
        }
        co_await Seconds{2};
    }
    // Only the current loop may clear the flag. An outdated one would clear its successor's, and
    // startCounters could then start a second loop beside it.
    if (loop == _rewardLoop) _rewardRunning = false;
}

Routine LotteryMachinePanel::lotteryTimeLeft(int loop) {
    while (loop == _timeLoop && m_LotteryActive) {
        ShowLotteryTimeLeft(LotteryHelper::Instance().GetTimeLeft(), m_daysNumber.Get(), m_daysText.Get(),
                            m_HrsMinsSecs.Get());
        co_await RealSeconds{1};
    }
    if (loop == _timeLoop) _timeRunning = false;
}

void LotteryMachinePanel::AnimateTicket(bool play) {
    if (m_LotteryActive && play && p_Ticket) p_Ticket->SetTrigger("NewTicket");
}

void LotteryMachinePanel::TicketAnimOver() {
    UpdateTicketCountText();
    StartRoutine(AnimateToTimer(1.5f));
}

void LotteryMachinePanel::GetUpdatedTicketCount(bool) {
    UpdateTicketCountText();
    startCounters();
}

void LotteryMachinePanel::lotteryOver(bool) {
    // Stopped routines never reach their own last lines, so the running flags are reset by hand
    // below. Left true, they would keep startCounters from starting the loops again.
    StopAllRoutines();
    ++_rewardLoop;
    ++_timeLoop;
    _rewardRunning = _timeRunning = false;
    m_LotteryActive = false;
    GetObject().SetActive(false);
}

void LotteryMachinePanel::OpenInfoPopup() {
    MakeDialog<LotteryInfoDialogData>(Ref<LotteryMachinePanel>(this),
                                      m_InfoBGHolder ? m_InfoBGHolder->Picture : nullptr, m_InfoLogo,
                                      m_InfoText)
        ->Show();
}

// The shown reward is kept for the next panel or lobby icon. Only its digits are read: the counter
// may be caught mid-count with its "$".
void LotteryMachinePanel::OnDestroy() {
    if (m_LotteryActive && p_RewardText && LotteryHelper::Exists()) {
        std::string digits;
        for (char c : p_RewardText->Text()) {
            // "$1,234,567" becomes "1234567"; the sign and the separators drop out.
            if (c >= '0' && c <= '9') digits += c;
        }
        // Up to 18 digits fit in a signed 64-bit number, so std::stoll cannot overflow here. An
        // empty string would make it throw, hence the first test.
        if (!digits.empty() && digits.size() < 19)
            LotteryHelper::Instance().UpdateLocalReward(std::stoll(digits));
    }
    BaseBehaviour::OnDestroy();
}

void LotteryInfoDialog::Start() {
    LotteryHelper& lottery = LotteryHelper::Instance();
    // A picture that is not in the cache (the address changed since) leaves the template's own.
    const auto& cache = ImageLoader::Instance().LoadedImages;
    if (const auto found = cache.find(lottery.p_LotteryData.ImageUrl); found != cache.end() && m_BGImage)
        m_BGImage->Picture = found->second;
    // Must be true before the routine starts, or its loop would end at the first test.
    m_LotteryActive = true;
    StartRoutine(lotteryTimeLeft());
    subscribeToEvent<bool>([this](bool) { Dismiss(); }, NotificationNames::LotteryOver);
    DialogManager::Instance().DialogDoneLoading();
}

Routine LotteryInfoDialog::lotteryTimeLeft() {
    while (m_LotteryActive) {
        ShowLotteryTimeLeft(LotteryHelper::Instance().GetTimeLeft(), m_daysNumber.Get(), m_daysText.Get(),
                            m_HrsMinsSecs.Get());
        co_await RealSeconds{1};
    }
}

}  // namespace Quimbel
