#pragma once

#include "core/dialogs/base_dialog.h"
#include "platform/engine/draw/image.h"
#include "records/api/campaign_records.h"

namespace Quimbel {

// A campaign's pop-up: its own picture, and a close button that may wear the campaign's button
// picture.
class InfoDialogData : public BaseDialogData {
public:
    InfoDialogData(Api::CampaignData data, DialogViewType view);

    Api::CampaignData _CampaginData;  // NOLINT(bugprone-reserved-identifier): the name the dialogs read
};

// Loads the button picture first, then the background, watching the image loader's shared status
// once a frame. It stays behind the spinner until the background is in place, and closes unseen when
// the background cannot be had.
class InfoDialog final : public BaseDialog<InfoDialogData> {
public:
    enum class CurrentImageLoading { CloseButton = 0, BG = 1 };

    // Set by the template's builder.
    Ref<Object> Container;
    Ref<Image> bgImage;      // shows a placeholder of the picture area until the background arrives
    Ref<Image> buttonImage;  // the close button's picture
    Ref<Object> buttonText;  // the label over the button, hidden once the button picture is in place

    void Leave();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void LoadBackground();

    bool m_ShouldCheckImageState = false;
    CurrentImageLoading m_CurrentImg = CurrentImageLoading::BG;
};

}  // namespace Quimbel
