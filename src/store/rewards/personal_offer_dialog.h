#pragma once

#include "core/dialogs/base_dialog.h"
#include "core/dialogs/offers/reward_dialog_data.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/ui/button.h"
#include "records/api/reward_records.h"

namespace Quimbel {

// A free coin gift addressed to this player: its own picture, a title, a text and the coins, collected
// through the gateway.
class PersonalOfferDialog final : public BaseDialog<PersonalOfferDialogData> {
public:
    Ref<Object> Container, CoinParticle;
    Ref<Image> DynamicImage;
    Ref<Label> TitleText, ContentText, CoinsText, ButtonText;
    Ref<Button> CollectButton;

    void OnCollectClick();
    void Leave() { Dismiss(); }

protected:
    void Awake() override;
    void Start() override;

private:
    void OnPicture(bool loaded);
    void onCollectResponse(const Api::CollectPersonalOfferResponse& reply);

    bool _collecting = false;
};

}  // namespace Quimbel
