#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/base/base_behaviour.h"
#include "platform/engine/draw/image.h"
#include "records/api/campaign_records.h"
#include "records/api/vip_records.h"

namespace Quimbel {

class ContentBundles;
class ISystemBridge;
class LobbyScreen;
class LobbyTopBar;
class PromoBoxManager;
class ScrollSnapRect;
class SessionModel;
struct PromotionsModel;

// The page dots under the banners.
class BulletContainer final : public Component {
public:
    std::vector<Ref<Object>> bullets;
    void ActivateBullets(int count);
};

// One banner slot: it checks that its banner leads somewhere, and performs that on a tap.
class PromoBoxBannerModel final : public BaseBehaviour {
public:
    std::string promoType, imageUrl, link, machineName;
    bool _inGemClub = false;
    bool result = false;
    bool MachineLoaded = false;
    std::string analyticsType;

    // Set by the builder: the scene's screen and top bar.
    Ref<LobbyScreen> lobbyScreen;
    Ref<LobbyTopBar> topBar;
    Ref<Image> Picture;
    Ref<Object> DefaultArt;  // the free-coins art of the banner the box shows without banners

    bool InitBannerData(const std::string& type, const std::string& image, const std::string& bannerLink,
                        bool inGemClub);
    // The banner of the box without banners, which opens the coin store; nothing to report.
    void UseDefault();
    // Its picture; until it has one, the banner shows the default art.
    void ShowPicture(SpriteRef picture);
    void OnClick();
    void OnMachineClick();

protected:
    void Inject(Injector& injector) override;
    void Start() override;

private:
    bool Choose();
    void Click() const;
    void ShowDefaultArt();

    std::function<void()> onClickAction;
    bool _isClicked = false;
    PromotionsModel* _promotionsModel = nullptr;
    SessionModel* _session = nullptr;
    ContentBundles* _bundles = nullptr;
    ISystemBridge* _system = nullptr;
};

// The banner area: the gateway's banners, checked, their pictures loaded one after the other, then
// shown as carousel pages with a dot each; with fewer than two, a single still banner.
class PromoBoxManager final : public BaseBehaviour {
public:
    static constexpr int promoBoxMaxBannerAmount = 4;

    std::vector<Ref<PromoBoxBannerModel>> promoBoxBannerObjects;  // four banners and the wrap copy
    Ref<BulletContainer> bulletsPanel;
    Ref<Object> bulletsGroup;
    Ref<ScrollSnapRect> carousel;
    bool inGemClub = false;
    std::vector<Api::LobbyPromoBoxData> testedBanners;

    void InitBannerData(const Api::PromoBoxVO& record);
    void SetupDefaultState(bool initDefault);
    void AllowBannerScrolling(bool allow);

private:
    Routine LoadPictures(std::uint64_t run);
    void SetupBanners();

    std::uint64_t _run = 0;  // a new record starts again; an older load is let go
};

}  // namespace Quimbel
