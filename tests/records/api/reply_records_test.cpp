/*
 * Parses sample gateway replies into records and compares their fields, then checks the guest
 * login token. The Reply helper runs ReadReply and hands back the record, so the tests see what a
 * caller would get from the same text. The samples concentrate on loosely typed input: numbers
 * sent as text, enums sent as name or number, missing parts that stay empty, and keys whose field
 * has another name. The token test recomputes the digest with OpenSSL instead of relying on a
 * stored value.
 */
#include <gtest/gtest.h>

#include <fmt/ranges.h>
#include <openssl/evp.h>

#include <set>

#include "records/api/account_records.h"
#include "records/api/legacy_login_records.h"
#include "records/api/promotions_records.h"
#include "records/api/reply_reader.h"
#include "records/api/reward_records.h"
#include "records/api/store_records.h"
#include "records/api/vip_records.h"
#include "records/api/wheel_records.h"
#include "records/records_config.h"

namespace Quimbel::Api {
namespace {

// The record of a reply that must be readable.
template <class T>
T Reply(std::string_view text) {
    // The EXPECT lets the test go on after a failed read, with a default record. A blank reply
    // also reads without a record and ends in the same default, so the two look alike to the
    // caller.
    std::optional<T> record;
    std::string error;
    EXPECT_TRUE(ReadReply(text, record, error)) << error << " in " << text;
    return record.value_or(T{});
}

TEST(GatewayReply, ReadsAnEmptyReplyAsNoRecordAndAnUnreadableOneAsAFailure) {
    struct Case {
        std::string_view Text;
        bool Reads;
        bool HasRecord;
    };
    // Three results are possible: blank text and null succeed without a record, an object gives
    // one, and markup, an array or a wrongly typed field fails with an error text.
    for (const Case& row : {Case{"", true, false}, Case{" \r\n", true, false}, Case{"null", true, false},
                            Case{"{}", true, true}, Case{"<html><body>502</body></html>", false, false},
                            Case{"[1]", false, false}, Case{R"({"level":"high"})", false, false}}) {
        std::optional<StoreResposne> record;
        std::string error;
        EXPECT_EQ(ReadReply(row.Text, record, error), row.Reads) << row.Text;
        EXPECT_EQ(record.has_value(), row.HasRecord) << row.Text;
        EXPECT_EQ(error.empty(), row.Reads) << row.Text;
    }
}

TEST(GatewayReply, ReadsTheLoginAndAccountReplies) {
    const auto login = Reply<LoginResponse>(
        R"({"CUSTOMER_ID":"c-1","token":"old","gate_token":"new","_downForMaintenance":true,
            "_maintenanceMessage":"Back soon","_timeTillEstimatedReturn":3600,"ResponseCode":7})");
    EXPECT_EQ(login.customer_id, "c-1");
    // Token is filled from gate_token and Token_New from token, so the pairing cannot be guessed
    // from the field names.
    EXPECT_EQ(login.Token, "new");
    EXPECT_EQ(login.Token_New, "old");
    EXPECT_TRUE(login.MaintenanaceFlag);
    EXPECT_EQ(login.MaintenanaceMessage, "Back soon");
    EXPECT_EQ(login.MaintenanaceTimeSec, 3600);
    EXPECT_EQ(login.ResponseCode, 7);

    const auto merge = Reply<MergeAccountsResponse>(R"({"status":false,"message":"kept"})");
    EXPECT_FALSE(merge.Status);
    EXPECT_EQ(merge.Message, "kept");
    // The record's own Message hides the inherited one; only the qualified name shows that the
    // envelope's field stayed empty.
    EXPECT_FALSE(merge.BaseResponse::Message);

    const auto web = Reply<WebGLLoginVO>(R"({"LoginData":{"customer_id":"c-2","is_new_user":true}})");
    EXPECT_TRUE(web.LoginData->is_new_user);
}

TEST(GatewayReply, ReadsThePromotions) {
    const auto bare = Reply<PromotionsResponse>(R"({"gate_token":"t","provider_popup":true})");
    EXPECT_TRUE(bare.ShowMergeOffer);
    EXPECT_EQ(bare.Token, "t");
    EXPECT_FALSE(bare.SmartBonusLink || bare.PersonalOffer || bare.DailyWheel || bare.FireWheel ||
                 bare.CampaginsList || bare.BonusLink || bare.LoyaltyParams || bare.StoreBonusData);

    const auto promotions = Reply<PromotionsResponse>(R"({
        "machines":[{"name":"pharaoh","label":"on_fire","isActive":1},{"name":"reef","label":2,"in_test_mode":true,
                     "view_for_users_group":"Odd"}],
        "campaign":[{"id":"7","popup_type":2,"packages":[{"priceNew":4.99,"coinsNew":"150000","badge":"BestValue"}]},
                    {"id":"8","trigger":{"name":"closeStore"}}],
        "dailyWheel":{"coins":500,"Message":"","timeLeft":86400},
        "bonusLink":{"currency_amount":10000,"featureID":4},
        "smartBonusLink":{"configuration":{"start_date":"2024-05-01T08:00:00Z","end_date":"2024-05-31"}},
        "StoreBonusData":{"win":{"multiplier":3}},
        "goldenWheel":{"actionParams":{"any":[1,"two"]},"package":{"priceNew":"9.90"}}})");
    // Enums arrive as name or number: "on_fire" and 2 give the same label here, as "BestValue" and
    // 2 give the same badge in the store reply.
    const auto& machines = *promotions.LobbyMachinesList;
    EXPECT_EQ(machines[0].Label, MachineLable::on_fire);
    EXPECT_EQ(machines[1].Label, MachineLable::on_fire);
    EXPECT_EQ(machines[0].Status, MachineStatus::Active);
    EXPECT_FALSE(machines[0].IsTest);
    // The first machine names no group, which leaves the enum at 0.
    EXPECT_EQ(static_cast<int>(machines[0].UserFilterType), 0);
    EXPECT_EQ(machines[1].UserFilterType, UserIdFilterType::Odd);

    const auto& campaigns = *promotions.CampaginsList;
    EXPECT_EQ(campaigns[0].Type, CampaignType::Triple);
    EXPECT_FALSE(campaigns[0].Trigger);
    EXPECT_EQ(campaigns[1].Trigger->Name, CampaignTrigger::closeStore);
    const StorePackage& package = campaigns[0].Packages->at(0);
    // Prices are compared as text to show the exact decimal: the number 4.99 is not turned into a
    // nearby binary fraction, and the text "9.90" below keeps its last zero.
    EXPECT_EQ(package.Price.ToString(), "4.99");
    EXPECT_EQ(package.Coins, Decimal(150000));
    EXPECT_EQ(package.FlameStatus, FlameStatus::BestValue);

    EXPECT_FALSE(promotions.DailyWheel->WheelInfo);
    EXPECT_EQ(promotions.DailyWheel->TimeLeft, 86400);
    EXPECT_EQ(promotions.BonusLink->CurrencyAmount, 10000);
    const auto& configuration = *promotions.SmartBonusLink->Configuration;
    // The start is parsed into a time point, 2024-05-01 08:00 UTC being 1714550400 seconds, while
    // the end stays the text that was sent.
    EXPECT_EQ(configuration.StartDate->time_since_epoch(), std::chrono::milliseconds(1714550400000));
    EXPECT_EQ(configuration.EndDate, "2024-05-31");
    EXPECT_EQ(promotions.StoreBonusData->WinData->Multiplier, "3");
    // The wheel's parameters have no fixed shape, so they are kept as JSON and compared through
    // their dump.
    EXPECT_EQ(promotions.FireWheel->ActionParams->Dump(), R"({"any":[1,"two"]})");
    EXPECT_EQ(promotions.FireWheel->PackageInformation->Price.ToString(), "9.90");
}

TEST(GatewayReply, ReadsTheStoreAndTheVipClub) {
    const auto store = Reply<StoreResposne>(
        R"({"packages":[{"priceNew":"0.99","badge":2},{"badge":"MostPopular"}],"level":3,"_token":"t"})");
    EXPECT_EQ(store.Packages->at(0).FlameStatus, FlameStatus::BestValue);
    EXPECT_EQ(store.Packages->at(1).FlameStatus, FlameStatus::MostPopular);
    EXPECT_FALSE(store.BonusData);

    const auto club =
        Reply<GemClubVo>(R"({"success":true,"diamondsBonus":{"hits":[{"type":0,"value":5},{"type":3}]},
        "banners":{"left":{"interval":50,"deepLinks":[{"type":"external_link","target":"https://x.invalid"}]}}})");
    EXPECT_TRUE(club.IsSuccess);
    const auto& hits = *club.DailyBonusGame->Hits;
    EXPECT_EQ(hits[0].Type, BonusGameItemType::Win);
    // Type 3 goes into the enum as the number it is; it does not fail the reply.
    EXPECT_EQ(static_cast<int>(hits[1].Type), 3);
    EXPECT_EQ(club.Banners->LeftBanner->DeepLinks->at(0).Type, "external_link");
    EXPECT_FALSE(club.Banners->RightBanner);
}

TEST(GatewayReply, FillsTheEnvelopesMessageUnlessTheRecordHasItsOwn) {
    const auto collect = Reply<CollectCampaignBonusResponse>(R"({"message":"x","coins_amount":"250"})");
    EXPECT_EQ(collect.Message, "x");
    EXPECT_FLOAT_EQ(collect.CoinsAmount, 250);

    const auto email = Reply<EmailSubscriptionResponse>(R"({"message":"x","success":true})");
    EXPECT_EQ(email.Message, "x");
    EXPECT_FALSE(email.BaseResponse::Message);

    const auto smartLink = Reply<CollectSmartLinkResponse>(R"({"claimed":true,"_token":"t"})");
    EXPECT_TRUE(smartLink.Claimed);
    EXPECT_FALSE(smartLink.BonusModel);
    const auto bonus =
        Reply<CollectSmartLinkResponse>(R"({"bonus":{"currencyAmount":1250.50,"loyaltyMultiplier":2}})");
    // 1250.50 is sent as a number, yet its last zero survives, so it cannot have passed through a
    // double.
    EXPECT_EQ(bonus.BonusModel->CurrencyAmount.ToString(), "1250.50");

    EXPECT_EQ(Reply<FireWheelResultResponse>(R"({"success":true,"spin":{"slotIndex":1}})").Data->SlotIndex,
              1);
    EXPECT_FALSE(Reply<DailyWheelRewardResponse>(R"({"success":true})").Balance);
}

TEST(GuestToken, IsTheDigestOfTheDeviceIdBetweenTheFixedTexts) {
    // Each call makes a fresh request, so equal tokens for the same id show that no time or random
    // part goes into the token.
    const auto token = [](std::optional<std::string> id) {
        OldServer::OldLoginRequest request;
        request.ID = std::move(id);
        request.CreateGuestToken();
        return request.Token.value();
    };
    std::set<std::string> tokens;
    for (const char* id : {"device-1", "device-2", "", "gerät-ü"}) {
        const std::string made = token(id);
        // An MD5 digest has 16 bytes, two hex digits each.
        EXPECT_EQ(made.size(), 32u);
        EXPECT_EQ(made.find_first_not_of("0123456789abcdef"), std::string::npos);
        EXPECT_EQ(made, token(id));
        tokens.insert(made);
    }
    EXPECT_EQ(tokens.size(), 4u);
    EXPECT_EQ(token(std::nullopt), token(""));

    // The leading text, the id's UTF-8 bytes and the trailing text, in that order.
    const std::string joined = std::string(RecordsConfig::GuestTokenPrefix) + "gerät-ü" +
                               std::string(RecordsConfig::GuestTokenSuffix);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // EVP_Digest returns 1 on success; the ASSERT keeps an unfilled buffer from being formatted.
    ASSERT_EQ(EVP_Digest(joined.data(), joined.size(), digest, &size, EVP_md5(), nullptr), 1);
    // The width of two keeps leading zeros: byte 0x0a gives "0a", without which the text could be
    // shorter than 32.
    EXPECT_EQ(token("gerät-ü"), fmt::format("{:02x}", fmt::join(digest, digest + size, "")));
}

}  // namespace
}  // namespace Quimbel::Api
