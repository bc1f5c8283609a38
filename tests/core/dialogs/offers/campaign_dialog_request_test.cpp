/*
 * Checks the function that turns a campaign into a dialog request, without starting the app or
 * showing anything. Each campaign type is mapped to a view and a concrete request class, so the
 * tests look at the view and then cast the result to see which class came back and what it
 * carries. Campaigns that cannot be shown give a null request and a line in the log.
 */
#include "core/dialogs/offers/campaign_dialog_request.h"

#include <gtest/gtest.h>

#include "core/dialogs/info_dialog.h"
#include "core/dialogs/offers/reward_dialog_data.h"
#include "core/dialogs/offers/special_offer_dialog_data.h"
#include "tests/support/fault_guard.h"

namespace Quimbel {
namespace {

using Api::CampaignType;

// The first package gets the given coins and the second always 1, so taking the wrong package
// shows up as a wrong amount. With nullopt the campaign has no package list at all.
Api::CampaignData Campaign(CampaignType type, std::optional<std::int64_t> firstCoins = 50000) {
    Api::CampaignData campaign;
    campaign.CampaginID = "camp-9";
    campaign.Name = "Spring Deal";
    campaign.Type = type;
    if (firstCoins) {
        Api::StorePackage first, second;
        first.Coins = Decimal(*firstCoins);
        second.Coins = Decimal(1);
        campaign.Packages = std::vector{first, second};
    }
    return campaign;
}

// The campaign a request carries, when it is an offer.
const Api::CampaignData* Offered(const BaseDialogData& request) {
    // The cast gives null for requests that are not offers. Otherwise the result points into the
    // request, so it is valid only while the request lives.
    const auto* offer = dynamic_cast<const SpecialOfferBaseDialogData*>(&request);
    return offer ? &offer->SpecialOfferData : nullptr;
}

TEST(CampaignDialogRequest, EachTypeOpensItsOwnDialogWithTheCampaign) {
    struct Case {
        CampaignType Type;
        bool GemClub;
        DialogViewType View;
        bool IsOffer;
        bool GemClubOffer;
    };
    // GemClub is what the caller passes and GemClubOffer what the request must carry. They differ
    // for Blitz, where true goes in and false comes out: of the offers here, only the single
    // package keeps the flag.
    const Case cases[] = {
        {CampaignType::OnePackageOffer, false, DialogViewType::SpecialOfferSingle, true, false},
        {CampaignType::OnePackageOffer, true, DialogViewType::SpecialOfferSingle, true, true},
        {CampaignType::Blitz, true, DialogViewType::SpecialOfferBlitz, true, false},
        {CampaignType::Triple, false, DialogViewType::SpecialOfferTriple, true, false},
        {CampaignType::Form, false, DialogViewType::EmailSubscription, false, false},
        {CampaignType::Info, false, DialogViewType::Info, false, false},
    };
    for (const Case& each : cases) {
        const std::string name = EnumName(each.Type) + (each.GemClub ? " (VIP club)" : "");
        const auto request =
            CampaignDialogRequest(Campaign(each.Type), std::string("Ana Lima"), each.GemClub);
        ASSERT_TRUE(request) << name;
        EXPECT_EQ(request->View, each.View) << name;
        EXPECT_EQ(request->Priority, Priority::Normal) << name;
        EXPECT_EQ(request->Type, DialogType::UI) << name;
        const Api::CampaignData* offered = Offered(*request);
        EXPECT_EQ(offered != nullptr, each.IsOffer) << name;
        if (offered) {
            EXPECT_EQ(offered->CampaginID, "camp-9") << name;
            // The cast to a reference would throw on a request of another class, but a non-null
            // campaign above has already shown that this one is an offer.
            EXPECT_EQ(dynamic_cast<SpecialOfferBaseDialogData&>(*request).IsGemClubOffer, each.GemClubOffer)
                << name;
        }
    }
}

TEST(CampaignDialogRequest, AFormOffersItsFirstPackageToThePlayerByFullName) {
    const auto request = CampaignDialogRequest(Campaign(CampaignType::Form), std::string("Ana Lima"));
    const auto* form = dynamic_cast<EmailSubscriptionDialogData*>(request.get());
    ASSERT_TRUE(form);
    // 50000 is the first package's amount; a reward taken from the second package would be 1.
    EXPECT_EQ(form->RewardAmount, Decimal(50000));
    EXPECT_EQ(form->UserName, "Ana Lima");
    EXPECT_EQ(form->CampaingID, "camp-9");

    const auto info = CampaignDialogRequest(Campaign(CampaignType::Info), std::nullopt);
    // This must stay an ASSERT: it ends the test when the class is wrong, and the unchecked
    // static_cast on the next line relies on that.
    ASSERT_TRUE(dynamic_cast<InfoDialogData*>(info.get()));
    EXPECT_EQ(static_cast<InfoDialogData&>(*info)._CampaginData.Name, "Spring Deal");
}

TEST(CampaignDialogRequest, AnUnknownTypeOrAFormWithoutPackagesOpensNothingAndSaysSo) {
    // 7 is a value the function has no dialog for. The log gives it as a number, together with the
    // campaign's name.
    EXPECT_FALSE(CampaignDialogRequest(Campaign(static_cast<CampaignType>(7)), std::nullopt));
    EXPECT_TRUE(Testing::Logged("ERROR: Special offer type unrecognized: 7 in campaign: Spring Deal"));
    // The form's reward comes from the first package, so without packages no form opens, rather
    // than one offering nothing.
    EXPECT_FALSE(CampaignDialogRequest(Campaign(CampaignType::Form, std::nullopt), std::string("Ana")));
    EXPECT_TRUE(Testing::Logged("Form campaign without packages: Spring Deal"));
}

}  // namespace
}  // namespace Quimbel
