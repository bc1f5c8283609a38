#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/base/ref.h"
#include "records/api/api_enums.h"
#include "records/api/package_records.h"
#include "records/json/record_traits.h"

namespace Quimbel {
class Object;
class Texture;
}  // namespace Quimbel

// Campaign pop-ups and the link targets of campaigns and banners.
namespace Quimbel::Api {

// Which dialog shows a campaign.
enum class CampaignType { OnePackageOffer = 0, Blitz = 1, Triple = 2, Form = 3, Info = 4 };
BOOST_DESCRIBE_ENUM(CampaignType, OnePackageOffer, Blitz, Triple, Form, Info)

struct Trigger {
    CampaignTrigger Name = CampaignTrigger::login;

    static constexpr Json::JsonKey JsonKeys[] = {{"Name", "name"}};
};
BOOST_DESCRIBE_STRUCT(Trigger, (), (Name))

// A link target: Type is for example "feature_link" or "external_link"; an external Target opens in
// the browser. Image and Displaying belong to the client.
struct DeepLink {
    std::optional<std::string> Type;
    std::optional<std::string> Target;
    std::optional<std::string> Asset;  // the link's picture
    Ref<Object> Image;
    bool Displaying = false;

    static constexpr Json::JsonKey JsonKeys[] = {{"Type", "type"}, {"Target", "target"}, {"Asset", "asset"}};
};
BOOST_DESCRIBE_STRUCT(DeepLink, (), (Type, Target, Asset))

// One campaign pop-up. A form campaign's reward is the first package's coins; a Timer above 0 is the
// seconds its offer stays open. ImageTexture is the downloaded background, set by the client.
struct CampaignData {
    std::optional<std::string> CampaginID;
    std::optional<std::string> AssetLocationUrl;
    std::optional<std::string> AssetBtnLocationUrl;
    std::optional<Api::Trigger> Trigger;
    CampaignType Type = CampaignType::OnePackageOffer;
    std::optional<std::vector<StorePackage>> Packages;
    std::optional<std::vector<DeepLink>> DeepLinks;
    std::optional<std::string> Name;
    std::int32_t Timer = 0;
    std::optional<std::string> ClickToAction;  // for example "openLink"
    std::optional<std::string> Callback;
    std::shared_ptr<Texture> ImageTexture;
    bool PromoBoxOffer = false;

    static constexpr Json::JsonKey JsonKeys[] = {{"CampaginID", "id"},
                                                 {"AssetLocationUrl", "asset"},
                                                 {"AssetBtnLocationUrl", "asset_button"},
                                                 {"Trigger", "trigger"},
                                                 {"Type", "popup_type"},
                                                 {"Packages", "packages"},
                                                 {"DeepLinks", "deepLinks"},
                                                 {"Name", "name"},
                                                 {"Timer", "timer"},
                                                 {"ClickToAction", "cta"},
                                                 {"Callback", "callback"},
                                                 {"PromoBoxOffer", "promo_box_offer"}};
};
BOOST_DESCRIBE_STRUCT(CampaignData, (),
                      (CampaginID, AssetLocationUrl, AssetBtnLocationUrl, Trigger, Type, Packages, DeepLinks,
                       Name, Timer, ClickToAction, Callback, PromoBoxOffer))

}  // namespace Quimbel::Api
