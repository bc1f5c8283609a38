/*
 * Serves three pictures of different widths at different delays, adds a fourth campaign whose
 * address has no route, and hands the four to InitializeCampaigns in one call. The callback
 * records who was told and how wide the texture was, so order and pairing can be compared
 * afterwards. The failed download surfaces separately, as an error dialog that goes through the
 * dialog queue.
 */
#include "core/campaigns/campaigns_manager.h"

#include "core/dialogs/dialog_manager.h"
#include "tests/core/pictures/pictures_fixture.h"

// Campaign pictures: fetched side by side, each campaign told when its own picture is in.
namespace Quimbel {
namespace {

using CampaignPictures = Testing::PicturesJourney;
const std::string Dialog = std::string(Testing::DialogRoot) + "/GenericDialog/Panel";

TEST_F(CampaignPictures, EachCampaignIsToldAsItsPictureArrivesAndAFailedOneSaysSo) {
    // Far apart, so that a loaded machine keeps their order.
    const double delays[] = {0.9, 1.7, 0.1};
    std::vector<Api::CampaignData> campaigns;
    for (int i = 0; i < 3; ++i) {
        const std::string path = "/campaign" + std::to_string(i) + ".png";
        server.Route(path, {200, Testing::PngBytes(30 + i, 20), "image/png", delays[i]});
        Api::CampaignData campaign;
        campaign.CampaginID = std::to_string(i);
        campaign.AssetLocationUrl = Url(path);
        campaigns.push_back(campaign);
    }
    Api::CampaignData lost;
    lost.CampaginID = "lost";
    lost.AssetLocationUrl = Url("/missing.png");
    // The list becomes 0, lost, 1, 2, so a batch that stopped at the failure would leave campaigns
    // 1 and 2 untold.
    campaigns.insert(campaigns.begin() + 1, lost);
    std::vector<std::string> told;
    std::vector<int> widths;
    CampaignsManager::Instance().InitializeCampaigns(campaigns, [&](const Api::CampaignData& campaign) {
        told.push_back(campaign.CampaginID.value_or(""));
        // A campaign told without its texture records 0, which matches none of the expected
        // widths.
        widths.push_back(campaign.ImageTexture ? campaign.ImageTexture->Size.x : 0);
    });
    Until("every picture", [&] { return told.size() == 3; });
    // The delays 0.1, 0.9 and 1.7 belong to campaigns 2, 0 and 1. Their widths are 30 + i, hence
    // 32, 30 and 31 below.
    EXPECT_EQ(told, (std::vector<std::string>{"2", "0", "1"})) << "in the order the pictures came";
    EXPECT_EQ(widths, (std::vector<int>{32, 30, 31})) << "each with its own picture";
    Until("the error", [&] { return journey->Shows(Dialog); });
    EXPECT_EQ(journey->Text(Dialog + "/Title"), "ERROR");
    EXPECT_EQ(journey->Text(Dialog + "/Content"), "Could not download campagin image");
    // The dialog on screen is not counted by Queued(), so zero means no second error waits behind
    // it.
    EXPECT_EQ(DialogManager::Instance().Queued(), 0u) << "one error for the one lost picture";
}

}  // namespace
}  // namespace Quimbel
