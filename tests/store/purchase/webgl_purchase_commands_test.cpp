/*
 * Publishes payment replies as raw text on the notification bus and checks what the game makes of
 * them: a successful result for a completed payment, or an error dialog for a failed one, with an
 * analytics event and a move to the lobby. The tests never call the reply handlers themselves, so
 * these must be listening once SignIn has run. The steps after a publish let dialogs open or close
 * before their text is read. The last test ends by parsing a full reply directly, to check its
 * fields.
 */
#include <gtest/gtest.h>

#include "core/analytics/apps_flyer_vo.h"
#include "core/bus/notification_names.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/generic_dialog.h"
#include "core/models/screens_and_dialogs_model.h"
#include "store/purchase/webgl_purchase_commands.h"
#include "tests/journeys/journey_test.h"
#include "tests/store/store_fixture.h"

namespace Quimbel::Testing {
namespace {

// Adds nothing to the fixture; the name only groups these tests in a suite of their own.
class WebPurchaseTest : public StoreTest {};

TEST_F(WebPurchaseTest, OnlyACompletedPaymentIsAPurchase) {
    SignIn();
    struct Case {
        const char* Text;
        bool Paid;
        const char* Price;       // of a paid one
        const char* Attributed;  // the error's amount
    };
    // The status is matched with its case, so "Completed" counts as a failure. A completed payment
    // whose amount is missing or isn't a number is still a purchase, with a price of 0. Text that
    // isn't JSON is handled as a failure too, not ignored.
    const Case cases[] = {
        {R"({"status":"completed","amount":"4.99"})", true, "4.99", ""},
        {R"({"status":"completed","amount":"four"})", true, "0", ""},
        {R"({"status":"completed"})", true, "0", ""},
        {R"({"status":"Completed","amount":"4.99"})", false, "", "4.99"},
        {R"({"amount":"1.99","message":"declined"})", false, "", "1.99"},
        {"<html>not json</html>", false, "", ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Text);
        // Results pile up in the fixture, so they are cleared for the count below to concern this
        // reply alone.
        results.clear();
        std::vector<AppsFlyerVo> attributed;
        std::vector<eScreenType> screens;
        auto a = EventsManager::Instance().Subscribe<AppsFlyerVo>(
            NotificationNames::SendAppsFlyerEvent, [&](const AppsFlyerVo& vo) { attributed.push_back(vo); });
        auto s = EventsManager::Instance().Subscribe<eScreenType>(
            NotificationNames::GoToScreen, [&](eScreenType screen) { screens.push_back(screen); });
        EventsManager::Instance().Publish(NotificationNames::WebGLPurchaseCoinResponse,
                                          std::string(each.Text));
        Step(3);
        // Both handlers capture vectors that live for one pass, so they must be removed before the
        // pass ends. This comes ahead of the ASSERT lines, which leave the test at once when they
        // fail.
        EventsManager::Instance().Unsubscribe(NotificationNames::SendAppsFlyerEvent, a);
        EventsManager::Instance().Unsubscribe(NotificationNames::GoToScreen, s);
        if (each.Paid) {
            ASSERT_EQ(results.size(), 1u);
            EXPECT_TRUE(results[0].Success);
            EXPECT_EQ(results[0].PurchasePrice, *Decimal::Parse(each.Price));
            EXPECT_TRUE(screens.empty());
            continue;
        }
        EXPECT_TRUE(results.empty());
        EXPECT_EQ(screens, std::vector<eScreenType>{eScreenType::Lobby});
        ASSERT_EQ(attributed.size(), 1u);
        EXPECT_EQ(attributed[0].EventName, "unity_purchase_error");
        EXPECT_EQ(attributed[0].Value, each.Attributed);
        EXPECT_EQ(journey->Text(std::string(DialogRoot) + "/GenericDialog"), "ERROR");
        // The error dialog is closed so that the next case finds its own at the same path.
        DialogManager::Instance().DismissCurretDialog();
        Step(3);
    }
}

// A failed coin or offer payment closes the dialog it was made from before it explains; a failed fire
// spin leaves its wheel beneath the message.
TEST_F(WebPurchaseTest, AFailureClosesTheCoinAndOfferDialogsButKeepsTheWheel) {
    SignIn();
    const struct {
        std::string_view Event;
        bool Closes;
    } cases[] = {{NotificationNames::WebGLPurchaseCoinResponse, true},
                 {NotificationNames::WebGLBuySpecialOfferResponse, true},
                 {NotificationNames::WebGLPurchaseFireSpinResponse, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Event);
        // This dialog and the error message share one path, so the title is what tells them apart.
        MakeDialog<GenericDialogData>("PAYING", "", "OK")->Show();
        WaitUntil("the dialog paid from", [&] {
            return journey->Find(std::string(DialogRoot) + "/GenericDialog") &&
                   journey->Text(std::string(DialogRoot) + "/GenericDialog") == "PAYING";
        });
        EventsManager::Instance().Publish(each.Event, std::string(R"({"status":"failed","amount":"2.99"})"));
        Step(3);
        const std::string shown = journey->Text(std::string(DialogRoot) + "/GenericDialog");
        // For the fire spin the dialog paid from must still be the one found at that path, whereas
        // for the other two the error has taken its place.
        EXPECT_EQ(shown, each.Closes ? "ERROR" : "PAYING");
        // A dialog that was kept can have the error waiting behind it, so one dismissal may not be
        // enough. The next case must start with nothing shown and nothing queued.
        while (DialogManager::Instance().IsShowingDialog() || DialogManager::Instance().Queued() > 0) {
            DialogManager::Instance().DismissCurretDialog();
            Step(3);
        }
    }
    // The two raw literals join into one JSON object. The payment id is a bare number in it, while
    // the amount and the quantity are quoted text.
    const auto read = ReadWebGLPurchaseResponse(
        R"({"amount":"4.99","currency":"USD","payment_id":77,"quantity":"1","request_id":"r-1",)"
        R"("signed_request":"sig","status":"completed","message":""})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->PaymentId, 77);
    EXPECT_EQ(read->Currency, "USD");
    EXPECT_EQ(read->RequestId, "r-1");
    EXPECT_EQ(read->ErrorMessage, "");
}

}  // namespace
}  // namespace Quimbel::Testing
