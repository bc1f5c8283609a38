#include "core/dialogs/info_dialog.h"
#include "core/pictures/image_loader.h"
#include "scenes/catalogue.h"

// The tour shows the campaign pop-up without a network: its pictures are the content's own, put in
// the image loader's cache under the campaign's addresses, as if the lobby had fetched them before.
namespace Quimbel {
namespace {

constexpr const char* Banner = "https://pictures.lumora.invalid/campaigns/free_coins.svg";
constexpr const char* CollectButton = "https://pictures.lumora.invalid/campaigns/collect.svg";

// A frame after the pictures were put in the cache, once the loader has started.
Routine ShowCampaign(bool withButtonPicture) {
    auto& cache = ImageLoader::Instance().LoadedImages;
    cache[Banner] = Sprite::Named("campaign_free_coins");
    cache[CollectButton] = Sprite::Named("campaign_collect");
    co_await NextFrame{};
    Api::CampaignData campaign;
    campaign.CampaginID = "free-coins";
    campaign.Name = "Free Coins";
    campaign.Type = Api::CampaignType::Info;
    campaign.AssetLocationUrl = Banner;
    if (withButtonPicture) campaign.AssetBtnLocationUrl = CollectButton;
    MakeDialog<InfoDialogData>(std::move(campaign), DialogViewType::Info)->Show();
}

}  // namespace

std::vector<TourStop> InfoDialogTourStops() {
    return {
        {"InfoDialog", [] { CoroutinesManager::Instance().RunCoroutine(ShowCampaign(true)); }},
        {"InfoDialog-plain", [] { CoroutinesManager::Instance().RunCoroutine(ShowCampaign(false)); }},
    };
}

}  // namespace Quimbel
