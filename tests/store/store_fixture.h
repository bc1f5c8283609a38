#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/bus/payloads.h"
#include "core/dialogs/dialog_manager.h"
#include "platform/engine/draw/graphic.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/engine.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/objects/object.h"
#include "platform/services/store/sandbox_store_service.h"
#include "scenes/lobby/lobby_scene.h"
#include "server/api/api_service.h"
#include "store/purchase/purchase_models.h"
#include "store/purchase/purchaser.h"
#include "tests/journeys/journey_test.h"
#include "tests/login/login_fixture.h"

namespace Quimbel::Testing {

// The game against the sandbox with the sandbox's store, whose payment sheet the test answers, and
// the bus's purchase results collected.
class StoreTest : public LoginTest {
protected:
    StoreTest() {
        platform = [this](Injector& project) {
            project.BindSingle<Store::IStoreService>([this](Injector&) {
                auto store = std::make_shared<Store::SandboxStoreService>(
                    [this](const SandboxSheetRequest& request, SandboxSheet::Answer answer) {
                        sheetQuestions.push_back(request.Question);
                        sheet = std::move(answer);
                    });
                storeService = store.get();
                return store;
            });
        };
        beforeStart = [this] {
            setups.clear();
            results.clear();
            EventsManager::Instance().Subscribe<PurchaseFailedModel>(
                Purchaser::SetupEvent, [this](const PurchaseFailedModel& model) { setups.push_back(model); });
            EventsManager::Instance().Subscribe<PurchaseResponsePayload>(
                [this](const PurchaseResponsePayload& payload) { results.push_back(payload); });
        };
    }

    static constexpr const char* StoreDialog = "DontDestroyOnLoad/DialogManager/Canvas/Tint/CoinStoreDialog";
    static std::string Line(int index, const std::string& child = "") {
        return std::string(StoreDialog) + "/Panel/Lines/Line" + std::to_string(index) +
               (child.empty() ? "" : "/" + child);
    }

    // A run signed in as this device's guest, in the real lobby.
    void EnterLobby() {
        beforeLobby = [this] { journey->GetEngine().GetScenes().Register("Lobby", BuildLobbyScene); };
        SignIn();
        WaitUntil("the lobby", [&] { return journey->Shows("Lobby/Lobby/TopBar/Store"); });
        Step(10);
        ClosePopups();
    }
    // The store from the top bar's buy button, filled and ready.
    void OpenStore() {
        journey->Tap("Lobby/Lobby/TopBar/Store");
        WaitUntil("the store's lines", [&] {
            return journey->Shows(Line(0, "Buy")) && !DialogManager::Instance().IsShowingLoading;
        });
        Step(60);
    }

    // The store of a new run, which is handed what is still open and closes on its result; a store
    // with nothing to finish stays.
    void OpenStoreAndLetItFinish() {
        journey->Tap("Lobby/Lobby/TopBar/Store");
        WaitUntil("the store", [&] { return journey->Find(StoreDialog); });
        WaitUntil(
            "nothing open", [&] { return storeService->Open().empty(); }, 30);
        Step(120);
    }

    // A run signed in as this device's guest: by the button the first time, by itself after that.
    void SignIn() {
        Run(true);
        if (beforeLobby) beforeLobby();
        Step(5);
        if (completions == 0 && journey->Shows(std::string(Buttons) + "/GuestButton"))
            journey->Tap(std::string(Buttons) + "/GuestButton");
        WaitUntil("the login", [&] { return completions > 0; });
        Step(5);
    }
    // A purchaser set up with the products, as a buying dialog does.
    Purchaser& SetUp(std::vector<std::string> products = {"coin_package_4.99"}) {
        Object& holder = Engine::Current().GetScenes().Persistent().AddChild("Buyer");
        Purchaser& purchaser = holder.Add<Purchaser>();
        purchaser.InitializePurchasing(Session().CmsId(), std::move(products),
                                       &journey->App().Project().Get<ApiService>());
        Step(2);
        return purchaser;
    }
    void Answer(SandboxChoice choice) {
        ASSERT_TRUE(sheet) << "no payment sheet is up";
        std::exchange(sheet, nullptr)(choice);
    }
    // Lets the gateway's reply arrive.
    void Settle() { Step(30); }
    std::int64_t Coins() { return *sandbox->Balance(Session().CmsId()); }

    // How wide a centred one-line label was last drawn, outline and all, in its object's units: its
    // drawing starts half that width left of its middle.
    static float DrawnWidth(const Label& label) { return label.GetObject().Size.x - 2 * label.OffsetAt(0); }
    // The open store's package cards as a player reads them on the window of the run: every amount's
    // letters well inside its card's frame (which is at most 9 units wide), every badge's words at
    // 15 pixels or more.
    void ExpectReadableLines() {
        journey->GetEngine().Render();  // the labels fit themselves as they are drawn
        int badges = 0;
        for (int i = 0; const Object* card = journey->Find(Line(i)); ++i) {
            SCOPED_TRACE("line " + std::to_string(i));
            const Label& coins = *journey->Get(Line(i, "Coins")).Get<Label>();
            ASSERT_FALSE(coins.Text().empty());
            EXPECT_LE(std::abs(coins.GetObject().Position.x) + DrawnWidth(coins) / 2, card->Size.x / 2 - 15)
                << coins.Text();
            for (const char* badge : {"Popular", "Value", "Offer"}) {
                const Object& banner = journey->Get(Line(i, badge));
                if (!banner.ActiveSelf()) continue;
                ++badges;
                const Label& words = *banner.Find("Text")->Get<Label>();
                // The letters' size as drawn: the style's, by how much the drawing was shrunk to fit.
                const float fit = std::min(1.0f, DrawnWidth(words) / words.Measure().x);
                EXPECT_GE(words.Style.Size * fit * Painter::PixelScale(words.GetObject()).y, 15.0f) << badge;
            }
        }
        EXPECT_GT(badges, 0) << "the reply badges some lines";
    }

    std::function<void()> beforeLobby;
    Store::SandboxStoreService* storeService = nullptr;
    SandboxSheet::Answer sheet;
    std::vector<std::string> sheetQuestions;
    std::vector<PurchaseFailedModel> setups;
    std::vector<PurchaseResponsePayload> results;
};

}  // namespace Quimbel::Testing
