/*
 * Fills the banner box from a record in stages. InitBannerData lets the slots accept or refuse
 * banners, LoadPictures waits for the pictures and closes the gaps left by failures, and
 * SetupBanners lays out the carousel. They share testedBanners, where entry i must belong to slot
 * i once the pictures are in. With fewer than two banners left, SetupDefaultState shows the first
 * slot alone and stops the movement.
 */
#include "lobby/promo/promo_box_manager.h"

#include <memory>
#include <optional>

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/notification_names.h"
#include "core/pictures/image_loader.h"
#include "lobby/promo/scroll_snap_rect.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/routines/routine.h"

namespace Quimbel {
namespace {

void SendBannerEvent(std::string_view name, const char* trigger, const std::string& value) {
    EventsManager::Instance().Publish(NotificationNames::SendAnalytics,
                                      AnalyticsVo(std::string(name), trigger, value));
}

}  // namespace

// The dots of pages that a new record no longer has go too.
void BulletContainer::ActivateBullets(int count) {
    // One page needs no dots. The panel is only ever hidden here, so the caller switches it on
    // again before asking for more.
    if (count <= 1) {
        GetObject().SetActive(false);
        return;
    }
    for (int i = 0; i < static_cast<int>(bullets.size()); ++i)
        if (bullets[i]) bullets[i]->SetActive(i < count);
}

void PromoBoxManager::AllowBannerScrolling(bool allow) {
    if (carousel) carousel->allowBannerMovement = allow;
}

// Entries after the fourth usable one are not shown: the box has four slots and the wrap copy.
void PromoBoxManager::InitBannerData(const Api::PromoBoxVO& record) {
    // Raised ahead of the early return too, so that an empty record also ends a load still waiting
    // for its picture.
    ++_run;
    if (!record.LobbyPromoBoxList || record.LobbyPromoBoxList->empty()) return SetupDefaultState(true);
    testedBanners = *record.LobbyPromoBoxList;
    std::size_t index = 0;
    while (index < testedBanners.size() && index < static_cast<std::size_t>(promoBoxMaxBannerAmount) &&
           index < promoBoxBannerObjects.size()) {
        const Api::LobbyPromoBoxData& banner = testedBanners[index];
        PromoBoxBannerModel* slot = promoBoxBannerObjects[index].Get();
        // The index moves on only when a slot accepts. With A, B and C where B is refused, A takes
        // slot 0, B is erased, and C moves to index 1 and is tried on slot 1.
        if (slot && slot->InitBannerData(banner.Type.value_or(""), banner.ImageUrl.value_or(""),
                                         banner.Link.value_or(""), inGemClub)) {
            ++index;
        } else {
            testedBanners.erase(testedBanners.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    // Cuts off the entries the loop never reached: of six usable banners with five slots, four
    // remain.
    testedBanners.resize(std::min(testedBanners.size(), index));
    StartRoutine(LoadPictures(_run));
}

// One picture after the other, each judged by its own load: a banner whose picture fails, or that
// has none, is dropped and the others keep their own picture and action, in their order. A banner
// that keeps its slot keeps what it was bound to; one that moves up takes its new slot.
Routine PromoBoxManager::LoadPictures(std::uint64_t run) {
    std::vector<Api::LobbyPromoBoxData> kept;
    std::vector<std::size_t> slots;  // where each kept banner was validated
    // A copy, because a new record may replace testedBanners while this routine is waiting.
    const std::vector<Api::LobbyPromoBoxData> banners = testedBanners;
    for (std::size_t index = 0; index < banners.size(); ++index) {
        const Api::LobbyPromoBoxData& banner = banners[index];
        if (banner.ImageUrl.value_or("").empty()) {
            logWarning("A banner without a picture is left out: " + banner.Type.value_or(""));
            continue;
        }
        // Owned by both the routine and the callback, so it stays valid whichever of them finishes
        // first.
        auto loaded = std::make_shared<Operation>();
        ImageLoader::Instance().LoadImage(*banner.ImageUrl, nullptr, [loaded](bool ok) {
            if (ok) {
                loaded->Succeed();
            } else {
                loaded->Fail("no picture");
            }
        });
        co_await WaitFor(loaded);
        // Checked straight after the wait, before anything shared is written, so an outdated load
        // cannot overwrite the newer record's banners.
        if (run != _run) co_return;
        if (!loaded->Succeeded()) continue;
        kept.push_back(banner);
        slots.push_back(index);
    }
    testedBanners = std::move(kept);
    auto& pictures = ImageLoader::Instance().LoadedImages;
    for (std::size_t i = 0; i < testedBanners.size(); ++i) {
        const Api::LobbyPromoBoxData& banner = testedBanners[i];
        PromoBoxBannerModel& slot = *promoBoxBannerObjects[i];
        // If banner 1 of three fails, slots holds 0 and 2: entry 0 stays as it is, and entry 1 is
        // bound anew to slot 1. Binding again without need could change an open_offer banner,
        // which draws its offer at random.
        if (slots[i] != i)
            slot.InitBannerData(banner.Type.value_or(""), banner.ImageUrl.value_or(""),
                                banner.Link.value_or(""), inGemClub);
        slot.ShowPicture(pictures[*banner.ImageUrl]);
    }
    SetupBanners();
}

void PromoBoxManager::SetupBanners() {
    const int n = static_cast<int>(testedBanners.size());
    // A single banner keeps slot 0 as it was bound; only an empty list asks for the default one.
    if (n < 2) return SetupDefaultState(n == 0);
    // Its pages must be taken before they are laid out.
    if (carousel) carousel->Init();
    // The first Init sets the page count to the number of the content's children, so the real
    // count must come after it.
    if (carousel) carousel->SetPageCount(n);
    if (bulletsPanel) bulletsPanel->GetObject().SetActive(true);
    if (bulletsGroup) bulletsGroup->SetActive(true);
    if (bulletsPanel) bulletsPanel->ActivateBullets(n);
    // Up to and including n, for the wrap copy: three banners switch on slots 0 to 3.
    for (std::size_t i = 0; i < promoBoxBannerObjects.size(); ++i)
        if (promoBoxBannerObjects[i])
            promoBoxBannerObjects[i]->GetObject().SetActive(static_cast<int>(i) <= n);
    // The slot after the last page repeats the first banner. The carousel glides on to it and then
    // jumps back to page 0, which shows the same picture.
    if (static_cast<std::size_t>(n) < promoBoxBannerObjects.size()) {
        PromoBoxBannerModel& wrap = *promoBoxBannerObjects[n];
        const Api::LobbyPromoBoxData& first = testedBanners.front();
        wrap.InitBannerData(first.Type.value_or(""), first.ImageUrl.value_or(""), first.Link.value_or(""),
                            inGemClub);
        wrap.ShowPicture(promoBoxBannerObjects[0]->Picture->Picture);
    }
    if (carousel) {
        // The layout uses the page count, and SetPage reads the positions it produces, so this
        // order matters.
        carousel->SetPagePositions();
        carousel->SetPage(0);
    }
    for (const Api::LobbyPromoBoxData& banner : testedBanners)
        SendBannerEvent(AnalyticsConsts::PromoBoxBannerLoaded, "Banner Loaded", banner.Type.value_or(""));
    // Comes last because the first Init turns the movement off.
    AllowBannerScrolling(true);
}

void PromoBoxManager::SetupDefaultState(bool initDefault) {
    for (std::size_t i = 0; i < promoBoxBannerObjects.size(); ++i)
        if (promoBoxBannerObjects[i]) promoBoxBannerObjects[i]->GetObject().SetActive(i == 0);
    if (carousel) {
        // This may be the carousel's first use, and without Init it has no container to lay out.
        carousel->Init();
        carousel->SetPagePositions();
        carousel->SetPage(0);
        if (auto* scroll = carousel->Get<ScrollView>()) scroll->SetEnabled(false);
    }
    // No branch in the slot knows the type "default", so it ends in the fallback that opens the
    // coin store.
    if (initDefault && !promoBoxBannerObjects.empty() && promoBoxBannerObjects[0])
        promoBoxBannerObjects[0]->InitBannerData("default", "none", "none", inGemClub);
    if (bulletsGroup) bulletsGroup->SetActive(false);
    AllowBannerScrolling(false);
}

}  // namespace Quimbel
