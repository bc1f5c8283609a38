/*
 * Runs a campaign's pop-up as a two-step load driven by OnEnable and Update. m_CurrentImg says
 * which picture is awaited, and m_ShouldCheckImageState whether Update should poll for it. The
 * button picture, when there is one, leads on to LoadBackground, whose downloaded picture decides
 * whether the dialog is revealed or dismissed.
 */
#include "core/dialogs/info_dialog.h"

#include "core/campaigns/campaigns_manager.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/system/dialog_sounds.h"
#include "core/pictures/image_loader.h"

namespace Quimbel {

InfoDialogData::InfoDialogData(Api::CampaignData data, DialogViewType view)
    : BaseDialogData(view, Quimbel::Priority::Normal, DialogType::UI), _CampaginData(std::move(data)) {}

void InfoDialog::OnEnable() {
    const InfoDialogData* data = Data();
    if (!data) {
        Dismiss();
        return;
    }
    const auto& button = data->_CampaginData.AssetBtnLocationUrl;
    // Without a button image there is nothing to put its picture on.
    if (!button || !buttonImage) {
        LoadBackground();
        return;
    }
    ImageLoader::Instance().LoadImage(*button, buttonImage);
    m_CurrentImg = CurrentImageLoading::CloseButton;
    m_ShouldCheckImageState = true;
}

void InfoDialog::LoadBackground() {
    m_CurrentImg = CurrentImageLoading::BG;
    const InfoDialogData* data = Data();
    const Api::CampaignData* campaign = data ? &data->_CampaginData : nullptr;
    // A texture already held by the campaign wins over its URL and needs no download, so polling
    // stays off on that path. With neither, there is nothing to show and the dialog closes.
    if (campaign && campaign->AssetLocationUrl && !campaign->ImageTexture) {
        ImageLoader::Instance().LoadImage(*campaign->AssetLocationUrl, bgImage);
        m_ShouldCheckImageState = true;
    } else if (campaign && campaign->ImageTexture) {
        StartRoutine(CampaignsManager::SetImage(campaign->ImageTexture, bgImage));
    } else {
        Dismiss();
    }
}

// Any caller's load moves the loader's status; the pop-up takes it for the outcome of its own.
void InfoDialog::Update() {
    if (!m_ShouldCheckImageState) return;
    const LoadingStatus status = ImageLoader::LoadingSuccessful();
    if (status == LoadingStatus::LoadingOrInactive) return;
    // Cleared before LoadBackground runs below, since that sets it again when it starts the
    // background download.
    m_ShouldCheckImageState = false;
    const bool loaded = status == LoadingStatus::Success;
    if (m_CurrentImg == CurrentImageLoading::BG) {
        if (loaded) {
            DialogManager::Instance().DialogDoneLoading();
        } else {
            Dismiss();
        }
        return;
    }
    // A failed button picture is not fatal: the text label stays visible and the background is
    // loaded all the same.
    if (loaded && buttonText) buttonText->SetActive(false);
    LoadBackground();
}

void InfoDialog::Leave() {
    PlayGenericClick();
    Dismiss();
}

}  // namespace Quimbel
