/*
 * Opens the coin store, asks for its content and fills the dialog once that is there. Start
 * subscribes to the store notification and sends the request; init then copies the reply from the
 * promotions model and fills lines, bonus and rank from that copy. The product ids gathered while
 * filling the lines are what the purchaser is set up with, so the lines come first. Separately,
 * FitToScreen recomputes the dialog's scale at every late update.
 */
#include "store/coin_store/coin_store_dialog.h"

#include <fmt/format.h>

#include <cmath>

#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/bus/payloads.h"
#include "core/dialogs/dialog_manager.h"
#include "core/helpers/log_helper.h"
#include "core/helpers/number_culture.h"
#include "core/models/promotions_model.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "platform/services/device/platform_identity.h"
#include "server/api/api_service.h"
#include "store/purchase/purchase_models.h"
#include "store/purchase/purchaser.h"

// Opening and filling the coin store.
namespace Quimbel {
namespace {

// Indexed by the reply's level, so the order matters and the bound of 7 in FillRank has to follow
// the number of names.
constexpr const char* RankNames[] = {"Bronze",  "Silver",  "Gold",         "Platinum",
                                     "Emerald", "Diamond", "Black Diamond"};

// The id under which a package of this price is sold.
std::string ProductId(const Decimal& price) {
    // In the culture of the moment, which may write a comma: the purchaser puts the point back.
    const std::string text =
        NumberCulture::Current().Localised(fmt::format("{:.2f}", static_cast<float>(price.ToDouble())));
    // The price always has two decimals: 5 becomes 5.00, giving coin_package_5.00 where the
    // decimal sign is a point. On an iPhone the price leads and the rest follows.
    return Identity().IsIPhone() ? text + "_coin_package_tarvo" : "coin_package_" + text;
}

}  // namespace

void CoinStoreDialog::Start() {
    _diagnostics.Begin("CoinStoreDialog_Start");
    StartStore();
    // Subscribed before the request below, so that even an immediate reply finds its listener.
    subscribeToEvent<bool>([this](bool flag) { init(flag); }, NotificationNames::StoreDataReceived);
    _diagnostics.Add("{0} CoinStoreDialog.Start: Getting the purchaser (check if not null) ",
                     purchaser ? "True" : "False", true);
    _apiService->GetStore(_sessionModel->CmsId());
    _diagnostics.Add("{0} CoinStoreDialog.Start: Got Store Data ", _sessionModel->CmsId(), true);
    _diagnostics.Send(_apiService);
}

// Grows the store towards the screen's height, and shrinks it back when that would be wider than the
// screen; a margin of 6% stays around it.
void CoinStoreDialog::FitToScreen() {
    const Object* screen = GetObject().Parent();
    if (!Background || !screen) return;
    const float H = std::floor(screen->Size.y), W = std::floor(screen->Size.x);
    const float h = std::floor(Background->Size.y), w = std::floor(Background->Size.x);
    if (h <= 0 || H <= 0 || h == H) return;
    // A background of 1250 on a screen 1000 high gets 1 - 250/1250 - 0.06 = 0.74. One of 800 gets
    // 200/1000 + 1 - 0.06 = 1.14. The current scale takes no part, so repeated calls with the same
    // sizes give the same result.
    float scale = h > H ? 1 - (h - H) / h - 0.06f : (H - h) / H + 1 - 0.06f;
    // With a width of 1000 on a screen of 1100, the 1.14 would make 1140, so the scale becomes
    // 100/1100 + 1 - 0.06, about 1.03.
    if (h < H && scale * w >= W) scale = (W - w) / W + 1 - 0.06f;
    GetObject().Scale = {scale, scale};
}

void CoinStoreDialog::OnDestroy() {
    // Whatever closes the store, the back key works again behind it.
    if (PurchaseInProgress && _screensAndDialogsModel) _screensAndDialogsModel->IsBlockedToExit = false;
    BaseDialog::OnDestroy();
}

// Runs at each store notification, so a later reply refills the open store. The flag only goes
// into the diagnostics; what decides is whether the model holds a reply.
void CoinStoreDialog::init(bool notUsed) {
    if (!_promotionsModel->StoreResponse) return;
    _diagnostics.Begin("init_coin_dialogue");
    _diagnostics.Add("{0} init: Start Init, the notUsed bool is", notUsed ? "True" : "False", true);
    storeData = _promotionsModel->StoreResponse;
    // The model gets its own copy of the bonus, which is why the countdown writes the cooldown in
    // two places.
    _promotionsModel->StoreBonusData = storeData->BonusData;
    if (storeData->CloseStoreOffers) FetchOfferPictures();
    FillLines();
    if (linesAnimator) linesAnimator->SetTrigger("start");
    FillBonus();
    if (m_StoreLevelText)
        m_StoreLevelText->SetText(fmt::format("Coin Store Level: {}", _sessionModel->Level()));
    FillRank();
    // Uses the ids that FillLines has just gathered.
    if (purchaser) purchaser->InitializePurchasing(_sessionModel->CmsId(), _productIds, _apiService);
    _diagnostics.Send(_apiService);
}

void CoinStoreDialog::FillLines() {
    // The conditional yields a temporary vector that the reference keeps alive to the end of the
    // method. A reply without packages gives an empty one, which hides the lines.
    const auto& packages = storeData->Packages ? *storeData->Packages : std::vector<Api::StorePackage>{};
    _productIds = FillStoreLines(lines, packages, "VIP", ProductId);
    // Packages beyond the template's lines get neither line nor product id: 6 packages on 4 lines
    // give 4 ids.
    if (packages.size() > lines.size())
        LogHelper::Log(fmt::format("The store has {} packages and {} lines", packages.size(), lines.size()));
    _diagnostics.Add("{0} init: product list length", std::to_string(_productIds.size()), true);
    _diagnostics.Add("{0} init: is the player uses IOS ", Identity().IsIPhone() ? "True" : "False", true);
    for (const std::string& id : _productIds) _diagnostics.Add("{0} init: product name ", id, true);
}

void CoinStoreDialog::FillRank() {
    const int level = storeData->Level;
    // A level outside the names leaves the text as it was.
    if (level >= 0 && level < 7 && m_RankText) m_RankText->SetText(RankNames[level]);
    bool found = false;
    for (const Ref<Object>& image : m_RankImages) {
        if (!image) continue;
        // Images are matched by name, not by position, and only the first match is shown: level 3
        // shows the image named "3" beside the text Platinum.
        const bool match = !found && image->Name() == std::to_string(level);
        image->SetActive(match);
        found = found || match;
    }
    if (!found) {
        LogHelper::Log("incorrect user level in store response");
        if (m_RankRing) m_RankRing->SetActive(false);
    }
}

void CoinStoreDialog::DismissIfCurrent() {
    // The manager closes whichever dialog is current, so without the test another dialog above the
    // store would be closed in its place.
    if (IsCurrent()) DialogManager::Instance().DismissCurretDialog();
}

}  // namespace Quimbel
