#pragma once

#include "core/base/singletons.h"
#include "platform/engine/draw/image.h"

namespace Quimbel {

// The campaigns of the lobby: here, the step that puts an already downloaded campaign picture on a
// dialog's image.
class CampaignsManager final : public BaseBehaviourSingleton<CampaignsManager> {
public:
    // Run on the caller's component. After one frame, puts the whole texture on the image, scaled to
    // take the place of the placeholder it shows, and reports the current dialog ready. An image that
    // is gone by then is skipped; the dialog is reported ready all the same.
    static Routine SetImage(TextureRef sourceImage, Ref<Image> targetImage);
};

}  // namespace Quimbel
