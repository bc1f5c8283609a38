/*
 * Decides what a tap on a machine icon does: open the machine when its content is on the device or
 * the platform is the web, otherwise download the content first. Start asks for the download size,
 * and the answer sets p_MachineLoaded, which OnMachineClick later reads. m_isClicked blocks
 * further taps until a download ends or an entry is refused. The lottery reward runs beside this
 * as a numbered routine, which ends once its number is no longer the current one.
 */
#include "lobby/lobby_machine_icon.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/bus/payloads.h"
#include "core/config/app_config.h"
#include "core/helpers/number_format.h"
#include "core/widgets/number_animator.h"
#include "lobby/lobby_screen.h"
#include "lobby/machine_update_dialog.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/routines/routine.h"
#include "platform/net/bundles/content_bundles.h"
#include "platform/services/system/system_bridge.h"
#include "slots/lottery/lottery_helper.h"
#include "slots/machine/load_machine_command.h"

namespace Quimbel {
namespace {

bool IsWeb() {
    return AppConfig::OperationSystem == "web";
}

}  // namespace

void LobbyMachineIcon::Inject(Injector& injector) {
    BaseBehaviour::Inject(injector);
    _bundles = injector.TryGet<ContentBundles>();
    _system = injector.TryGet<ISystemBridge>();
}

LobbyScreen* LobbyMachineIcon::Lobby() {
    // The lobby is looked up through the root once and then kept; callers still have to handle
    // null when there is none.
    if (!m_lobbyScript)
        if (auto* found = GetObject().Root().GetInChildren<LobbyScreen>(true)) m_lobbyScript = found;
    return m_lobbyScript.Get();
}

void LobbyMachineIcon::Start() {
    Lobby();
    // Opening a machine leaves m_isClicked set, so without this reset a refused entry would leave
    // the icon deaf to taps.
    subscribeToEvent<bool>(
        [this](bool) {
            m_isClicked = false;
            if (LobbyScreen* lobby = Lobby()) lobby->isMovingToMachine = false;
        },
        LoadMachineCommand::EntryRefused);
    if (p_ClientName.empty() || !_bundles) return;
    _bundles->GetDownloadSize(p_ClientName)->OnCompleted(Weak(*this, &LobbyMachineIcon::SizeKnown));
}

void LobbyMachineIcon::SizeKnown(const Operation& query) {
    // Zero bytes left to fetch means the content is already here. A failed query keeps the earlier
    // value, and the download icon is then set from that.
    if (query.Succeeded()) p_MachineLoaded = query.Bytes == 0;
    if (p_DownloadIcon) p_DownloadIcon->SetActive(!p_MachineLoaded && !IsWeb());
}

void LobbyMachineIcon::SetLable(Api::MachineLable label) {
    if (p_featuredLabel) p_featuredLabel->SetActive(label == Api::MachineLable::featured);
    if (p_newLabel) p_newLabel->SetActive(label == Api::MachineLable::new_label);
}

void LobbyMachineIcon::SetImage(bool) {
    LobbyScreen* lobby = Lobby();
    const LobbyIconArt* art = lobby ? lobby->IconArt(p_ClientName) : nullptr;
    // Without art for this client name the icon keeps what it already shows.
    if (!art) return;
    if (Picture && art->Picture) Picture->Picture = art->Picture;
    if (SymbolText) SymbolText->SetText(art->Symbol);
    if (AccentText) AccentText->SetText(art->Accent);
    if (TitleText) TitleText->SetText(art->Title);
}

void LobbyMachineIcon::SetInteractable(bool interactable) {
    if (MachineButton) MachineButton->SetInteractable(interactable);
}

void LobbyMachineIcon::OnMachineClick() {
    if (m_isClicked) return;
    m_isClicked = true;
    EventsManager::Instance().Publish<bool>("SoundManager/PlayGenericClick", true);
    if (p_MachineLoaded || IsWeb()) {
        // The machine's lottery panel counts on from the value shown here.
        if (m_LotteryActive) LotteryHelper::Instance().p_CurrentLocalReward = m_CurrentReward;
        // On the web this can pass false: the machine opens without a download from the icon, and
        // the flag travels on in the load request.
        StartMachine(p_MachineLoaded);
        return;
    }
    if (!_bundles) {
        m_isClicked = false;
        return;
    }
    if (p_DownloadIcon) p_DownloadIcon->SetActive(false);
    if (p_LoadingIcon) p_LoadingIcon->SetActive(true);
    ShowProgress(0);
    _download = _bundles->DownloadDependencies(p_ClientName);
    _download->OnCompleted(Weak(*this, &LobbyMachineIcon::DownloadedMachine));
    // The routine gets its own handle, so it follows this download even if _download is replaced
    // by a later one.
    StartRoutine(FollowDownload(_download));
}

Routine LobbyMachineIcon::FollowDownload(OperationHandle download) {
    while (!download->IsDone()) {
        ShowProgress(download->Progress);
        co_await NextFrame{};
    }
}

void LobbyMachineIcon::ShowProgress(float fraction) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (ProgressFill) ProgressFill->Scale.x = fraction;
    // The cast cuts off decimals, so 0.999 reads 99% and 100% appears only at a full fraction.
    if (ProgressText) ProgressText->SetText(fmt::format("{}%", static_cast<int>(fraction * 100)));
}

void LobbyMachineIcon::DownloadedMachine(const Operation& download) {
    // Taps are let in again after success too: the first tap only downloads, and the next one
    // opens the machine.
    m_isClicked = false;
    if (!download.Succeeded()) {
        logError("The machine's content couldn't be downloaded: " + download.Error());
        // The spinner stays: a later tap tries again.
        ShowMachineUpdateDialog(_system);
        return;
    }
    p_MachineLoaded = true;
    ShowProgress(1);
    const LobbyScreen* lobby = Lobby();
    // While the lobby is already moving to a machine, the spinner is left on.
    if (!(lobby && lobby->isMovingToMachine) && p_LoadingIcon) p_LoadingIcon->SetActive(false);
}

void LobbyMachineIcon::LotteryRewardDisplay() {
    if (!p_RewardTextHolder) return;
    p_RewardTextHolder->SetActive(true);
    m_LotteryActive = true;
    // Zero means no counter runs. Repeated calls then only keep the holder visible and the flag
    // set, and don't start a second routine on the same text.
    if (m_RewardTextCoroutine == 0) {
        m_RewardTextCoroutine = ++_counters;
        StartRoutine(lotteryRewardIncrease(m_RewardTextCoroutine));
    }
}

void LobbyMachineIcon::StopRewardIncrease() {
    // This ends the counting but leaves the reward on the icon, while LotteryDisplayOff hides it
    // as well.
    if (m_RewardTextCoroutine == 0) return;
    m_RewardTextCoroutine = 0;
    m_LotteryActive = false;
}

void LobbyMachineIcon::LotteryDisplayOff() {
    if (p_RewardTextHolder) p_RewardTextHolder->SetActive(false);
    m_LotteryActive = false;
    m_RewardTextCoroutine = 0;
}

Routine LobbyMachineIcon::lotteryRewardIncrease(std::uint64_t counter) {
    // The flag alone isn't enough. If counter 1 sleeps while the display goes off and on again,
    // counter 2 starts; counter 1 then wakes, finds 2 as the current number and ends.
    while (m_LotteryActive && counter == m_RewardTextCoroutine) {
        Label* text = p_RewardText.Get();
        if (LotteryHelper::Instance().CountRewardUp(m_CurrentReward, m_NextTickReward, text,
                                                    text ? text->Get<NumberAnimator>() : nullptr)) {
            // Going back to zero here lets a later LotteryRewardDisplay start a fresh counter.
            StopRewardIncrease();
            co_return;
        }
        co_await Seconds{2};
    }
}

void LobbyMachineIcon::StartMachine(bool isLoaded) {
    LobbyScreen* lobby = Lobby();
    if (lobby) {
        // Set before the publish, so that a refusal raised during it can still clear the flag.
        lobby->isMovingToMachine = true;
        if (lobby->p_Preloader) lobby->p_Preloader->SetActive(true);
    }
    EventsManager::Instance().Publish(NotificationNames::LoadMachine,
                                      StartMachineModel{p_ServerName, p_ClientName, isLoaded});
}

}  // namespace Quimbel
