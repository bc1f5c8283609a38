#include "core/campaigns/campaigns_manager.h"

#include "core/dialogs/dialog_manager.h"
#include "core/pictures/image_loader.h"

namespace Quimbel {

Routine CampaignsManager::SetImage(TextureRef sourceImage, Ref<Image> targetImage) {
    co_await NextFrame{};
    if (sourceImage && targetImage) {
        const float pixelsPerUnit = ImageLoader::PixelsPerUnitFor(*sourceImage, targetImage.Get());
        targetImage->Picture = Sprite::Of(std::move(sourceImage), pixelsPerUnit);
    }
    DialogManager::Instance().DialogDoneLoading();
}

}  // namespace Quimbel
