#pragma once

#include <chrono>
#include <cstdint>

#include "core/base/base_behaviour.h"
#include "core/dialogs/base_dialog.h"
#include "core/widgets/number_animator.h"
#include "platform/engine/anim/animator.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/routines/routine.h"
#include "slots/lottery/lottery_ticket_panel.h"

namespace Quimbel {

// Writes the time left as the lottery's faces show it: whole days apart (hidden without one), then
// hours, minutes and seconds.
void ShowLotteryTimeLeft(std::chrono::system_clock::duration left, Label* days, Label* daysText, Label* hms);

// The lottery above the reels of a machine that takes part: the growing reward, the time left, the
// player's tickets and a ticket animation when a spin wins some, and the way to the info dialog.
class LotteryMachinePanel : public LotteryTicketPanel {
public:
    // Set by the template's builder.
    Ref<Label> p_RewardText, p_TicketsText;
    Ref<NumberAnimator> m_NumAnimator;
    SpriteRef m_InfoLogo, m_InfoText;
    Ref<Label> m_daysNumber, m_daysText, m_HrsMinsSecs;
    Ref<Animator> m_timer;  // "ToTimer": from the ticket face to the timer face
    Ref<Image> m_InfoBGHolder;
    Ref<Image> m_PanelInfoBtn;

    void UpdateTicketCountText() override;
    void OpenInfoPopup();
    void TicketAnimOver();
    void AnimateTicket(bool play);
    bool IsCounting() const { return m_LotteryActive; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void startCounters();
    void StopRewardIncrease();
    void lotteryOver(bool);
    void GetUpdatedTicketCount(bool);
    void downloadInfoBG();
    Routine InitNotice();
    Routine AnimateToTimer(float seconds);
    Routine lotteryRewardIncrease(int loop);
    Routine lotteryTimeLeft(int loop);

    bool m_LotteryActive = false;
    std::int64_t m_CurrentReward = 0;
    std::int64_t m_NextTickReward = 0;
    // A loop runs while its number is the current one; changing the number stops it.
    int _rewardLoop = 0, _timeLoop = 0;
    bool _rewardRunning = false, _timeRunning = false;
};

// Played at the end of the ticket animation: hands over to the panel.
class TicketAnimation : public Component {
public:
    Ref<LotteryMachinePanel> m_MachinePanelScript;
    void TicketAnimOver() {
        if (m_MachinePanelScript) m_MachinePanelScript->TicketAnimOver();
    }
};

class LotteryInfoDialogData : public BaseDialogData {
public:
    LotteryInfoDialogData(Ref<LotteryMachinePanel> panel, SpriteRef background, SpriteRef logo,
                          SpriteRef text)
        : BaseDialogData(DialogViewType::LotteryInfo, Priority::Normal, DialogType::UI),
          m_LotteryMachinePanelScript(std::move(panel)),
          m_BG(std::move(background)),
          m_Logo(std::move(logo)),
          m_Text(std::move(text)) {}

    Ref<LotteryMachinePanel> m_LotteryMachinePanelScript;
    SpriteRef m_BG, m_Logo, m_Text;
};

// How the lottery works, over the lottery's own picture, with the time left counting down.
class LotteryInfoDialog final : public BaseDialog<LotteryInfoDialogData> {
public:
    Ref<Image> m_BGImage;
    Ref<Label> m_daysNumber, m_daysText, m_HrsMinsSecs;

protected:
    void Start() override;

private:
    Routine lotteryTimeLeft();
    bool m_LotteryActive = false;
};

}  // namespace Quimbel
