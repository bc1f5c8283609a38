/*
 * Runs the lobby: Start builds an icon for each listed machine, applies promotions that are
 * already loaded, and then subscribes to the bus, through which later replies, lottery updates and
 * connection losses arrive. Promotions drive the wheel countdown, the top bar's bonus and, once
 * per login flow, the dialogs and campaigns. Routines share fields with the handlers: running
 * flags keep one countdown and one wheel switcher alive, and _bonusTimer makes outdated waits end
 * silently. Lottery updates find icons by server name in lobbyMachinesList and keep those taking
 * part in m_ActiveLotteryMachines.
 */
#include "lobby/lobby_screen.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/bus/events_names.h"
#include "core/bus/notification_names.h"
#include "core/bus/payloads.h"
#include "core/campaigns/campaigns_manager.h"
#include "core/dialogs/coin_store_dialog_data.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/generic_dialog.h"
#include "core/dialogs/offers/campaign_dialog_request.h"
#include "core/dialogs/offers/reward_dialog_data.h"
#include "core/dialogs/system/update_dialogs.h"
#include "core/helpers/log_helper.h"
#include "core/helpers/object_extensions.h"
#include "core/models/promotions_model.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "core/pictures/image_loader.h"
#include "core/sound/sound_manager.h"
#include "lobby/lobby_elimination_icon.h"
#include "lobby/lobby_machine_icon.h"
#include "lobby/promo/promo_box_manager.h"
#include "login/merge/merge_dialog.h"
#include "platform/engine/anim/animator.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/clock.h"
#include "server/api/api_service.h"
#include "slots/lottery/lottery_helper.h"

namespace Quimbel {
namespace {

// Hours wrap at 24, so exactly one day reads 00:00:00.
std::string Clock(std::int64_t seconds) {
    return fmt::format("{:02}:{:02}:{:02}", (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60);
}

}  // namespace

void LobbyScreen::Inject(Injector& injector) {
    BaseBehaviour::Inject(injector);
    _promotions = injector.TryGet<PromotionsModel>();
    _session = injector.TryGet<SessionModel>();
    _screens = injector.TryGet<ScreensAndDialogsModel>();
    _api = injector.TryGet<ApiService>();
}

const LobbyIconArt* LobbyScreen::IconArt(const std::string& clientName) const {
    const auto found = std::ranges::find(LobbyIconsList, clientName, &LobbyIconArt::Name);
    // The pointer leads into LobbyIconsList itself, so it holds only as long as that list isn't
    // changed. Null means there is no art for the name.
    return found == LobbyIconsList.end() ? nullptr : &*found;
}

void LobbyScreen::Start() {
    isMovingToMachine = false;
    lobbyMachinesList.clear();
    // The feature buttons stay off until OnPromotionsLoaded turns them on, which may happen a few
    // lines below.
    EnableFeatureButtons(false);
    SendLogzEvent("Lobby_Impression");
    SendLogzEvent("Lobby_Machines");
    if (DialogManager::Exists()) DialogManager::Instance().HideLoading();
    if (_promotions && _promotions->LobbyMachinesList) InitMachines();
    // Promotions may have arrived before this screen began to listen. Their event won't come again
    // for it, so the handler is called directly; it ignores its text.
    if (_promotions && _session && _session->IsPromotionsLoaded) {
        OnPromotionsLoaded("");
        // Banners kept from an earlier reply are shown without waiting for a new request.
        if (_promotions->PromoBoxBannersData && PromotionsBannersContainer &&
            PromotionsBannersContainer->GetObject().ActiveInHierarchy())
            PromotionsBannersContainer->InitBannerData(*_promotions->PromoBoxBannersData);
    }
    Extensions::ObjectExtensions::Check(*this, "DailyWheelTimerText", static_cast<bool>(DailyWheelTimerText));
    EventsManager::Instance().Publish(SoundManager::PlayAudioEvent,
                                      AudioRequestPayload(1, LobbyMusic, AudioType::Music, true));
    if (_screens) _screens->IsInLobby = true;
    StartRoutine(BackgroundSoundLoop());
    subscribeToEvent<std::string>([this](const std::string& text) { OnDailyWheelCollected(text); },
                                  NotificationNames::DailyWheelCollected);
    subscribeToEvent<std::string>([this](const std::string& text) { OnPromotionsLoaded(text); },
                                  NotificationNames::PromotionsLoaded);
    subscribeToEvent<Api::PromoBoxVO>([this](const Api::PromoBoxVO& reply) { OnPromoBoxResponse(reply); });
    subscribeToEvent<Api::WhatsHotVo>([this](const Api::WhatsHotVo& reply) { OnWhatsHotResponse(reply); });
    subscribeToEvent<bool>([this](bool) { ShowSoftUpdate(); }, NotificationNames::NoDialogQueuedOrShowing);
    subscribeToEvent<GameServer::Models::ContestStateResponseModel>(
        [this](const GameServer::Models::ContestStateResponseModel& record) {
            OnContestStateChange(record);
        });
    subscribeToEvent<bool>([this](bool) { LotteryDataUpdate(); }, NotificationNames::LotteryDataUpdated);
    subscribeToEvent<bool>([this](bool) { resetLotteryMachines(); }, NotificationNames::LotteryOver);
    subscribeToEvent<int>([this](int code) { OnSFSConnectionLost(code); },
                          NotificationNames::SFSConnectionLost);
}

void LobbyScreen::SendLogzEvent(const std::string& name) {
    if (!_api) return;
    ApiService::ParameterMap entry{{"message", name}};
    if (name == "Lobby_Machines") {
        const bool listed = _promotions && _promotions->LobbyMachinesList;
        entry.Set("gotPromotions", true);
        entry.Set("gotMachinesList", listed);
        // The count is sent as text, and is "0" when there is no list.
        entry.Set("machines_count", std::to_string(listed ? _promotions->LobbyMachinesList->size() : 0));
    }
    _api->SendLogzIO(std::move(entry));
}

void LobbyScreen::InitMachines() {
    if (!MachineIconTemplate || !MachinesContainer) return;
    for (const Api::LobbyMachine& machine : *_promotions->LobbyMachinesList) {
        // A contest machine falls back to the plain icon when there is no elimination template,
        // and then no contest state is asked for, since a plain icon couldn't show it.
        const bool contest = machine.IsElimination && EliminationIconTemplate;
        LobbyMachineIcon& icon =
            contest ? EliminationIconTemplate(*MachinesContainer) : MachineIconTemplate(*MachinesContainer);
        if (contest)
            EventsManager::Instance().Publish<std::string>(NotificationNames::ContestUpdate,
                                                           machine.ServerName.value_or(""));
        icon.SetLable(machine.Label);
        icon.p_ServerName = machine.ServerName.value_or("");
        icon.p_ClientName = machine.Name.value_or("");
        if (!icon.p_ClientName.empty()) icon.GetObject().SetName(icon.p_ClientName);
        const auto& lottery = LotteryHelper::Instance().p_LotteryData;
        // All three must hold for a running lottery. SetLotteryMachine sets the picture too, so
        // both branches leave the icon with one.
        if (lottery.LotteryActive && lottery.TotalTimeLeftInSecs > 0 && !lottery.MachineList.empty()) {
            SetLotteryMachine(icon.p_ServerName, icon);
        } else {
            icon.SetImage(false);
        }
        lobbyMachinesList.emplace_back(&icon);
        // Machines need the game server, so without a login there the icon is shown but can't be
        // tapped.
        if (!_session || !_session->IsLoggedInToSmartfox) icon.SetInteractable(false);
    }
}

void LobbyScreen::EnableFeatureButtons(bool enable) {
    if (WhatsHotBtn) WhatsHotBtn->SetInteractable(enable);
    if (GemClubBtn) GemClubBtn->SetInteractable(enable);
    // The overlay's tint goes with the buttons: half-opaque black while they are off, fully clear
    // once they are on.
    if (WheelOverlay) WheelOverlay->Tint = Color{0, 0, 0, enable ? 0.0f : 0.5f};
}

void LobbyScreen::OnPromotionsLoaded(const std::string&) {
    if (!_promotions) return;
    if (_promotions->LobbyBackground && !_promotions->LobbyBackground->empty() && LobbyBackground)
        ImageLoader::Instance().LoadImage(*_promotions->LobbyBackground, LobbyBackground);
    InitPromotions();
    EnableFeatureButtons(true);
    // The merge offer is for guests only; other login types skip it even when the flag is set.
    if (_session && _session->ShowMergeOffer && _session->CurrentLoginType == LoginType::Guest)
        MakeDialog<Dialogs::MergeDialog::MergeDialogData>()->Show();
}

void LobbyScreen::InitPromotions() {
    if (!_promotions->IsDailyAvailable()) {
        timeToDailyWheel = _promotions->TimeToDaily();
        // A countdown that already runs reads timeToDailyWheel at each tick, so storing the new
        // time is enough. A second routine would take off two seconds per second.
        if (!_countdownRunning) StartRoutine(DailyWheelCountDown());
    }
    // SwitchWheel never ends, so the flag it sets must keep later promotions from starting
    // another, which would flip the wheel twice as often.
    if (!_switcherRunning) StartRoutine(SwitchWheel());
    if (FireWheelCostText && _promotions->FireWheelData && _promotions->FireWheelData->Configuration)
        FireWheelCostText->SetText("for only " +
                                   _promotions->FireWheelData->Configuration->PriceString.value_or(""));
    auto& bus = EventsManager::Instance();
    const auto& bonus = _promotions->StoreBonusData;
    ++_bonusTimer;  // a later record replaces the wait of an earlier one
    // A cooldown of 300 hides the bonus now and shows it 300 seconds later. Without a record it
    // stays hidden with no wait, and a cooldown of 0 shows it at once.
    if (!bonus || bonus->Cooldown != 0) {
        bus.Publish<bool>(EventsNames::TopBarShowBonus, false);
        if (bonus) StartRoutine(ShowBonus(static_cast<float>(bonus->Cooldown)));
    } else {
        bus.Publish<bool>(EventsNames::TopBarShowBonus, true);
    }
    // Everything above may run for each promotions event, but what follows happens once per login
    // flow. The flag is in the session model and not in this screen, so a lobby that is built
    // again doesn't repeat the dialogs.
    if (!_session || _session->IsLoginFlowFinished) return;
    _session->IsLoginFlowFinished = true;
    InitializeLoginBonuses();
    // Login campaigns go first because they open dialogs; the rest only gather pictures and can
    // wait until the promo box has been asked for.
    InitializeCampaigns(true);
    bus.Publish<bool>(NotificationNames::PromoBoxRequest, true);
    InitializeCampaigns(false);
}

void LobbyScreen::InitializeLoginBonuses() {
    // A link that carries no currency opens no dialog.
    if (_promotions->BonusLink && _promotions->BonusLink->CurrencyAmount != 0)
        MakeDialog<SpecialOfferBonusDialogData>(*_promotions->BonusLink)->Show();
    if (!_promotions->PersonalOffer) return;
    for (const Api::PersonalOffer& offer : *_promotions->PersonalOffer) {
        // An offer without a package has nothing to give.
        if (!offer.Packages || offer.Packages->empty()) continue;
        // Only the first package of an offer is shown, even if it has more.
        MakeDialog<PersonalOfferDialogData>(offer.Url.value_or(""), offer.Packages->front(),
                                            std::to_string(offer.OfferId))
            ->Show();
    }
}

// The callback holds nothing of this scene: a picture that arrives after the lobby is gone still
// queues its campaign.
CampaignsManager::Callback LobbyScreen::ShowLoginCampaigns() const {
    return [fullName = _session ? _session->FullName : std::nullopt](const Api::CampaignData& campaign) {
        // A campaign for which no request can be made is skipped.
        if (auto request = CampaignDialogRequest(campaign, fullName)) request->Show();
    };
}

// The login campaigns open as their pictures arrive; the others only fetch theirs for later.
void LobbyScreen::InitializeCampaigns(bool login) {
    if (!_promotions->CampaginsList) return;
    std::vector<Api::CampaignData> chosen;
    for (const Api::CampaignData& campaign : *_promotions->CampaginsList) {
        // A campaign without a trigger counts as not being for login, so the two calls split the
        // list with no entry left out or taken twice.
        const bool isLogin = campaign.Trigger && campaign.Trigger->Name == Api::CampaignTrigger::login;
        if (isLogin == login) chosen.push_back(campaign);
    }
    if (chosen.empty()) return;
    if (login) {
        CampaignsManager::Instance().InitializeCampaigns(std::move(chosen), ShowLoginCampaigns());
        return;
    }
    // The callback keeps the model and not this screen, so a picture that arrives after the lobby
    // is gone can still be stored. The model has to outlive the pending loads.
    PromotionsModel* promotions = _promotions;
    CampaignsManager::Instance().InitializeCampaigns(
        std::move(chosen), [promotions](const Api::CampaignData& done) {
            LogHelper::Log("Initialize Other Campaigns Done!");
            // The list is looked at afresh because it may have been emptied or replaced while the
            // picture loaded. Matching by ID and not by position keeps the picture with its
            // campaign.
            if (!promotions->CampaginsList) return;
            for (Api::CampaignData& kept : *promotions->CampaginsList)
                if (kept.CampaginID == done.CampaginID) kept.ImageTexture = done.ImageTexture;
        });
}

void LobbyScreen::OnPromoBoxResponse(const Api::PromoBoxVO& reply) {
    // The reply is kept even when the banner container is hidden, so that Start can use it the
    // next time the lobby opens.
    if (_promotions) _promotions->PromoBoxBannersData = reply;
    if (PromotionsBannersContainer && PromotionsBannersContainer->GetObject().ActiveInHierarchy())
        PromotionsBannersContainer->InitBannerData(reply);
}

// A reply with nothing to show takes the spinner down, so that the back key works again.
void LobbyScreen::OnWhatsHotResponse(const Api::WhatsHotVo&) {
    // The reply itself isn't read: the campaigns come from the model, so they must be stored there
    // before this event is published.
    if (!_promotions || !_promotions->WhatsHotCampaignList || _promotions->WhatsHotCampaignList->empty()) {
        if (DialogManager::Exists()) DialogManager::Instance().HideLoading();
        return;
    }
    CampaignsManager::Instance().InitializeCampaigns(*_promotions->WhatsHotCampaignList,
                                                     ShowLoginCampaigns());
}

Routine LobbyScreen::ShowBonus(float seconds) {
    // The number is taken before the wait. If InitPromotions runs meanwhile, _bonusTimer moves on,
    // say from 1 to 2, and this wait ends without showing a bonus that the newer record may still
    // hold back.
    const std::uint64_t timer = _bonusTimer;
    co_await Seconds{seconds};
    if (timer == _bonusTimer) EventsManager::Instance().Publish<bool>(EventsNames::TopBarShowBonus, true);
}

Routine LobbyScreen::DailyWheelCountDown() {
    _countdownRunning = true;
    log("DailyWheelCountDown Start");
    while (true) {
        if (timeToDailyWheel <= 0) {
            log("DailyWheelCountDown End");
            // With the other face in view nothing is switched here; SwitchWheel picks the button
            // or the timer at its next turn.
            if (showingDailyWheel) {
                if (DailyWheelButton) DailyWheelButton->SetActive(true);
                if (DailyWheelTimer) DailyWheelTimer->SetActive(false);
            }
            break;
        }
        // The count drops before it is shown: from 3 the text reads 2, 1 and 0, and the button
        // replaces the timer a second after the 0.
        --timeToDailyWheel;
        // The model's remaining time is kept in step with the text, so its other readers don't
        // work with the value from load time.
        if (_promotions->DailyWheelData) _promotions->DailyWheelData->TimeLeft = timeToDailyWheel;
        if (DailyWheelTimerText) DailyWheelTimerText->SetText(Clock(timeToDailyWheel));
        co_await Seconds{1};
    }
    _countdownRunning = false;
}

Routine LobbyScreen::SwitchWheel() {
    _switcherRunning = true;
    while (true) {
        if (WheelBtn)
            if (auto* animator = WheelBtn->Get<Animator>()) animator->SetTrigger("switch");
        // The face flips before the first wait, so the start value of showingDailyWheel is
        // replaced at once. Availability is asked again at every turn, since the countdown may
        // have run out in between.
        showingDailyWheel = !showingDailyWheel;
        const bool daily = _promotions->IsDailyAvailable();
        if (DailyWheelButton) DailyWheelButton->SetActive(showingDailyWheel && daily);
        if (DailyWheelTimer) DailyWheelTimer->SetActive(showingDailyWheel && !daily);
        if (FireWheelText) FireWheelText->SetActive(!showingDailyWheel);
        co_await Seconds{10};
    }
}

void LobbyScreen::PlayEffect(const ClipRef& clip) {
    EventsManager::Instance().Publish(SoundManager::PlayAudioEvent,
                                      AudioRequestPayload(1, clip, AudioType::SoundFX));
}

// The crowd, then a siren and coins now and then, and the crowd again at the 110-second mark.
Routine LobbyScreen::BackgroundSoundLoop() {
    while (true) {
        PlayEffect(CrowdAudio);
        float elapsed = 0;
        // With waits of 20 seconds each round takes 22, so rounds end at 22, 44, 66 and 88; the
        // last passes 80, and 22 seconds are left until the crowd returns.
        while (elapsed < 80) {
            const float wait = Chance().Range(15.0f, 30.0f);
            co_await Seconds{wait};
            PlayEffect(SirenAudio);
            co_await Seconds{2};
            PlayEffect(CoinsAudio);
            elapsed += wait + 2;
        }
        // The last round can start just under 80 and take up to 32 seconds, which may pass 110.
        // Nothing is left to wait then, so the crowd returns on the next frame.
        if (110 - elapsed > 0) {
            co_await Seconds{110 - elapsed};
        } else {
            co_await NextFrame{};
        }
    }
}

void LobbyScreen::OnDailyWheelCollected(const std::string&) {
    // If the wheel is available there is no time to count down.
    if (!_promotions || _promotions->IsDailyAvailable()) return;
    timeToDailyWheel = _promotions->TimeToDaily();
    if (!_countdownRunning) StartRoutine(DailyWheelCountDown());
}

void LobbyScreen::SetLotteryMachine(const std::string& serverName, LobbyMachineIcon& icon) {
    // The picture is set before the check, so machines outside the lottery get theirs as well.
    icon.SetImage(false);
    const auto& lottery = LotteryHelper::Instance().p_LotteryData;
    if (std::ranges::find(lottery.MachineList, serverName) == lottery.MachineList.end()) return;
    if (lottery.LotteryActive) icon.LotteryRewardDisplay();
    m_ActiveLotteryMachines[serverName] = &icon;
}

void LobbyScreen::LotteryDataUpdate() {
    const LotteryHelper::LotteryData lottery = LotteryHelper::Instance().p_LotteryData;
    // Less than a second left counts as over, so the icons are cleared without waiting for the
    // event that ends the lottery.
    if (!lottery.LotteryActive || lottery.TotalTimeLeftInSecs < 1 || lottery.MachineList.empty())
        return resetLotteryMachines();
    const auto listed = [&](const std::string& name) {
        return std::ranges::find(lottery.MachineList, name) != lottery.MachineList.end();
    };
    // The names are compared both ways. If A and B are tracked and only A is listed, the first
    // loop finds no difference and the second does. With nothing tracked the sets count as
    // different, so the icons are looked up.
    bool same = !m_ActiveLotteryMachines.empty();
    for (const std::string& name : lottery.MachineList) same = same && m_ActiveLotteryMachines.contains(name);
    for (const auto& [name, icon] : m_ActiveLotteryMachines) same = same && listed(name);
    if (!same) {
        for (const std::string& name : lottery.MachineList) {
            const auto found = std::ranges::find_if(
                lobbyMachinesList,
                [&](const Ref<LobbyMachineIcon>& icon) { return icon && icon->p_ServerName == name; });
            // A listed machine without an icon here isn't tracked, so the next update finds a
            // difference again and repeats the search.
            if (found == lobbyMachinesList.end()) continue;
            (*found)->SetImage(false);
            // An entry that is already tracked keeps its icon.
            m_ActiveLotteryMachines.try_emplace(name, *found);
        }
        // The loop walks a copy because it erases from the real map, which would otherwise
        // invalidate the iterator in use.
        for (const auto& [name, icon] : std::map(m_ActiveLotteryMachines)) {
            if (listed(name)) continue;
            if (icon) {
                icon->SetImage(false);
                icon->LotteryDisplayOff();
            }
            m_ActiveLotteryMachines.erase(name);
        }
    }
    // This is done even when the set is the same: an icon whose counter has stopped starts
    // counting again with the new data, and one still counting gets no second counter.
    for (const auto& [name, icon] : m_ActiveLotteryMachines)
        if (icon) icon->LotteryRewardDisplay();
}

void LobbyScreen::resetLotteryMachines() {
    for (const auto& [name, icon] : m_ActiveLotteryMachines) {
        if (!icon) continue;
        icon->LotteryDisplayOff();
        icon->SetImage(false);
    }
    // The entries go as well, so the next lottery is compared with an empty map and sets up its
    // icons anew.
    m_ActiveLotteryMachines.clear();
}

// At most once while the program runs, when no dialog is in the way.
void LobbyScreen::ShowSoftUpdate() {
    // Without the softUpdate object the method leaves before SoftUpdateShown is set, so the single
    // showing isn't used up.
    if (!_session || !_session->ShowSoftUpdate || _session->SoftUpdateShown || !softUpdate) return;
    softUpdate->GetObject().SetActive(true);
    softUpdate->StartIntroAnim();
    _session->SoftUpdateShown = true;
}

// A record of a machine that is not in the list changes nothing.
void LobbyScreen::OnContestStateChange(const GameServer::Models::ContestStateResponseModel& record) {
    if (!_promotions || !_promotions->LobbyMachinesList || !MachinesContainer) return;
    const auto& machines = *_promotions->LobbyMachinesList;
    // The record's ContestName is matched against the machines' server names, the same name
    // InitMachines sends when it asks for the state.
    const auto machine = std::ranges::find(machines, record.ContestName, &Api::LobbyMachine::ServerName);
    if (machine == machines.end()) return;
    // Only elimination icons take a contest state, and every one of them with this server name
    // gets it.
    for (auto* icon : MachinesContainer->GetAllInChildren<LobbyElminiationMachineIcon>(true))
        if (icon->p_ServerName == machine->ServerName) icon->SetState(record);
}

void LobbyScreen::OnSFSConnectionLost(int) {
    // Opening a machine needs the connection, so the icons stay visible but stop taking taps.
    for (const Ref<LobbyMachineIcon>& icon : lobbyMachinesList)
        if (icon) icon->SetInteractable(false);
}

void LobbyScreen::OnStoreClick() {
    MakeDialog<CoinStoreDialogData>()->Show();
}

void LobbyScreen::OnWheelCLick() {
    if (!_promotions || !_session || !_session->IsPromotionsLoaded) return;
    if (DialogManager::Exists()) DialogManager::Instance().ShowLoading();
    auto& bus = EventsManager::Instance();
    bus.Publish<bool>(SoundManager::PlayGenericClick, true);
    // Availability decides the screen, not the face in view: a tap while the fire wheel shows
    // still opens the daily wheel if that is ready.
    bus.Publish(NotificationNames::GoToScreen,
                _promotions->IsDailyAvailable() ? eScreenType::DailyWheel : eScreenType::FireWheel);
}

void LobbyScreen::OnWhatsHotClick() {
    // The spinner goes up before the request; when the reply brings no campaigns,
    // OnWhatsHotResponse takes it down.
    if (DialogManager::Exists()) DialogManager::Instance().ShowLoading();
    EventsManager::Instance().Publish<bool>(NotificationNames::WhatsHotRequest, true);
}

void LobbyScreen::OnZelvoClick() {
    if (DialogManager::Exists()) DialogManager::Instance().ShowLoading();
    EventsManager::Instance().Publish(NotificationNames::GoToScreen, eScreenType::Zelvo_VevovAzezuvi);
}

// The club's own checks come with its screen; until then the button leads to where it will be.
void LobbyScreen::OnGemClubClick() {
    EventsManager::Instance().Publish<bool>(SoundManager::PlayGenericClick, true);
    EventsManager::Instance().Publish(NotificationNames::GoToScreen, eScreenType::GemClubLobby);
}

void LobbyScreen::OnHourlyBonusClick() {
    EventsManager::Instance().Publish<bool>(SoundManager::PlayGenericClick, true);
    MakeDialog<GenericDialogData>("Oops!", "This screen couldn't be opened.\nPlease try again in a moment.",
                                  "OK")
        ->Show();
}

}  // namespace Quimbel
