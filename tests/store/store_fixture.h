#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/bus/payloads.h"
#include "platform/engine/engine.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/objects/object.h"
#include "platform/services/store/sandbox_store_service.h"
#include "server/api/api_service.h"
#include "store/purchase/purchase_models.h"
#include "store/purchase/purchaser.h"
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

    // A run signed in as this device's guest: by the button the first time, by itself after that.
    void SignIn() {
        Run(true);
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

    Store::SandboxStoreService* storeService = nullptr;
    SandboxSheet::Answer sheet;
    std::vector<std::string> sheetQuestions;
    std::vector<PurchaseFailedModel> setups;
    std::vector<PurchaseResponsePayload> results;
};

}  // namespace Quimbel::Testing
