/*
 * Turns one promo record into a tappable banner. InitBannerData stores the fields, Choose tests
 * whether type and link lead somewhere and binds a closure, and its verdict switches the object on
 * or off. OnClick later reports the tap and runs that closure. Offers and machines are judged
 * against the promotions model as it stands when the record is set, so the model has to be filled
 * before. A machine banner goes further: its bundle is downloaded first, then the load command is
 * published, with _isClicked holding off further taps meanwhile.
 */
#include <fmt/format.h>

#include <algorithm>

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/notification_names.h"
#include "core/bus/payloads.h"
#include "core/dialogs/coin_store_dialog_data.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/info_dialog.h"
#include "core/dialogs/offers/campaign_dialog_request.h"
#include "core/models/promotions_model.h"
#include "core/models/session_model.h"
#include "core/sound/sound_manager.h"
#include "lobby/lobby_screen.h"
#include "lobby/machine_update_dialog.h"
#include "lobby/promo/promo_box_manager.h"
#include "lobby/top_bar/lobby_top_bar.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/clock.h"
#include "platform/net/bundles/content_bundles.h"
#include "platform/services/system/system_bridge.h"
#include "slots/machine/load_machine_command.h"

namespace Quimbel {
void PromoBoxBannerModel::Inject(Injector& injector) {
    BaseBehaviour::Inject(injector);
    _promotionsModel = injector.TryGet<PromotionsModel>();
    _session = injector.TryGet<SessionModel>();
    _bundles = injector.TryGet<ContentBundles>();
    _system = injector.TryGet<ISystemBridge>();
}

// A machine that refused the player lets the banner be tapped again.
void PromoBoxBannerModel::Start() {
    subscribeToEvent<bool>([this](bool) { _isClicked = false; }, LoadMachineCommand::EntryRefused);
}

// A false return means the banner leads nowhere and is hidden; the box then tries its next record
// on this same slot.
bool PromoBoxBannerModel::InitBannerData(const std::string& type, const std::string& image,
                                         const std::string& bannerLink, bool inGemClub) {
    promoType = type;
    imageUrl = image;
    link = bannerLink;
    _inGemClub = inGemClub;
    _isClicked = false;
    // Cleared before Choose, whose refusals leave the action untouched; a reused slot would
    // otherwise keep the action of its earlier banner.
    onClickAction = nullptr;
    result = Choose();
    // Has to follow Choose, which sets the analyticsType that the default art depends on.
    ShowDefaultArt();
    GetObject().SetActive(result);
    return result;
}

void PromoBoxBannerModel::UseDefault() {
    promoType = "default";
    imageUrl = link = "none";
    _isClicked = false;
    // ShowDefaultArt compares against this same text to recognise the fallback banner, so the two
    // literals must stay equal.
    analyticsType = "Default banner coin shop";
    onClickAction = [] { MakeDialog<CoinStoreDialogData>()->Show(); };
    result = true;
    ShowDefaultArt();
    GetObject().SetActive(true);
}

void PromoBoxBannerModel::ShowPicture(SpriteRef picture) {
    if (Picture) Picture->Picture = std::move(picture);
    ShowDefaultArt();
}

// A banner whose picture is not in yet shows the default art rather than an empty frame.
void PromoBoxBannerModel::ShowDefaultArt() {
    if (DefaultArt)
        DefaultArt->SetActive(analyticsType == "Default banner coin shop" || !Picture || !Picture->Picture);
}

void PromoBoxBannerModel::Click() const {
    EventsManager::Instance().Publish<bool>(SoundManager::PlayGenericClick, true);
}

// The action of the banner's type, when the banner leads somewhere the player can go.
bool PromoBoxBannerModel::Choose() {
    // Also wipes the fallback marker left by an earlier UseDefault, so that a real picture can
    // replace the default art.
    analyticsType = promoType;
    // Stands in when there is no model or no campaign list: the loops below then find nothing, and
    // both offer types are refused.
    static const std::vector<Api::CampaignData> none;
    const std::vector<Api::CampaignData>& campaigns =
        _promotionsModel && _promotionsModel->CampaginsList ? *_promotionsModel->CampaginsList : none;
    if (promoType == "open_offer") {
        std::vector<const Api::CampaignData*> offers;
        for (const auto& campaign : campaigns)
            if (campaign.Type != Api::CampaignType::Form && campaign.Type != Api::CampaignType::Info)
                offers.push_back(&campaign);
        if (offers.empty()) return false;
        // Taken by value, after the empty check because an empty list has no index to draw. The
        // closure gets its own copy, so the tap still shows this offer if the model's list is
        // replaced later.
        const Api::CampaignData chosen = *offers[Chance().Range(0, static_cast<int>(offers.size()))];
        if (chosen.Type != Api::CampaignType::OnePackageOffer && chosen.Type != Api::CampaignType::Blitz &&
            chosen.Type != Api::CampaignType::Triple) {
            logError(fmt::format("ERROR: Special offer type unrecognized: {} in campaign: {}",
                                 static_cast<int>(chosen.Type), chosen.CampaginID.value_or("")));
            return false;
        }
        onClickAction = [chosen] {
            if (auto request = CampaignDialogRequest(chosen, std::nullopt)) request->Show();
        };
        return true;
    }
    if (promoType == "info") {
        if (link == "none" || link.empty()) return false;
        // The address is copied into the closure, so a later change of link does not alter what
        // this action opens.
        onClickAction = [this, address = link] {
            Api::CampaignData picture;
            picture.AssetLocationUrl = address;
            MakeDialog<InfoDialogData>(picture, DialogViewType::Info)->Show();
            Click();
        };
        return true;
    }
    if (promoType == "feature_link") {
        if (link == "whats_hot") {
            // The screen is looked up at the tap, not here: without one the banner is still
            // accepted and the tap opens nothing.
            onClickAction = [this] {
                if (lobbyScreen) lobbyScreen->OnWhatsHotClick();
            };
        } else if (link == "coin_store") {
            onClickAction = [] { MakeDialog<CoinStoreDialogData>()->Show(); };
        } else if (link == "profile") {
            onClickAction = [this] {
                if (topBar) topBar->OnUserPicClick();
            };
        } else if (link == "gem_club" && !_inGemClub) {
            // Inside the gem club this link falls through to the refusal below, since it would
            // lead where the player already is.
            onClickAction = [this] {
                if (lobbyScreen) lobbyScreen->OnGemClubClick();
            };
        } else {
            return false;
        }
        return true;
    }
    if (promoType == "open_machine") {
        // The conditional builds an optional of its own, and the const reference keeps it alive
        // until the block ends.
        const auto& machines = _promotionsModel ? _promotionsModel->LobbyMachinesList : std::nullopt;
        // A matching name is not enough: the load command also carries the server name, so a
        // machine without one is refused.
        const bool listed =
            machines && std::ranges::any_of(*machines, [&](const Api::LobbyMachine& machine) {
                return machine.Name == link && machine.ServerName && !machine.ServerName->empty();
            });
        if (!listed) return false;
        machineName = link;
        onClickAction = [this] { OnMachineClick(); };
        return true;
    }
    if (promoType == "external_link") {
        // Only a web page: the link comes from outside and must not open anything else.
        onClickAction = [this, address = link] {
            if (_system && IsWebAddress(address)) _system->OpenAddress(address);
            Click();
        };
        return true;
    }
    if (promoType == "personal_offer") {
        // The first flagged campaign in list order wins; with the second and fifth flagged, the
        // second is shown.
        const Api::CampaignData* flagged = nullptr;
        for (const auto& campaign : campaigns)
            if (!flagged && campaign.PromoBoxOffer) flagged = &campaign;
        if (!flagged) return false;
        // The information dialog reads the campaign from its own record.
        onClickAction = [this, campaign = *flagged] {
            MakeDialog<InfoDialogData>(campaign, DialogViewType::Info)->Show();
            Click();
        };
        return true;
    }
    logError("ERROR: Action type: " + promoType + " unrecognized in Lobby Promotions");
    // UseDefault overwrites these three fields, so they are saved and put back. An unknown type
    // "abc" therefore stays readable in promoType, while the tap opens the coin store and is
    // reported as the default banner.
    const std::string type = promoType, image = imageUrl, bannerLink = link;
    UseDefault();
    promoType = type;
    imageUrl = image;
    link = bannerLink;
    return true;
}

// Reported before the action runs, under analyticsType, which for a fallback banner differs from
// promoType.
void PromoBoxBannerModel::OnClick() {
    Click();
    EventsManager::Instance().Publish(
        NotificationNames::SendAnalytics,
        AnalyticsVo(std::string(AnalyticsConsts::PromoBoxBannerClicked), "Banner Clicked", analyticsType));
    if (onClickAction) onClickAction();
}

// The preloader comes up first, as an icon's does: the machine's loader waits for its entry.
void PromoBoxBannerModel::OnMachineClick() {
    // Set until the download fails, the machine refuses entry or the slot gets new data, so a
    // second tap cannot start another download.
    if (_isClicked || !_bundles) return;
    _isClicked = true;
    if (DialogManager::Exists()) DialogManager::Instance().ShowLoading();
    _bundles->DownloadDependencies(machineName)->OnCompleted(Weak(*this, [this](const Operation& download) {
        // Comes before the success check so that the loading view is taken down on both outcomes.
        if (DialogManager::Exists()) DialogManager::Instance().HideLoading();
        if (!download.Succeeded()) {
            // A failed download sends no load command, so no refusal event would follow to release
            // the banner; it is released here for another try.
            _isClicked = false;
            ShowMachineUpdateDialog(_system);
            return;
        }
        MachineLoaded = true;
        // Looked up anew because the list may have changed during the download; if the machine is
        // gone, the name stays empty. The model needs no null check here, as Choose binds this
        // action only after finding the machine in it.
        std::string server;
        for (const auto& machine :
             _promotionsModel->LobbyMachinesList.value_or(std::vector<Api::LobbyMachine>{}))
            if (machine.Name == machineName) server = machine.ServerName.value_or("");
        if (lobbyScreen) {
            lobbyScreen->isMovingToMachine = true;
            if (lobbyScreen->p_Preloader) lobbyScreen->p_Preloader->SetActive(true);
        }
        EventsManager::Instance().Publish(NotificationNames::LoadMachine,
                                          StartMachineModel{server, machineName, false});
    }));
}

}  // namespace Quimbel
