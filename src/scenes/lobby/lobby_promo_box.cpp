/*
 * Builds the rotating banner column with the dots under it. Slot makes each banner, and DefaultArt
 * puts the built-in picture inside it. The mask, the scroll view, the carousel and the manager all
 * sit on the box object; the manager gets the banners in page order, and Dots then ties the page
 * marks to both manager and carousel. LobbyScreen keeps the manager.
 */
#include "scenes/lobby/lobby_promo_box.h"

#include <fmt/format.h>

#include "lobby/lobby_screen.h"
#include "lobby/promo/promo_box_manager.h"
#include "lobby/promo/scroll_snap_rect.h"
#include "platform/engine/ui/scroll_view.h"

namespace Quimbel {
namespace {

constexpr glm::vec2 BoxSize{278, 456};
// A little narrower than the box: pages stand 0.98 box widths apart, and no neighbour may peek in.
constexpr glm::vec2 BannerSize{266, 456};
constexpr int Slots = 5;  // four banners and the copy of the first that makes the rotation endless

std::string Dot(Color fill) {
    // fmt reads braces as fields, so the text may hold no other brace than the one that takes the
    // fill colour.
    return fmt::format(
        R"~(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">)~"
        R"~(<circle cx="12" cy="12" r="10" fill="{}" stroke="#2a0f3d" stroke-width="2"/></svg>)~",
        fill.Css());
}

// The banner shown when the gateway has none: free coins every day, in the coin store.
Object& DefaultArt(Object& opening, PromoBoxBannerModel& banner) {
    Object& art = kit::Node(opening, "Default", {{0, 0}, BoxSize});
    art.Stretch = Insets{};
    art.Add<Image>(Sprite::Document(
        Svg::Backdrop(BoxSize, Color::Hex(0xff9a3c), Color::Hex(0xc81e78), Color::Hex(0xfff0c0, 0.25f), 9)));
    kit::Text(art, "Title", "Free Coins", kit::Title(52), {{0, -160}, {250, 70}});
    kit::Shape(art, "Rays", Svg::Rays(240, Color::Hex(0xfff2b0, 0.5f)), {{0, -40}, {240, 240}});
    kit::Symbol(art, "Gift", "🎁", {{0, -40}, {130, 130}});
    kit::Text(art, "Caption", "EVERY DAY", kit::Heading(30), {{0, 76}, {240, 40}});
    // Comes before the Collect button is made, so that the button keeps its own input.
    for (const auto& child : art.Children()) child->InputEnabled = false;
    kit::MakeButton(art, "Collect", {"COLLECT", {{0, -60}, {176, 60}, {0.5f, 1}}, kit::ButtonColor::Green})
        .OnClick.Add(banner, &PromoBoxBannerModel::OnClick);
    return art;
}

// PictureFrame returns the opening, while the banner's behaviour and its button belong on the
// frame around it, hence the step up to the parent.
PromoBoxBannerModel& Slot(Object& content, int index, LobbyScreen& lobby) {
    Object& opening = kit::PictureFrame(content, fmt::format("Banner{}", index), {{0, 0}, BannerSize}, 10);
    Object& frame = *opening.Parent();
    auto& banner = frame.Add<PromoBoxBannerModel>();
    banner.lobbyScreen = lobby;
    frame.Add<Button>().OnClick.Add(banner, &PromoBoxBannerModel::OnClick);
    Object& art = kit::Node(opening, "Art", {{0, 0}, BannerSize});
    art.Stretch = Insets{};
    art.InputEnabled = false;
    banner.Picture = art.Add<Image>();
    banner.Picture->Fit = ImageFit::Cover;
    banner.DefaultArt = DefaultArt(opening, banner);
    // The pictures were added after the border and would cover it; an index beyond the last
    // sibling brings it back on top.
    if (Object* border = frame.Find("Border")) border->SetSiblingIndex(99);
    // The other slots stay hidden here; slot 0 is given the default art at the end of the build.
    frame.SetActive(index == 0);
    return banner;
}

void Dots(Object& box, PromoBoxManager& manager, ScrollSnapRect& carousel) {
    // The dots hang beside the box, not in it, because its mask would cut them off: they lie 14
    // below its lower edge.
    Object& group = kit::Node(box.Parent() ? *box.Parent() : box, "PromoDots", {{0, 0}, {120, 22}});
    group.Anchor = {0, 0.5f};
    group.Position = box.Position + glm::vec2{0, BoxSize.y / 2 + 14};
    group.InputEnabled = false;
    auto& bullets = group.Add<BulletContainer>();
    // One dot per banner and none for the copy in the fifth slot. The centres fall at -39, -13, 13
    // and 39, so the row is centred.
    for (int i = 0; i < 4; ++i) {
        Object& dot = kit::Node(group, fmt::format("Dot{}", i), {{-39 + i * 26.0f, 0}, {14, 14}});
        dot.Add<Image>(Sprite::Document(Dot(Color::Hex(0xffffff, 0.55f))));
        dot.SetActive(false);
        bullets.bullets.emplace_back(&dot);
    }
    carousel.unselectedPage = Sprite::Document(Dot(Color::Hex(0xffffff, 0.55f)));
    carousel.selectedPage = Sprite::Document(Dot(kit::Colors::Gold));
    carousel.pageSelectionIcons = group;
    manager.bulletsPanel = bullets;
    manager.bulletsGroup = group;
    group.SetActive(false);
}

}  // namespace

void BuildLobbyPromoBox(Object& screen, LobbyScreen& lobby) {
    // The centre is at 24 + 139 = 163, which puts the box between 24 and 302 from the left edge of
    // the screen.
    Object& box = kit::Node(screen, "PromoBox", {{24 + BoxSize.x / 2, -31}, BoxSize, {0, 0.5f}});
    box.Add<Mask>();
    auto& scroll = box.Add<ScrollView>();
    Object& content = kit::Node(box, "Content", {{0, 0}, BoxSize});
    scroll.Content = content;
    auto& carousel = box.Add<ScrollSnapRect>();
    carousel.timeBetweenRotations = 5;
    auto& manager = box.Add<PromoBoxManager>();
    manager.carousel = carousel;
    for (int i = 0; i < Slots; ++i) manager.promoBoxBannerObjects.emplace_back(&Slot(content, i, lobby));
    manager.promoBoxBannerObjects[0]->UseDefault();
    Dots(box, manager, carousel);
    lobby.PromotionsBannersContainer = manager;
}

}  // namespace Quimbel
