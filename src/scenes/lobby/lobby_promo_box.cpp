#include "scenes/lobby/lobby_promo_box.h"

#include "lobby/lobby_screen.h"

namespace Quimbel {
namespace {

constexpr glm::vec2 BoxSize{278, 456};

// The banner shown when the gateway has none: free coins every day, in the coin store.
Object& DefaultBanner(Object& parent) {
    Object& opening = kit::PictureFrame(parent, "Default", {{0, 0}, BoxSize}, 10);
    Object& art = kit::Node(opening, "Art", {{0, 0}, BoxSize});
    art.Stretch = Insets{};
    art.InputEnabled = false;
    art.Add<Image>(Sprite::Document(
        Svg::Backdrop(BoxSize, Color::Hex(0xff9a3c), Color::Hex(0xc81e78), Color::Hex(0xfff0c0, 0.25f), 9)));
    kit::Text(art, "Title", "Free Coins", kit::Title(52), {{0, -160}, {250, 70}});
    kit::Shape(art, "Rays", Svg::Rays(240, Color::Hex(0xfff2b0, 0.5f)), {{0, -40}, {240, 240}});
    kit::Symbol(art, "Gift", "🎁", {{0, -40}, {130, 130}});
    kit::Text(art, "Caption", "EVERY DAY", kit::Heading(30), {{0, 76}, {240, 40}});
    if (Object* border = opening.Parent()->Find("Border")) border->SetSiblingIndex(99);
    return *opening.Parent();
}

}  // namespace

void BuildLobbyPromoBox(Object& screen, LobbyScreen& lobby) {
    Object& box = kit::Node(screen, "PromoBox", {{24 + BoxSize.x / 2, -31}, BoxSize, {0, 0.5f}});
    Object& banner = DefaultBanner(box);
    Button& open = banner.Add<Button>();
    open.OnClick.Add(lobby, &LobbyScreen::OnStoreClick);
    kit::MakeButton(banner, "Collect", {"COLLECT", {{0, -70}, {176, 60}, {0.5f, 1}}, kit::ButtonColor::Green})
        .OnClick.Add(lobby, &LobbyScreen::OnStoreClick);
}

}  // namespace Quimbel
