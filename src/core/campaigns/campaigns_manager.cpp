/*
 * Fetches campaign pictures over HTTP, passes each completed campaign to a callback, and puts a
 * picture on a dialog's image. InitializeCampaigns starts one Download routine per campaign, and
 * failures of any kind meet there in one warning and one error dialog per campaign. SetImage uses
 * none of the manager's state.
 */
#include "core/campaigns/campaigns_manager.h"

#include <fmt/format.h>

#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/generic_dialog.h"
#include "core/pictures/image_loader.h"
#include "platform/engine/inject/injector.h"
#include "platform/net/http/http_client.h"

namespace Quimbel {

void CampaignsManager::Inject(Injector& injector) {
    BaseBehaviourSingleton::Inject(injector);
    _http = injector.TryGet<HttpClient>();
}

void CampaignsManager::InitializeCampaigns(std::vector<Api::CampaignData> campaigns, Callback callback) {
    log(fmt::format("InitializeCampaigns count = {}", campaigns.size()));
    for (Api::CampaignData& campaign : campaigns) StartRoutine(Download(std::move(campaign), callback));
}

// Both parameters are taken by value because the routine runs on after its caller has returned.
Routine CampaignsManager::Download(Api::CampaignData campaign, Callback callback) {
    TextureRef picture;
    std::string error = "no HTTP client";
    if (_http && campaign.AssetLocationUrl && !campaign.AssetLocationUrl->empty()) {
        auto transfer = _http->Send({.Url = *campaign.AssetLocationUrl});
        co_await WaitFor(transfer);
        if (transfer->Succeeded() && !transfer->Response.IsHttpError())
            co_await DecodingPicture(transfer->Response.Body, picture);
        // Written even after a successful decode, but read only when picture is still empty.
        error = transfer->Succeeded() ? "not a picture" : transfer->Error();
    } else if (_http) {
        error = "the campaign has no picture";
    }
    if (!picture) {
        logWarning("Campaign picture: " + error);
        MakeDialog<GenericDialogData>("ERROR", "Could not download campagin image", "CLOSE")->Show();
        co_return;
    }
    campaign.ImageTexture = std::move(picture);
    if (callback) callback(campaign);
}

Routine CampaignsManager::SetImage(TextureRef sourceImage, Ref<Image> targetImage) {
    co_await NextFrame{};
    if (sourceImage && targetImage) {
        // Has to be computed first: the next line moves sourceImage away.
        const float pixelsPerUnit = ImageLoader::PixelsPerUnitFor(*sourceImage, targetImage.Get());
        targetImage->Picture = Sprite::Of(std::move(sourceImage), pixelsPerUnit);
    }
    DialogManager::Instance().DialogDoneLoading();
}

}  // namespace Quimbel
