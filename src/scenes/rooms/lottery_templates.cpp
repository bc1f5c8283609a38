/*
 * Builds the object trees for the lottery panel and its info dialog, and registers them as
 * templates with the emoji button. Both share one countdown row builder, which hands its labels
 * back through references. The panel's tickets and timer occupy the same spot, and an animator
 * switches between them by node path, so the node names and the paths in the clips must agree.
 */
#include "platform/engine/scenes/scenes.h"
#include "rooms/lottery/lottery_machine_panel.h"
#include "scenes/kit/kit.h"
#include "scenes/rooms/room_templates.h"

// The lottery above the reels: the prize in gold, and below it either the tickets or the time left.
namespace Quimbel {
namespace {

constexpr glm::vec2 PanelSize{440, 132};

// Each clip sets both nodes, not just the one it shows. Otherwise the face left behind by the
// previous clip could stay visible under the new one.
Clip Face(const std::string& name, bool tickets) {
    Clip clip{.Name = name, .Loop = true, .Length = 1};
    clip.Add("Tickets", Channel::Active, Curve{{0, tickets ? 1.0f : 0.0f}});
    clip.Add("Timer", Channel::Active, Curve{{0, tickets ? 0.0f : 1.0f}});
    return clip;
}

// One animator drives both faces and the ticket's pop; the pop reports its end to the panel.
Animator& Faces(Object& face, TicketAnimation& relay) {
    Animator& animator = face.Add<Animator>();
    Clip pop{.Name = "NewTicket", .Length = 1.1f};
    // A ticket can arrive while the timer is up, so the pop itself brings the tickets face forward
    // before the ticket swells and rocks.
    pop.Add("Tickets", Channel::Active, Curve{{0, 1}});
    pop.Add("Timer", Channel::Active, Curve{{0, 0}});
    pop.Add("Tickets/Ticket", Channel::Scale,
            Curve{{0, 1, Ease::OutBack}, {0.35f, 1.6f, Ease::InOutQuad}, {1, 1}});
    pop.Add("Tickets/Ticket", Channel::Rotation, Curve{{0, 0}, {0.2f, -18}, {0.45f, 14}, {0.7f, 0}});
    // The callback fires at 1.05, just inside the clip's length of 1.1, so it runs before the End
    // transition leaves the clip. It holds a Ref and tests it, since the relay may be gone by
    // then.
    pop.On(1.05f, [relay = Ref<TicketAnimation>(relay)] {
        if (relay) relay->TicketAnimOver();
    });
    animator.AddClip(Face("Tickets", true)).AddClip(Face("Timer", false)).AddClip(std::move(pop));
    // Two triggers lead to the same pop, for a plain ticket and a free spin one. When it ends, the
    // animator settles on the tickets face and stays there until another trigger.
    animator.AddTransition({"", "NewTicket", Animator::When::Trigger, "NewTicket"})
        .AddTransition({"", "NewTicket", Animator::When::Trigger, "NewFreeSpinTicket"})
        .AddTransition({"", "Timer", Animator::When::Trigger, "ToTimer"})
        .AddTransition({"NewTicket", "Tickets", Animator::When::End});
    return animator;
}

// Only heights and fonts follow `size`; the offsets and widths are fixed. At 40 the digits are 32
// high in type, at 48 they are 38.4, so a much larger size would outgrow its boxes.
void TimerRow(Object& row, Ref<Label>& days, Ref<Label>& daysText, Ref<Label>& hms, float size) {
    kit::Symbol(row, "Clock", "⏳", {{-150, 0}, {size, size}});
    days = kit::Text(row, "Days", "0", kit::Money(size * 0.8f), {{-92, 0}, {50, size}});
    daysText = kit::Text(row, "DaysText", "DAYS", kit::Heading(size * 0.42f), {{-42, 0}, {60, size * 0.5f}});
    TextStyle digits = kit::Money(size * 0.8f);
    digits.Fill = kit::Colors::GoldLight;
    hms = kit::Text(row, "Time", "00:00:00", digits, {{62, 0}, {150, size}});
}

}  // namespace

void BuildLotteryMachinePanel(Object& root) {
    root.Size = PanelSize;
    auto& panel = root.Add<LotteryMachinePanel>();
    Object& body = kit::Panel(root, "Body", {{0, 0}, PanelSize}, kit::Tone::Night);
    // Y grows downward, so -66 - 4 puts the ribbon's centre 4 above the panel's top edge, and it
    // straddles that edge.
    Object& ribbon = kit::Banner(body, "Ribbon", "LOTTERY", {{0, -PanelSize.y / 2 - 4}, {220, 50}},
                                 kit::ButtonColor::Gold);
    ribbon.InputEnabled = false;
    kit::Shape(body, "Glow", Svg::Glow(200, Color::Hex(0xffd24a, 0.35f)), {{0, -16}, {380, 70}});
    panel.p_RewardText = kit::Text(body, "Reward", "0", kit::Money(46), {{-20, -18}, {320, 56}});
    panel.m_NumAnimator = panel.p_RewardText->GetObject().Add<NumberAnimator>();

    // The animator goes on this node too, so clip paths such as "Tickets/Ticket" start from here.
    Object& face = kit::Node(body, "Face", {{-24, 34}, {360, 44}});
    auto& relay = face.Add<TicketAnimation>();
    relay.m_MachinePanelScript = panel;
    Object& tickets = kit::Node(face, "Tickets", {{0, 0}, {360, 44}});
    kit::Symbol(tickets, "Ticket", "🎟️", {{-110, 0}, {42, 42}});
    panel.p_TicketsText = kit::Text(tickets, "Count", "0", kit::Money(34), {{-38, 0}, {80, 40}});
    kit::Text(tickets, "Label", "TICKETS", kit::Heading(24), {{56, 0}, {120, 32}});
    Object& timer = kit::Node(face, "Timer", {{0, 0}, {360, 44}});
    TimerRow(timer, panel.m_daysNumber, panel.m_daysText, panel.m_HrsMinsSecs, 40);
    Animator& faces = Faces(face, relay);
    // Both fields refer to the same animator: a trigger set through either one changes the face
    // for both.
    panel.p_Ticket = faces;
    panel.m_timer = faces;

    // Dim until the lottery's picture is here: the info dialog shows it.
    Button& info =
        kit::MakeButton(body, "Info", {"", {{-44, 0}, {56, 56}, {1, 0.5f}}, kit::ButtonColor::Blue});
    // The icon lies over the button, so it takes no input of its own and leaves the clicks to the
    // button.
    kit::Symbol(info.GetObject(), "Icon", "ℹ️", {{0, -2}, {34, 34}}).GetObject().InputEnabled = false;
    info.OnClick.Add(panel, &LotteryMachinePanel::OpenInfoPopup);
    info.SetInteractable(false);
    panel.m_PanelInfoBtn = info.GetObject().Get<Image>();
    panel.m_PanelInfoBtn->Tint = Color{1, 1, 1, 0.5f};
    // This node has no size and is inactive, so it draws nothing itself. It keeps an Image for the
    // panel to hold the info picture in, starting with a drawn backdrop.
    panel.m_InfoBGHolder =
        kit::Node(body, "InfoBackground", {{0, 0}, {0, 0}})
            .Add<Image>(Sprite::Document(Svg::Backdrop({800, 450}, kit::Colors::Violet, kit::Colors::Night,
                                                       Color::Hex(0xffd24a, 0.3f), 5)));
    panel.m_InfoBGHolder->GetObject().SetActive(false);
}

void BuildLotteryInfoDialog(Object& root) {
    root.Stretch = Insets{};
    auto& dialog = root.Add<LotteryInfoDialog>();
    Object& panel = kit::DialogPanel(root, {.Title = "LOTTERY", .Size = {820, 560}});
    // The close button is looked up by name and used without a check, so the dialog panel must
    // have a child called "Close".
    panel.Find("Close")->Get<Button>()->OnClick.Add(dialog, [&dialog] { dialog.Dismiss(); });
    Object& picture = kit::PictureFrame(panel, "Picture", {{0, -40}, {700, 300}}, 12);
    Image& background =
        kit::FullScreen(picture, "Background")
            .Add<Image>(Sprite::Document(Svg::Backdrop({700, 300}, Color::Hex(0x2b7bd0), kit::Colors::Night,
                                                       Color::Hex(0xffd24a, 0.3f), 9)));
    // Cover fills the whole frame whatever the picture's proportions, cropping the overflow
    // instead of leaving bare edges.
    background.Fit = ImageFit::Cover;
    dialog.m_BGImage = background;
    kit::Emblem(picture, "Emblem", "🎟️", {{0, -20}, {150, 150}});
    Label& how = kit::Text(
        picture, "How", "Spin the lottery machines to win tickets.\nEvery ticket is a chance at the prize!",
        kit::Body(26), {{0, 100}, {640, 80}});
    how.Wrap = true;
    kit::Text(panel, "EndsIn", "ENDS IN", kit::Heading(26), {{0, 150}, {300, 34}});
    Object& row = kit::Panel(panel, "Timer", {{0, 200}, {420, 66}}, kit::Tone::Night);
    TimerRow(row, dialog.m_daysNumber, dialog.m_daysText, dialog.m_HrsMinsSecs, 48);
}

// Templates are found by these strings. "EmojiButton" must match the ButtonTemplate that
// BuildRoomSocial gives the chat manager, so rename both together.
void RegisterRoomTemplates(Scenes& scenes) {
    scenes.RegisterTemplate("LotteryMachinePanel", BuildLotteryMachinePanel);
    scenes.RegisterTemplate("LotteryInfoDialog", BuildLotteryInfoDialog);
    scenes.RegisterTemplate("EmojiButton", BuildEmojiButton);
}

}  // namespace Quimbel
