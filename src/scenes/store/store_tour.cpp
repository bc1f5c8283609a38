/*
 * Opens the store's dialogs with fixed data, one function per tour stop. Apart from the sandbox
 * sheet, a stop first puts a canned gateway, the sandbox store and a filled session into the
 * project injector, and then shows its dialog, so the dialog finds them ready. Where a dialog
 * needs something after it is up, a coroutine waits for it and supplies the reply or the input.
 * The stops work on state shared by the whole application: injector bindings, session, promotions
 * and registered templates.
 */
#include <deque>
#include <memory>

#include "core/base/singletons.h"
#include "core/bus/events_manager.h"
#include "core/dialogs/coin_store_dialog_data.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/offers/reward_dialog_data.h"
#include "core/dialogs/offers/special_offer_dialog_data.h"
#include "core/models/promotions_model.h"
#include "core/models/session_model.h"
#include "core/pictures/image_loader.h"
#include "platform/engine/engine.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/scenes/scenes.h"
#include "platform/net/http/http_client.h"
#include "platform/services/sandbox/sandbox_sheet.h"
#include "platform/services/store/sandbox_store_service.h"
#include "records/api/reply_reader.h"
#include "records/game/models/hourly_models.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/svg.h"
#include "scenes/store/store_templates.h"
#include "server/api/smart_link_dialog_data.h"
#include "store/coin_store/coin_store_dialog_old.h"
#include "store/rewards/email_subscription_dialog.h"

// The store's dialogs as a signed-in player meets them, against a gateway of a few canned replies.
namespace Quimbel {
namespace {

constexpr const char* Packages = R"([
 {"priceNew":1.99,"coinsNew":20000000,"lpNew":20,"coinType":1,"badge":0,"packageSignature":"p1"},
 {"priceNew":4.99,"coinsNew":60000000,"lpNew":50,"coinType":1,"badge":1,"packageSignature":"p2"},
 {"priceNew":9.99,"coinsNew":150000000,"lpNew":100,"coinType":1,"badge":0,"packageSignature":"p3"},
 {"priceNew":19.99,"coinsNew":350000000,"lpNew":200,"coinType":1,"badge":2,"packageSignature":"p4"},
 {"priceNew":49.99,"coinsNew":1000000000,"lpNew":500,"coinType":1,"badge":3,"packageSignature":"p5"},
 {"priceNew":99.99,"coinsNew":2500000000,"lpNew":1000,"coinType":1,"badge":0,"packageSignature":"p6"}])";

// Joins the packages and the bonus into one JSON reply in which the cooldown is the one part that
// varies: the countdown stop passes 3725, the plain store 0. The pieces are pasted as text, so
// commas and braces at the seams have to match.
std::string StoreReply(int cooldown) {
    return std::string(R"({"packages":)") + Packages +
           R"(,"bonus":{"win":{"total":2000000,"coins":400000,"multiplier":"5","multiplierIndex":4},)"
           R"("cooldown":)" +
           std::to_string(cooldown) +
           R"(,"cooldownDuration":14400},"level":3,"bingo_bonanza_active":true,"_token":"t"})";
}

// Answers every gateway request with the one reply, on the next poll.
class CannedGateway final : public HttpClient {
public:
    explicit CannedGateway(std::string reply) : _reply(std::move(reply)) {}
    // Queues the transfer and returns it unfinished, so the caller can attach its handlers before
    // Poll completes it. The queue shares ownership, which keeps the transfer alive even if the
    // caller drops its handle.
    HttpTransferHandle Send(HttpRequest request) override {
        auto transfer = std::make_shared<HttpTransfer>();
        transfer->Request = std::move(request);
        _waiting.push_back(transfer);
        return transfer;
    }
    void Poll() override {
        // The queue is emptied before the loop starts. A handler run by Succeed may send another
        // request; it lands in the fresh queue and is answered on the next poll, instead of
        // changing the deque being walked. The response is filled in before Succeed, so handlers
        // find it there.
        for (auto waiting = std::exchange(_waiting, {}); auto& transfer : waiting) {
            transfer->Response = {.Status = 200, .Body = _reply, .ContentType = "application/json"};
            transfer->Succeed();
        }
    }
    // Hosts make no difference here, as every request gets the same reply.
    void MapHost(const std::string&, int) override {}

private:
    std::string _reply;
    std::deque<HttpTransferHandle> _waiting;
};

void Gateway(std::string reply) {
    Engine& engine = Engine::Current();
    auto client = std::make_shared<CannedGateway>(std::move(reply));
    // The injector hands out the very client that the frame event below polls. A client created
    // inside the factory would collect requests that nothing answers.
    engine.ProjectInjector().BindSingle<HttpClient>([client](Injector&) { return client; });
    // Held by the frame event for as long as the application runs.
    engine.BeforeFrame.Add([client] { client->Poll(); });
    engine.ProjectInjector().BindSingle<Store::IStoreService, Store::SandboxStoreService>();
    auto& session = engine.ProjectInjector().Get<SessionModel>();
    session.SetCmsId("c-1007");
    // The same figure as in AnswerProfile, so the session and the profile's answer agree.
    session.SetBalance(245'090'000);
    session.SetLevel(12);
}

// The price comes as text so that 4.99 stays an exact decimal. It has to parse, because the result
// is dereferenced without a check.
Api::StorePackage Package(const char* price, std::int64_t coins, int points, const char* signature) {
    Api::StorePackage package;
    package.Price = *Decimal::Parse(price);
    package.Coins = Decimal(coins);
    package.EarnedLoyaltyPoints = points;
    package.PackageSignature = signature;
    return package;
}

// Starts out as a purchase offer; OpenLinkOffer overwrites the action for its links. The packages
// are taken by value and moved in, so a temporary list is not copied again.
Api::CampaignData Campaign(std::vector<Api::StorePackage> packages, int timer) {
    Api::CampaignData campaign;
    campaign.Name = "Weekend deal";
    campaign.ClickToAction = "purchase";
    campaign.Packages = std::move(packages);
    campaign.Timer = timer;
    return campaign;
}

// A campaign with its own picture, as the campaigns manager hands it over once downloaded.
Api::CampaignData Pictured(Api::CampaignData campaign, const char* picture) {
    campaign.ImageTexture = Engine::Current().GetGraphics().Picture(picture, {1280, 720}, Making::Now);
    return campaign;
}

// Binds the gateway first and then shows the dialog that belongs to the request type. The offer
// travels in the arguments, so the canned reply needs no more than a token.
template <class Request, class... Args>
void Offer(Args&&... args) {
    Gateway(R"({"_token":"t"})");
    MakeDialog<Request>(std::forward<Args>(args)...)->Show();
}

// The personal offer's own picture, in the image loader's cache as if the lobby had fetched it: the
// tour has no network. A frame later the loader has started.
constexpr const char* PersonalPicture = "https://pictures.lumora.invalid/offers/personal.svg";

Routine OpenPersonalOffer() {
    // The cache key must be the same address that the dialog is given below, or the loader would
    // not find the picture; both therefore use the one constant.
    ImageLoader::Instance().LoadedImages[PersonalPicture] = Sprite::Document(
        Svg::Backdrop({680, 460}, Color::Hex(0x1f6fb8), kit::Colors::Night, Color::Hex(0xffd24a, 0.28f), 21));
    co_await NextFrame{};
    Offer<PersonalOfferDialogData>(PersonalPicture, Package("0", 25000000, 0, "p1"), "17");
}

// The dialog request carries no data: the packages and the cooldown are available through the
// gateway's reply, which has to be in place before Show.
void OpenStore(int cooldown) {
    Gateway(StoreReply(cooldown));
    MakeDialog<CoinStoreDialogData>()->Show();
}

// The game server's answer to the card's question, a moment after it is asked.
Routine AnswerProfile() {
    co_await Seconds{0.3f};
    GameServer::Models::UserProfileResponseModel profile;
    profile.Balance = 245'090'000;
    profile.HighestBalance = 1'234'567'800;
    profile.HighestWin = 98'765'400;
    profile.UserName = "Lucky Lou";
    EventsManager::Instance().Publish(profile);
}

// The loyalty level and the experience are set before the dialog is made. The profile itself
// follows as an event 0.3 seconds after Show, which gives the dialog time to come up and listen.
// Level 3 is the GOLD tier.
void OpenProfile(int vipLevel) {
    Gateway(R"({"_token":"t"})");
    auto& promotions = Engine::Current().ProjectInjector().Get<PromotionsModel>();
    promotions.LoyaltyParams = Api::LoyaltyParams{.VipLevel = vipLevel};
    Engine::Current().ProjectInjector().Get<SessionModel>().SetXPPercentage(0.64f);
    MakeDialog<PlayerProfileDialogData>("Lucky Lou", "", nullptr)->Show();
    CoroutinesManager::Instance().RunCoroutine(AnswerProfile());
}

// The older store is handed its reply once it is up; with `roll` its balls are blown and one chosen.
Routine HandOldStore(bool roll) {
    // Looks at the current dialog once a frame until it is the older store. The cast gives null
    // for no dialog and for a dialog of another kind, so both simply mean waiting on.
    CoinStoreDialogOld* store = nullptr;
    while (!(store = dynamic_cast<CoinStoreDialogOld*>(DialogManager::Instance().CurrentDialog())))
        co_await NextFrame{};
    std::optional<Api::StoreResposne> reply;
    std::string error;
    // With a roll the cooldown is 0, otherwise 3725. This reply is parsed here and handed over
    // directly, apart from the one the gateway holds.
    Api::ReadReply(StoreReply(roll ? 0 : 3725), reply, error);
    if (!reply || !reply->BonusData) co_return;
    // The reply's text has no list of multipliers, so one is added before init: nine values, one
    // for each ball the older store's template builds.
    reply->BonusData->Multipliers = std::vector<std::int32_t>{2, 3, 5, 10, 2, 4, 3, 8, 6};
    // The dialog can close during the wait below. The reference is tested after it, whereas the
    // raw pointer is not used again once the wait has begun.
    Ref<CoinStoreDialogOld> held = *store;
    store->init(*reply);
    if (!roll) co_return;
    co_await Seconds{1.2f};
    if (held) held->OnBonusButton();
}

// Registers the older builder under the usual store's template name, so the ordinary store request
// opens the older dialog. This has to happen before the dialog is made.
void OpenOldStore(bool roll) {
    Gateway(StoreReply(0));
    Engine::Current().GetScenes().RegisterTemplate("CoinStoreDialog", BuildCoinStoreDialogOld);
    MakeDialog<CoinStoreDialogData>()->Show();
    CoroutinesManager::Instance().RunCoroutine(HandOldStore(roll));
}

// An offer whose button leads elsewhere: the store (a feature link) or a web page.
void OpenLinkOffer(const char* type) {
    Api::CampaignData campaign = Campaign({}, 0);
    campaign.ClickToAction = "openLink";
    // The list is created with one blank link, which is what makes front() valid below. Both kinds
    // of link get the same target, so the type alone tells the two stops apart.
    campaign.DeepLinks = std::vector<Api::DeepLink>(1);
    campaign.DeepLinks->front().Type = type;
    campaign.DeepLinks->front().Target = "https://lumora.invalid/deals";
    Offer<SpecialOfferBaseDialogData>(campaign, DialogViewType::SpecialOfferSingle, false);
}

// The form with an address half typed, the caret two letters back from its end; with `send`, once
// the whole address is in and sent, its thanks.
Routine FillTheForm(bool send) {
    // Waits frame by frame for the form, as HandOldStore does for its store, then a little longer
    // before touching the field. If the form has no text field, nothing is typed or sent.
    EmailSubscriptionDialog* form = nullptr;
    while (!(form = dynamic_cast<EmailSubscriptionDialog*>(DialogManager::Instance().CurrentDialog())))
        co_await NextFrame{};
    co_await Seconds{0.3f};
    if (!form->IncomeText) co_return;
    if (send) {
        form->IncomeText->SetText("lou@example.com");
        form->SendEmail();
        co_return;
    }
    // The field is selected before it gets text and keys. The text has 16 characters, so two steps
    // left from its end put the caret at 14, between "exmp" and "le".
    form->IncomeText->Select();
    form->IncomeText->OnText("lucky.lou@exmple");
    for (int i = 0; i < 2; ++i) form->IncomeText->OnKey(Key::Left);
}

// A link's bonus of 25,000 coins: 5,000 boosted three times for a gold VIP.
void OpenSmartLink(bool boosted) {
    Gateway(R"({"_token":"t"})");
    // The coins-only form takes the place of the boosted one under the same template name, so the
    // request below is the same for both forms.
    if (!boosted) Engine::Current().GetScenes().RegisterTemplate("SmartLinkDialog", BuildSmartLinkDialogOld);
    Engine::Current().ProjectInjector().Get<PromotionsModel>().LoyaltyParams =
        Api::LoyaltyParams{.VipLevel = 3};
    Api::SmartLinkBonus bonus;
    bonus.CurrencyAmount = Decimal(25000);
    bonus.LoyaltyBonus = Decimal(5000);
    bonus.LoyaltyMultiplier = 3;
    bonus.IsLoyaltyMultiplier = true;
    MakeDialog<SmartLinkDialogData>(bonus)->Show();
}

}  // namespace

// Nothing is built while the list is made: each stop holds a function that runs when the stop is
// opened. Pictures, which need the running engine, are for that reason requested inside these
// functions.
std::vector<TourStop> StoreTourStops() {
    return {
        {"CoinStoreDialog", [] { OpenStore(0); }, 2},
        {"CoinStoreDialog-countdown", [] { OpenStore(3725); }, 2},
        {"CoinStoreDialogOld", [] { OpenOldStore(false); }, 3},
        {"CoinStoreDialogOld-roll", [] { OpenOldStore(true); }, 6.5f},
        {"SpecialOfferSingleDialog",
         [] {
             Offer<SpecialOfferBaseDialogData>(Campaign({Package("4.99", 120000000, 50, "s1")}, 3700),
                                               DialogViewType::SpecialOfferSingle, false);
         }},
        {"SpecialOfferSingleDialog-picture",
         [] {
             Offer<SpecialOfferBaseDialogData>(
                 Pictured(Campaign({Package("2.99", 50000000, 30, "w1")}, 0), "welcome_pack"),
                 DialogViewType::SpecialOfferSingle, false);
         }},
        {"SpecialOfferSingleDialog-free",
         [] {
             // A free package is one with a price of "0"; it also earns no points.
             Offer<SpecialOfferBaseDialogData>(Campaign({Package("0", 5000000, 0, "f1")}, 0),
                                               DialogViewType::SpecialOfferSingle, false);
         }},
        {"SpecialOfferBlitzDialog",
         [] {
             Offer<SpecialOfferBlitzDialogData>(
                 Campaign({Package("2.99", 80000000, 30, "b1"), Package("4.99", 100000000, 50, "b2")}, 12));
         },
         4},
        {"SpecialOfferBlitzDialog-second",
         [] {
             // Differs from the stop above in the timer alone, 0 against 12. The three blitz stops
             // repeat the same two packages, so a change to one belongs in all of them.
             Offer<SpecialOfferBlitzDialogData>(
                 Campaign({Package("2.99", 80000000, 30, "b1"), Package("4.99", 100000000, 50, "b2")}, 0));
         }},
        {"SpecialOfferBlitzDialog-picture",
         [] {
             Offer<SpecialOfferBlitzDialogData>(Pictured(
                 Campaign({Package("2.99", 80000000, 30, "b1"), Package("4.99", 100000000, 50, "b2")}, 12),
                 "whats_hot_offer"));
         },
         4},
        {"SpecialOfferSingleDialog-store-link", [] { OpenLinkOffer("feature_link"); }},
        {"SpecialOfferSingleDialog-web-link", [] { OpenLinkOffer("external_link"); }},
        {"SpecialOfferTripleDialog",
         [] {
             Offer<SpecialOfferTripleDialogData>(
                 Campaign({Package("1.99", 25000000, 20, "t1"), Package("4.99", 75000000, 50, "t2"),
                           Package("9.99", 180000000, 100, "t3")},
                          0));
         }},
        {"SpecialOfferBonusDialog",
         [] {
             Api::BonusLinkData gift;
             gift.CurrencyAmount = 150050;
             Offer<SpecialOfferBonusDialogData>(gift);
         }},
        {"PersonalOfferDialog", [] { CoroutinesManager::Instance().RunCoroutine(OpenPersonalOffer()); }},
        {"EmailSubscriptionDialog",
         [] { Offer<EmailSubscriptionDialogData>(Decimal(5000000), "Lucky Lou", "c-12"); }},
        {"EmailSubscriptionDialog-thanks",
         [] {
             Offer<EmailSubscriptionDialogData>(Decimal(5000000), "Lucky Lou", "c-12");
             // The coroutine waits for the form by itself, so it can be started right after the
             // offer without a delay here.
             CoroutinesManager::Instance().RunCoroutine(FillTheForm(true));
         }},
        {"EmailSubscriptionDialog-typing",
         [] {
             Offer<EmailSubscriptionDialogData>(Decimal(5000000), "Lucky Lou", "c-12");
             CoroutinesManager::Instance().RunCoroutine(FillTheForm(false));
         }},
        {"PlayerProfileDialog", [] { OpenProfile(3); }},
        {"SmartLinkDialog", [] { OpenSmartLink(true); }},
        {"SmartLinkDialogOld", [] { OpenSmartLink(false); }},
        {"SandboxSheet-purchase",
         [] {
             // Needs no gateway or session, as all of the sheet's texts are given here. The choice
             // is ignored, so either button has no further effect from this callback.
             ShowSandboxSheet({.Service = "In-app purchase",
                               .Question = "Buy coin_package_4.99? No money moves.",
                               .AcceptText = "PAY",
                               .Player = "coin_package_4.99",
                               .Caption = "PRODUCT",
                               .CancelText = "CANCEL",
                               .ErrorText = "DECLINE"},
                              [](SandboxChoice) {});
         }},
    };
}

}  // namespace Quimbel
