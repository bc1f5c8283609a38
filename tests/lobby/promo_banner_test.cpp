/*
 * Feeds one promo banner a table of types and links and checks whether it reports itself usable
 * and under which analytics name. The banner stands alone in a small scene, and before each case
 * the promotions model is filled with the campaigns and the machine that case may lead to. The
 * order matters, because InitBannerData judges the banner by what the model holds at that moment.
 */
#include "app/application.h"
#include "core/models/promotions_model.h"
#include "lobby/promo/promo_box_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/scenes/scenes.h"
#include "tests/journeys/journey_test.h"

// Which banners lead somewhere: each type and link, against what the promotions hold.
namespace Quimbel {
namespace {

using PromoBanner = Testing::JourneyTest;

TEST_F(PromoBanner, ABannerIsShownOnlyWhenItsTypeAndLinkLeadSomewhere) {
    auto& promotions = journey->App().Project().Get<PromotionsModel>();
    Api::CampaignData offer, form, flagged;
    offer.Type = Api::CampaignType::Blitz;
    form.Type = Api::CampaignType::Form;
    flagged.Type = Api::CampaignType::Info;
    flagged.PromoBoxOffer = true;
    Api::LobbyMachine machine;
    machine.Name = "MachineReef";
    // The two names differ so that the match can be told apart: the usable link below is the
    // machine's Name, not its ServerName.
    machine.ServerName = "Reef";
    journey->GetEngine().GetScenes().Register(
        "Box", [](Object& root) { root.AddChild("Banner").Add<PromoBoxBannerModel>(); });
    journey->GetEngine().GetScenes().Load("Box", LoadMode::Single);
    journey->Step(2);
    // The same banner goes through all the cases, so each call must replace what the one before it
    // left.
    auto& banner = *journey->Get("Box/Banner").Get<PromoBoxBannerModel>();
    struct Case {
        const char* Type;
        const char* Link;
        bool InClub;
        bool WithCampaigns;
        bool Usable;
        const char* Analytics;
    };
    // Cases of one type differ in a single input where they can. The gem club link works outside
    // the club and is refused inside it, and a machine link works for MachineReef but not for
    // MachineElse. A type nobody knows is still usable and counts as the default coin shop banner.
    for (const Case& each : {
             Case{"open_offer", "", false, true, true, "open_offer"},
             Case{"open_offer", "", false, false, false, ""},
             Case{"info", "https://x.test/a.png", false, false, true, "info"},
             Case{"info", "none", false, false, false, ""},
             Case{"feature_link", "gem_club", false, false, true, "feature_link"},
             Case{"feature_link", "gem_club", true, false, false, ""},
             Case{"feature_link", "somewhere", false, false, false, ""},
             Case{"open_machine", "MachineReef", false, false, true, "open_machine"},
             Case{"open_machine", "MachineElse", false, false, false, ""},
             Case{"external_link", "https://x.test", false, false, true, "external_link"},
             Case{"personal_offer", "", false, true, true, "personal_offer"},
             Case{"personal_offer", "", false, false, false, ""},
             Case{"mystery", "", false, false, true, "Default banner coin shop"},
         }) {
        // Without campaigns the list is missing altogether, which is not the same as an empty one.
        promotions.CampaginsList =
            each.WithCampaigns ? std::optional(std::vector{offer, form, flagged}) : std::nullopt;
        promotions.LobbyMachinesList = std::vector{machine};
        const std::string name =
            std::string(each.Type) + " " + each.Link + (each.InClub ? " in the club" : "");
        EXPECT_EQ(banner.InitBannerData(each.Type, "https://x.test/b.png", each.Link, each.InClub),
                  each.Usable)
            << name;
        // A refused banner's analytics name is not compared; the empty string in its row is a
        // filler.
        if (each.Usable) {
            EXPECT_EQ(banner.analyticsType, each.Analytics) << name;
        }
    }
}

}  // namespace
}  // namespace Quimbel
