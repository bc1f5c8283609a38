/*
 * Plays the web page's part: a test passes an operation name and perhaps a text to Page().Receive,
 * then looks at what the game did with it. The effects are read from three places: the log, the
 * events published on EventsManager, and the dialogs that DialogManager shows or queues. The loops
 * over cases call Restart() first, so that one case does not see the log lines or dialogs of
 * another. Events are caught by handlers that must be subscribed after the restart and before the
 * call.
 */
#include "login/web/webgl_message_listener.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/bus/notification_names.h"
#include "core/dialogs/coin_store_dialog_data.h"
#include "core/dialogs/dialog_manager.h"
#include "tests/login/web/webgl_bridge_fixture.h"

namespace Quimbel {
namespace {

using WebBridge = Testing::WebBridgeJourney;
using Heard = std::vector<std::pair<std::string, std::string>>;
// The tests below append child paths to this one, so the title, content and buttons are looked up
// under the dialog's own object.
const std::string Dialog = std::string(Testing::DialogRoot) + "/GenericDialog";

// Every publish of the page's events and of the screen change, as (name, text of the payload).
std::shared_ptr<Heard> ListenToThePageEvents() {
    // The list is shared because the handlers outlive this function: each holds its own reference,
    // and the caller reads the same list after the call.
    auto heard = std::make_shared<Heard>();
    for (std::string_view name :
         {NotificationNames::WebGLPurchaseFireSpinResponse, NotificationNames::WebGLPurchaseCoinResponse,
          NotificationNames::WebGLBuySpecialOfferResponse, NotificationNames::GoToScreen}) {
        // The lambda keeps a string_view, so the text behind the name has to live as long as the
        // subscription. Entries are appended as events arrive, which makes their order part of the
        // result.
        EventsManager::Instance().Subscribe<Payload>(name, [heard, name](const Payload& payload) {
            heard->emplace_back(std::string(name), payload.ToString());
        });
    }
    return heard;
}

TEST_F(WebBridge, EachCallLogsItselfAndPublishesItsEvent) {
    struct Case {
        const char* Method;
        // No value stands for a call that the page makes without an argument, which differs from
        // passing an empty text.
        std::optional<std::string> Argument;
        bool InLobby;
        bool Known;
        Heard Expected;
        const char* Logged;
    };
    // The payload is compared as text, so the listener has to pass it on with its spacing and key
    // order unchanged.
    const std::string paid = R"({"status":"completed","amount":"4.50","payment_id":9})";
    const Case cases[] = {
        {"FireWheelWebGLPurchaseResponse",
         paid,
         false,
         true,
         {{"WEBGL_PURCHASE_FIRE_SPIN_RESPONSE", paid}},
         "WebGLMessageListener.FireWheelWebGLPurchaseResponse"},
        {"CoinStoreWebGLPurchaseResponse",
         paid,
         false,
         true,
         {{"WEBGL_PURCHASE_COIN_RESPONSE", paid}},
         "WebGLMessageListener.CoinStoreWebGLPurchaseResponse"},
        {"SpecialOfferWebGLPurchaseResponse",
         "not even JSON",
         false,
         true,
         // The text goes on as it came; its command takes it for a failed purchase.
         {{"WEBGL_BUY_SPECIAL_OFFER_RESPONSE", "not even JSON"}, {"GO_TO_SCREEN", "Lobby"}},
         "WebGLMessageListener.SpecialOfferWebGLPurchaseResponse"},
        {"BackToLobby",
         std::nullopt,
         false,
         true,
         {{"GO_TO_SCREEN", "Lobby"}},
         "WebGLMessageListener.BackToLobby"},
        {"BackToLobby", std::nullopt, true, true, {}, "WebGLMessageListener.BackToLobby"},
        {"OpenTheVault",
         "{}",
         false,
         false,
         {},
         "WebGLMessageListener: the page called an unknown operation OpenTheVault"},
    };
    for (const Case& each : cases) {
        Restart();
        // Subscribing after the restart leaves out whatever the restart itself may publish.
        auto heard = ListenToThePageEvents();
        // This must be set before the call: BackToLobby is expected to publish GO_TO_SCREEN from
        // elsewhere, and nothing when the lobby is already showing.
        Screens().IsInLobby = each.InLobby;
        EXPECT_EQ(Page().Receive(each.Method, each.Argument), each.Known) << each.Method;
        // Comparing the whole list also catches duplicates and wrong order. The special offer, for
        // example, must publish its response first and the move to the lobby second.
        EXPECT_EQ(*heard, each.Expected) << each.Method << (each.InLobby ? " in the lobby" : "");
        EXPECT_TRUE(LoggedHere("]: " + std::string(each.Logged))) << each.Method;
    }
    EXPECT_TRUE(journey->Find("DontDestroyOnLoad/WebGLMessageListener"));
}

TEST_F(WebBridge, QuickBuyQueuesTheCoinStore) {
    // Reports itself loaded as soon as it starts, so the queue can go on to show it without the
    // real store's contents.
    struct StoreStandIn final : BaseDialog<CoinStoreDialogData> {
        void Start() override { DialogManager::Instance().DialogDoneLoading(); }
    };
    journey->GetEngine().GetScenes().RegisterTemplate("CoinStoreDialog",
                                                      [](Object& root) { root.Add<StoreStandIn>(); });
    Page().Receive("HandleQuickBuy");
    EXPECT_TRUE(LoggedHere("]: WebGLMessageListener.HandleQuickBuy"));
    journey->WaitUntil("the store", [] { return DialogManager::Instance().IsShowingDialog(); });
    const auto* request =
        dynamic_cast<const CoinStoreDialogData*>(DialogManager::Instance().CurrentDialog()->RawData.get());
    // The cast gives null when the dialog carries another kind of data, and the assertion then
    // stops the test before the fields are read.
    ASSERT_TRUE(request);
    EXPECT_EQ(request->View, DialogViewType::CoinStore);
    EXPECT_EQ(request->Priority, Priority::Normal);
    EXPECT_EQ(request->Type, DialogType::UI);
}

TEST_F(WebBridge, ABonusNoticeShowsItsOneButtonDialogAndBadTextShowsNone) {
    struct Case {
        const char* Text;
        // No value means that the text must not lead to a dialog, and Content is then not looked
        // at.
        std::optional<std::string> Title;
        std::string Content;
    };
    // A missing Error counts as false, and a missing Data leaves nothing after the dollar sign.
    // Data may be a number or a string: 500 and "250" both get the "You received $" wording, while
    // an error shows its text alone. The last four, a bare number, an array, a cut-off object and
    // an object as Data, are refused.
    const Case cases[] = {
        {R"({"Data":500,"Error":false})", "Congratulations", "You received $500"},
        {R"({"Data":"This bonus has expired","Error":true})", "Oops", "This bonus has expired"},
        {R"({"Error":false})", "Congratulations", "You received $"},
        {R"({"Data":"250"})", "Congratulations", "You received $250"},
        {"500", std::nullopt, ""},
        {R"(["Data",500])", std::nullopt, ""},
        {R"({"Data":500,"Error":false)", std::nullopt, ""},
        {R"({"Data":{"coins":500},"Error":false})", std::nullopt, ""},
    };
    for (const Case& each : cases) {
        Restart();
        Page().Receive("TeakBonus", each.Text);
        EXPECT_TRUE(LoggedHere("]: WebGLMessageListener.HandleTeakNotification response = " +
                               std::string(each.Text)));
        if (!each.Title) {
            // A few frames give a wrongly made dialog time to turn up; the queue is checked as
            // well, since a dialog may be waiting there without being shown.
            journey->Step(3);
            EXPECT_FALSE(DialogManager::Instance().IsShowingDialog()) << each.Text;
            EXPECT_EQ(DialogManager::Instance().Queued(), 0U) << each.Text;
            continue;
        }
        journey->WaitFor(Dialog + "/Panel");
        EXPECT_EQ(journey->Text(Dialog + "/Panel/Title"), *each.Title) << each.Text;
        EXPECT_EQ(journey->Text(Dialog + "/Panel/Content"), each.Content) << each.Text;
        EXPECT_EQ(journey->Text(Dialog + "/Panel/PositiveHolder"), "Close") << each.Text;
        EXPECT_FALSE(journey->Shows(Dialog + "/Panel/NegativeHolder")) << each.Text;
        journey->Wait(0.7f);
        journey->Tap(Dialog + "/Panel/PositiveHolder/Positive");
        journey->Step();
        EXPECT_FALSE(journey->Find(Dialog)) << each.Text;
    }
    Restart();
    Page().Receive("TeakBonus", R"({"Data":500,"Error":false})");
    // The parsed values are logged separately from the raw response, with the boolean written as
    // "False".
    EXPECT_TRUE(LoggedHere("]: model.Data = 500"));
    EXPECT_TRUE(LoggedHere("]: model.Error = False"));
}

}  // namespace
}  // namespace Quimbel
