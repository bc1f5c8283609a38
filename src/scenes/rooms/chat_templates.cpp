#include "platform/engine/scenes/scenes.h"
#include "rooms/chat/chat_manager.h"
#include "rooms/chat/social_buttons_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/rooms/room_templates.h"

// The emoji chat: a toggle on the social bar, a panel of emoji buttons above it, and the bubble that
// pops over the player's own machine.
namespace Quimbel {
namespace {

const std::vector<std::string> Emojis = {"😀", "😂", "😍", "😎", "😭", "😡", "😱", "🤑",
                                         "👍", "👏", "🙏", "🍀", "🔥", "💰", "🎉", "❤️"};
constexpr int Columns = 4;
constexpr float Cell = 86;

// Lays the emoji buttons out in rows, in key order, as the chat manager makes them.
class EmojiGrid final : public Component {
protected:
    void LateUpdate() override {
        int index = 0;
        const float left = -(Columns - 1) * Cell / 2, top = -GetObject().Size.y / 2 + Cell / 2;
        for (const auto& child : GetObject().Children()) {
            child->Anchor = {0.5f, 0.5f};
            const int column = index % Columns, row = index / Columns;
            child->Position = {left + column * Cell, top + row * Cell};
            ++index;
        }
    }
};

// The two tabs side by side, each wide enough for its caption at a readable size.
constexpr glm::vec2 Pill{198, 70};
constexpr float PillAt = Pill.x / 2 + 4, BarWidth = 2 * Pill.x + 8;

Object& Toggle(Object& bar, const std::string& name, const std::string& emoji, const std::string& caption,
               float x) {
    // The caption is the button's own text, moved aside for the icon and clear of the pill's round
    // end: the bar reads the first text.
    Button& button = kit::MakeButton(bar, name, {caption, {{x, 0}, Pill}, kit::ButtonColor::Purple, 20});
    Object& label = *button.GetObject().Find("Label");
    label.Position.x = 17;
    label.Size = {134, 30};
    kit::Symbol(button.GetObject(), "Icon", emoji, {{-72, -2}, {34, 34}}).GetObject().InputEnabled = false;
    // While its panel is open the face goes: a dark pill with a lit rim takes its place.
    Svg::PanelLook open;
    open.Fill = Svg::Vertical(Color::Hex(0x3a1a5e), Color::Hex(0x1a0a30));
    open.Frame = {{0, Color::Hex(0xffe0fa)}, {0.5f, Color::Hex(0xff8fe8)}, {1, Color::Hex(0xb04aa8)}};
    open.FrameWidth = 5;
    open.Radius = 35;
    open.Lip = true;
    Object& marker = kit::Node(button.GetObject(), "Minimize", {{0, 0}, Pill});
    kit::Shape(marker, "Glow", Svg::Glow(110, Color::Hex(0xffbef5, 0.45f)), {{0, 0}, {220, 100}});
    kit::Shape(marker, "Face", Svg::Panel(Pill, open), {{0, 0}, Pill});
    marker.InputEnabled = false;
    marker.SetSiblingIndex(0);
    marker.SetActive(false);
    return button.GetObject();
}

// The player's own emoji pops up beside their picture on the machine's top-left corner, rising a
// little while it shows.
constexpr glm::vec2 OwnBubbleAt{164, 96};

Animator& BubbleAnimation(Object& bubble) {
    Animator& animator = bubble.Add<Animator>();
    Clip hidden{.Name = "Hidden", .Loop = true, .Length = 1};
    hidden.Add("", Channel::Scale, Curve{{0, 0.6f}});
    Clip show{.Name = "Show", .Length = 3};
    show.Add("", Channel::Scale, Curve{{0, 0.2f, Ease::OutBack}, {0.35f, 1.1f, Ease::InOutQuad}, {0.5f, 1}});
    const float y = bubble.Position.y;
    show.Add("", Channel::Y, Curve{{0, y + 20, Ease::OutQuad}, {0.4f, y}, {2.6f, y - 10}});
    animator.AddClip(std::move(hidden)).AddClip(std::move(show));
    return animator;
}

}  // namespace

void BuildEmojiButton(Object& root) {
    root.Size = {Cell - 8, Cell - 8};
    root.Add<Button>();
    kit::Shape(root, "Face", Svg::Glow(Cell, Color::Hex(0xffffff, 0.16f)), {{0, 0}, {Cell - 8, Cell - 8}})
        .GetObject()
        .InputEnabled = false;
    root.HitTarget = true;
    auto& click = root.Add<EmojiClick>();
    Label& art = kit::Symbol(root, "Emoji", "", {{0, 0}, {60, 60}});
    art.GetObject().InputEnabled = false;
    click.Art = art;
}

void BuildRoomSocial(Object& hud, Object& ownMachine, bool videoMachine) {
    Object& managerObject = kit::Node(hud, "ChatManager", {{0, 0}, {0, 0}});
    auto& chat = managerObject.Add<ChatManager>();
    chat.chatData.list = Emojis;
    chat.chatData.ButtonTemplate = "EmojiButton";

    Object& bar = kit::Node(hud, "ButtonsBar", {{20 + BarWidth / 2, -50}, {BarWidth, 80}, {0, 1}});
    auto& social = bar.Add<SocialButtonsManager>();
    social.IsVideoMachine = videoMachine;
    if (!videoMachine) {
        social.ChatButton = Toggle(bar, "Chat", "💬", "CHAT", -PillAt);
        social.ChatMinimize = social.ChatButton->Find("Minimize");
        social.ChatButton->Get<Button>()->OnClick.Add(social, &SocialButtonsManager::OnChatClick);
    }
    social.TournamentsButton =
        Toggle(bar, "Tournaments", "🏆", "TOURNAMENTS", videoMachine ? -PillAt : PillAt);
    social.TournamentsMinimize = social.TournamentsButton->Find("Minimize");

    // The panel opens above the bar.
    const int rows = (static_cast<int>(Emojis.size()) + Columns - 1) / Columns;
    const glm::vec2 size{Columns * Cell + 40, rows * Cell + 40};
    Object& panel =
        kit::Panel(hud, "ChatPanel", {{20 + size.x / 2, -110 - size.y / 2}, size, {0, 1}}, kit::Tone::Night);
    chat.chatBubble = panel;
    Object& grid = kit::Node(panel, "Emojis", {{0, 0}, size - 40.0f});
    chat.contentContainer = grid;
    grid.Add<EmojiGrid>();

    Object& bubble =
        kit::Panel(ownMachine, "UserMessageBubble", {OwnBubbleAt, {120, 120}, {0, 0}}, kit::Tone::Gold);
    bubble.Alpha = 0;
    bubble.InputEnabled = false;
    chat.userMessageBubble = bubble;
    chat.userMessageContent = kit::Symbol(bubble, "Emoji", "", {{0, -4}, {80, 80}});
    chat.UserBubbleAnimation = BubbleAnimation(bubble);
}

}  // namespace Quimbel
