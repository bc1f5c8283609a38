#pragma once

#include "core/base/singletons.h"
#include "platform/engine/draw/image.h"
#include "records/api/campaign_records.h"

#include <functional>
#include <vector>

namespace Quimbel {

class HttpClient;

// The campaigns of the lobby: here, the step that puts an already downloaded campaign picture on a
// dialog's image.
class CampaignsManager final : public BaseBehaviourSingleton<CampaignsManager> {
public:
    using Callback = std::function<void(const Api::CampaignData&)>;

    // Downloads each campaign's picture, all at once, and calls back with the campaign and its
    // picture as each arrives. A picture that cannot be had shows the error and calls nothing. The
    // callback runs even when the one who asked is gone, so it must hold no scene object itself.
    void InitializeCampaigns(std::vector<Api::CampaignData> campaigns, Callback callback);

    // Run on the caller's component. After one frame, puts the whole texture on the image, scaled to
    // take the place of the placeholder it shows, and reports the current dialog ready. An image that
    // is gone by then is skipped; the dialog is reported ready all the same.
    static Routine SetImage(TextureRef sourceImage, Ref<Image> targetImage);

protected:
    void Inject(Injector& injector) override;

private:
    Routine Download(Api::CampaignData campaign, Callback callback);

    HttpClient* _http = nullptr;
};

}  // namespace Quimbel
