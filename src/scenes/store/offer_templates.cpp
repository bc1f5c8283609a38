#include "platform/engine/engine.h"
#include "platform/engine/scenes/scenes.h"
#include "scenes/kit/kit.h"
#include "scenes/store/gift_parts.h"
#include "scenes/store/store_templates.h"
#include "store/offers/special_offer_dialogs.h"
#include "store/purchase/purchaser.h"
#include "store/rewards/personal_offer_dialog.h"
#include "store/rewards/special_offer_bonus_dialog.h"

// The campaign offers: the campaign's picture as the panel's face in a gold frame, the coins in large
// gold type, and a pulsing green button; the gift of the bonus link with its coin shower.
namespace Quimbel {
namespace {

constexpr glm::vec2 OfferSize{760, 470};

TextStyle Tinted(TextStyle style, std::uint32_t hex) {
    style.Fill = Color::Hex(hex);
    return style;
}

// The window that shows the campaign's picture over the whole panel, under a gold frame that covers
// the panel's own, so that no strip of the panel's body shows between the two.
Object& Window(Object& panel) {
    if (Object* opening = panel.Find("Face/Picture")) return *opening;
    Object& opening = kit::PictureFrame(panel, "Face", {{0, 0}, panel.Size});
    Object& frame = *opening.Parent();
    frame.InputEnabled = false;
    frame.HitTarget = false;
    frame.SetSiblingIndex(0);
    return opening;
}

// The face that the campaign's picture replaces; later faces lie over the earlier ones.
Image& Face(Object& panel, const std::string& name, Color centre, unsigned seed) {
    Object& face = kit::Node(Window(panel), name, {{0, 0}, {0, 0}});
    face.Stretch = Insets{};
    face.InputEnabled = false;
    Image& image = face.Add<Image>(Sprite::Document(
        Svg::Backdrop(panel.Size, centre, kit::Colors::Night, Color::Hex(0xffd24a, 0.28f), seed)));
    image.Fit = ImageFit::Cover;
    return image;
}

Object& Celebration(Object& parent, const kit::Place& place) {
    return StoreLook::CoinShower(parent, place, 40, 600);
}

// A wide button at the panel's foot that calls the offer's OnPurchase, with its words in `text`.
template <class Dialog>
Button& FootButton(Object& panel, Dialog& dialog, const std::string& name, kit::ButtonColor color,
                   Ref<Label>& text, const std::string& words, float size) {
    Button& button = kit::MakeButton(panel, name, {"", {{0, -50}, {320, 92}, {0.5f, 1}}, color});
    text = kit::Text(button.GetObject(), "Text", words, kit::Heading(size), {{0, -2}, {280, 60}});
    text->GetObject().InputEnabled = false;
    button.OnClick.Add(dialog, [&dialog] { dialog.OnPurchase(); });
    return button;
}

template <class Dialog>
Dialog& Begin(Object& root, const std::string& title, Object*& panel) {
    root.Stretch = Insets{};
    Dialog& dialog = root.Add<Dialog>();
    root.Add<Purchaser>();
    kit::Shape(root, "Halo", Svg::Glow(420, Color::Hex(0xffd24a, 0.4f)), {{0, 0}, {1100, 760}})
        .GetObject()
        .InputEnabled = false;
    panel = &kit::DialogPanel(root, {.Title = title, .Size = OfferSize});
    panel->Find("Close")->Get<Button>()->OnClick.Add(dialog, [&dialog] { dialog.Dismiss(); });
    dialog.DynamicImage = Face(*panel, "Picture", kit::Colors::Violet, 5);
    return dialog;
}

}  // namespace

void BuildSpecialOfferSingleDialog(Object& root) {
    Object* panel = nullptr;
    auto& dialog = Begin<SpecialOfferSingleDialog>(root, "SPECIAL OFFER", panel);
    dialog.Emblem = kit::Emblem(*panel, "Emblem", "💰", {{-200, -40}, {200, 200}});
    // The texts keep a dark plate of their own over whatever the campaign's picture shows; it reaches
    // up to the title, so that no piece of a caption of the picture peeks out above it, and ends above
    // the middle of the panel's lower half, which is the picture's art.
    Object& plate = kit::Panel(*panel, "Plate", {{140, -74}, {400, 254}}, kit::Tone::Night);
    plate.InputEnabled = false;
    dialog.TextPlate = plate;
    // The texts close up when an offer without VIP points hides that line.
    Object& texts = kit::Stack(*panel, "Texts", {{140, -74}, {400, 230}}, 4);
    texts.InputEnabled = false;
    dialog.CoinsText = kit::Text(texts, "Coins", "", kit::Money(58), {{0, 0}, {380, 64}});
    // The caption goes with the coins when a link offer hides them.
    kit::Text(dialog.CoinsText->GetObject(), "Label", "COINS", kit::Heading(24), {{0, 44}, {300, 30}});
    kit::Node(texts, "CaptionRoom", {{0, 0}, {300, 18}}).InputEnabled = false;
    Label& vip = kit::Text(texts, "Vip", "", Tinted(kit::Body(22), 0x7fd8ff), {{0, 0}, {360, 52}});
    // The points are in bold, the rest in the regular weight.
    vip.RichText = true;
    vip.Style.Face = FontFace::Regular;
    dialog.VipText = vip;
    Label& price = kit::Text(texts, "Price", "", Tinted(kit::Heading(28), 0xfff2b0), {{0, 0}, {360, 70}});
    price.Wrap = true;
    dialog.PriceText = price;
    dialog.PurchaseButton =
        FootButton(*panel, dialog, "Buy", kit::ButtonColor::Green, dialog.ButtonText, "BUY NOW", 36);
    kit::Pulse(dialog.PurchaseButton->GetObject(), 0.04f, 1.3f);
    dialog.FreeButton =
        FootButton(*panel, dialog, "Free", kit::ButtonColor::Gold, dialog.FreeButtonText, "", 36);
    dialog.FreeButton->GetObject().SetActive(false);
    Object& clock = kit::Panel(*panel, "Clock", {{-240, 40}, {200, 64}, {0.5f, 0}}, kit::Tone::Night);
    kit::Symbol(clock, "Icon", "⏰", {{-62, 0}, {44, 44}});
    dialog.ClockText = kit::Text(clock, "Time", "00:00", kit::Money(34), {{24, 0}, {120, 44}});
    dialog.Clock = clock;
    dialog.CoinParticle = Celebration(root, {{0, -250}, {700, 20}});
    dialog.GemDealIntro = Engine::Current().Audio().Load("Notification");
}

void BuildSpecialOfferBlitzDialog(Object& root) {
    Object* panel = nullptr;
    auto& dialog = Begin<SpecialOfferBlitzDialog>(root, "BLITZ DEAL", panel);
    Image& after = Face(*panel, "PictureAfter", Color::Hex(0xc0392b), 9);
    after.Tint = Color{1, 1, 1, 0};
    dialog.DynamicImageAfter = after;
    dialog.Emblem = kit::Emblem(*panel, "Emblem", "⚡", {{-200, -40}, {200, 200}}, Color::Hex(0x7fd8ff, 0.7f));
    // As on the single offer, the texts have a plate of their own over a campaign's picture, and the
    // fuse burns on it under them: the left half of the panel is the picture's, its art and its flames.
    Object& plate = kit::Panel(*panel, "Plate", {{165, -53}, {390, 296}}, kit::Tone::Night);
    plate.InputEnabled = false;
    dialog.CoinsText = kit::Text(*panel, "Coins", "", kit::Money(62), {{165, -110}, {366, 80}});
    kit::Text(*panel, "CoinsLabel", "COINS", kit::Heading(26), {{165, -60}, {300, 34}});
    dialog.VipText = kit::Text(*panel, "Vip", "", Tinted(kit::Body(24), 0x7fd8ff), {{165, -16}, {366, 34}});
    dialog.VipText->RichText = true;
    dialog.VipText->Style.Face = FontFace::Regular;
    // The fuse burns along its track from left to right.
    Object& track = kit::Panel(*panel, "Fuse", {{165, 52}, {340, 34}}, kit::Tone::Night);
    Object& bar = kit::Node(track, "Bar", {{10, 0}, {320, 18}, {0, 0.5f}});
    bar.Pivot = {0, 0.5f};  // it grows to the right
    bar.Add<Fill>(Color::Hex(0xff8c1a));
    dialog.FuseRect = bar;
    dialog.StartPosition = kit::Node(track, "Start", {{10, 0}, {1, 1}, {0, 0.5f}});
    dialog.EndPosition = kit::Node(track, "End", {{330, 0}, {1, 1}, {0, 0.5f}});
    Object& spark = kit::Node(track, "Spark", {{10, 0}, {40, 40}, {0, 0.5f}});
    kit::Burst(spark, "Sparks", {{0, 0}, {20, 20}}, false).Count = 20;
    kit::Symbol(spark, "Flame", "🔥", {{0, 0}, {40, 40}});
    dialog.FusePatricle = spark;
    dialog.PurchaseButton =
        FootButton(*panel, dialog, "Buy", kit::ButtonColor::Green, dialog.ButtonText, "", 38);
    kit::Pulse(dialog.PurchaseButton->GetObject(), 0.04f, 1.3f);
    dialog.CoinParticle = Celebration(root, {{0, -250}, {700, 20}});
}

void BuildSpecialOfferTripleDialog(Object& root) {
    Object* panel = nullptr;
    auto& dialog = Begin<SpecialOfferTripleDialog>(root, "TRIPLE DEAL", panel);
    const char* const names[] = {"Left", "Mid", "Right"};
    const char* const art[] = {"🪙", "💰", "💎"};
    for (int i = 0; i < 3; ++i) {
        const SpecialOfferTripleDialog::Column column = dialog.ColumnAt(i);
        Object& card = kit::Panel(*panel, names[i], {{(i - 1) * 236.0f, 30}, {220, 360}}, kit::Tone::Night);
        column.Card = card;
        kit::Symbol(card, "Art", art[i], {{0, -110}, {90, 90}});
        column.CoinsText = kit::Text(card, "Coins", "", kit::Money(34), {{0, -30}, {200, 44}});
        kit::Text(card, "CoinsLabel", "COINS", kit::Heading(20), {{0, 2}, {160, 26}});
        column.VipText = kit::Text(card, "Vip", "", Tinted(kit::Body(19), 0x7fd8ff), {{0, 40}, {200, 28}});
        column.VipText->RichText = true;
        column.VipText->Style.Face = FontFace::Regular;
        column.OldText = kit::Text(card, "Old", "", Tinted(kit::Body(18), 0xb7a6d9), {{0, 70}, {200, 24}});
        column.PurchaseButton =
            kit::MakeButton(card, "Buy", {"", {{0, 128}, {180, 68}}, kit::ButtonColor::Green});
        column.ButtonText =
            kit::Text(column.PurchaseButton->GetObject(), "Text", "", kit::Heading(30), {{0, -2}, {160, 46}});
        column.ButtonText->GetObject().InputEnabled = false;
        column.PurchaseButton->OnClick.Add(dialog, [&dialog, i] { dialog.OnPurchase(i); });
        column.CoinParticle = Celebration(card, {{0, -180}, {200, 20}});
    }
    kit::Banner(*dialog.ColumnMid, "Best", "BEST VALUE", {{0, -196}, {200, 44}}, kit::ButtonColor::Red);
}

void BuildSpecialOfferBonusDialog(Object& root) {
    root.Stretch = Insets{};
    auto& dialog = root.Add<SpecialOfferBonusDialog>();
    kit::Shape(root, "Halo", Svg::Glow(420, Color::Hex(0xffd24a, 0.45f)), {{0, 0}, {1100, 760}})
        .GetObject()
        .InputEnabled = false;
    Object& panel = kit::DialogPanel(root, {.Title = "A GIFT FOR YOU!", .Size = {600, 460}, .Close = false});
    kit::Emblem(panel, "Emblem", "🎁", {{0, -90}, {180, 180}});
    kit::Text(panel, "Caption", "FREE COINS", kit::Heading(30), {{0, 20}, {400, 40}});
    dialog.CoinsTextMid = kit::Text(panel, "Coins", "", kit::Money(70), {{0, 74}, {520, 80}});
    dialog.CollectButton = kit::MakeButton(
        panel, "Collect", {"COLLECT", {{0, -40}, {300, 88}, {0.5f, 1}}, kit::ButtonColor::Green});
    dialog.CollectButton->OnClick.Add(dialog, [&dialog] { dialog.OnCollectClick(); });
    kit::Pulse(dialog.CollectButton->GetObject(), 0.04f, 1.3f);
    dialog.CollectSound = Engine::Current().Audio().Load("CoinShower");
    Object& shower = kit::Node(root, "CollectParticles", {{0, -260}, {700, 20}});
    shower.InputEnabled = false;
    Particles& coins = kit::Burst(shower, "Coins", {{0, 0}, {700, 20}});
    coins.Count = 50;
    coins.Gravity = 620;
    shower.SetActive(false);
    dialog.CollectParticles = shower;
}

void BuildPersonalOfferDialog(Object& root) {
    root.Stretch = Insets{};
    auto& dialog = root.Add<PersonalOfferDialog>();
    Object& container = kit::Node(root, "Container", {{0, 0}, {0, 0}});
    container.Stretch = Insets{};
    dialog.Container = container;
    kit::Shape(container, "Halo", Svg::Glow(420, Color::Hex(0xffd24a, 0.45f)), {{0, 0}, {1100, 760}})
        .GetObject()
        .InputEnabled = false;
    Object& panel = kit::DialogPanel(container, {.Title = "JUST FOR YOU", .Size = {680, 460}});
    panel.Find("Close")->Get<Button>()->OnClick.Add(dialog, [&dialog] { dialog.Leave(); });
    dialog.DynamicImage = Face(panel, "Picture", Color::Hex(0x1f6fb8), 13);
    kit::Emblem(panel, "Emblem", "🎉", {{0, -110}, {150, 150}});
    dialog.TitleText = kit::Text(panel, "Title", "", kit::Title(48), {{0, -10}, {560, 60}});
    dialog.ContentText =
        kit::Text(panel, "Content", "", Tinted(kit::Body(26), 0xefe6ff), {{0, 40}, {560, 36}});
    dialog.CoinsText = kit::Text(panel, "Coins", "", kit::Money(64), {{0, 100}, {560, 76}});
    StoreLook::CollectButton(panel, dialog);
    dialog.CoinParticle = Celebration(root, {{0, -260}, {700, 20}});
}

}  // namespace Quimbel
