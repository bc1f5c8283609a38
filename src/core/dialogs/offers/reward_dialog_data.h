#pragma once

#include <string>

#include "core/dialogs/dialog_data.h"
#include "platform/engine/base/decimal.h"
#include "platform/engine/draw/image.h"
#include "records/api/offer_records.h"
#include "records/api/package_records.h"

// The requests of the gift, profile and subscription dialogs that the lobby, the top bar, the VIP club
// and the campaigns open.
namespace Quimbel {

// The bonus link's gift at login.
class SpecialOfferBonusDialogData : public BaseDialogData {
public:
    explicit SpecialOfferBonusDialogData(Api::BonusLinkData data)
        : BaseDialogData(DialogViewType::SpecialOfferBonus, Quimbel::Priority::Normal, DialogType::UI),
          Data(std::move(data)) {}

    Api::BonusLinkData Data;
};

// A personal offer of free coins. The offer id is the text of the offer's number; the package is kept
// for whoever needs more than its coins.
class PersonalOfferDialogData : public BaseDialogData {
public:
    PersonalOfferDialogData(std::string assetUrl, Api::StorePackage package, std::string offerId)
        : BaseDialogData(DialogViewType::PersonalOffer, Quimbel::Priority::Normal, DialogType::UI),
          CoinsText(package.Coins),
          AssetUrl(std::move(assetUrl)),
          OfferId(std::move(offerId)),
          Package(std::move(package)) {}

    std::string TitleText = "Congratulations!";
    Decimal CoinsText;
    std::string ContentText = "Here's a Special Bonus of:";
    std::string AssetUrl;
    std::string OfferId;
    Api::StorePackage Package;
};

// The player's own profile: the game server's user name and the picture the opener already shows.
class PlayerProfileDialogData : public BaseDialogData {
public:
    PlayerProfileDialogData(std::string userName, std::string userPicString, SpriteRef userImage)
        : BaseDialogData(DialogViewType::PlayerProfile, Quimbel::Priority::Normal, DialogType::UI),
          UserName(std::move(userName)),
          UserPicString(std::move(userPicString)),
          UserImage(std::move(userImage)) {}

    std::string UserName;
    std::string UserPicString;
    SpriteRef UserImage;
};

// A campaign's e-mail subscription form; the reward is the campaign's first package's coins.
class EmailSubscriptionDialogData : public BaseDialogData {
public:
    EmailSubscriptionDialogData(Decimal reward, std::string userName, std::string campID)
        : BaseDialogData(DialogViewType::EmailSubscription, Quimbel::Priority::Normal, DialogType::UI),
          RewardAmount(reward),
          UserName(std::move(userName)),
          CampaingID(std::move(campID)) {}

    Decimal RewardAmount;
    std::string UserName;
    std::string CampaingID;
};

}  // namespace Quimbel
