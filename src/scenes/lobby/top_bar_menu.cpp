/*
 * Builds the settings menu from a table of entries, each becoming a row that calls one LobbyTopBar
 * method. The tint, the panel, the rows and the strike lines are stored in the top bar, which
 * shows and hides them; the tint and the panel start hidden. MenuFit then keeps the panel's height
 * in step with the rows that are switched on.
 */
#include "scenes/lobby/top_bar_menu.h"

#include <algorithm>

#include "lobby/top_bar/lobby_top_bar.h"
#include "platform/engine/engine.h"

namespace Quimbel {
namespace {

struct Entry {
    const char* Name;
    const char* Emoji;
    const char* Text;
    void (LobbyTopBar::*Action)();
};

// In the order the top bar counts them: the paytable is entry 1, social logout 5 and login 6.
constexpr Entry Entries[] = {
    {"Music", "🎵", "MUSIC", &LobbyTopBar::OnMusicClick},
    {"Paytable", "📜", "PAYTABLE", &LobbyTopBar::OnPaytableClick},
    {"Effects", "🔊", "SOUND FX", &LobbyTopBar::OnSoundsClick},
    {"Support", "💬", "SUPPORT", &LobbyTopBar::OnSupportClick},
    {"Privacy", "🔒", "PRIVACY", &LobbyTopBar::OnPrivacyClick},
    {"Logout", "🚪", "LOGOUT", &LobbyTopBar::OnFacebookLogoutClick},
    {"Login", "👥", "CONNECT", &LobbyTopBar::OnFacebookLoginClick},
};

// The pitch of the rows: 46 units of row and the stack's gap of 4. MenuRow, MenuFit and the
// starting sizes all rest on it.
constexpr float RowHeight = 50;

Object& MenuRow(Object& stack, LobbyTopBar& top, const Entry& entry) {
    Object& row = kit::Node(stack, entry.Name, {{0, 0}, {232, RowHeight - 4}});
    Svg::PanelLook look;
    look.Fill = Svg::Vertical(Color::Hex(0x7a36d0), Color::Hex(0x4a1790));
    look.Radius = 14;
    look.Gloss = 0.12f;
    row.Add<Image>(Sprite::Document(Svg::Panel(row.Size, look)));
    row.Add<Button>().OnClick.Add(top, entry.Action);
    kit::Symbol(row, "Icon", entry.Emoji, {{-88, 0}, {34, 34}}).GetObject().InputEnabled = false;
    TextStyle style = kit::Heading(22);
    style.Align = TextAlign::Left;
    kit::Text(row, "Label", entry.Text, style, {{22, 1}, {150, 30}}).GetObject().InputEnabled = false;
    return row;
}

// A silent switch is struck through, across its label's words.
Object& Strike(Object& row) {
    const Label* label = row.Find("Label") ? row.Find("Label")->Get<Label>() : nullptr;
    const float width =
        label ? std::min(150.0f,
                         Engine::Current().GetGraphics().MeasureText(label->Text(), label->Style, 1, 0).x + 8)
              : 128;
    // The label's box starts at 22 - 75 = -53, and the line starts 4 units before it. For words 80
    // wide the line is 88 wide and centred at -13, so it runs from -57 to 31 and overhangs the
    // words by 4 at both ends.
    Object& line = kit::Node(row, "Muted", {{22 - 75 + width / 2 - 4, 0}, {width, 4}});
    line.Add<Fill>(Color::Hex(0xff4a6a));
    line.InputEnabled = false;
    line.SetActive(false);
    return line;
}

// The menu's panel is as tall as the entries it shows here: the paytable and the social entries come
// and go with where the player is.
class MenuFit final : public Component {
public:
    // Inside this class the name hides the table of the same name above.
    Ref<Object> Entries;

protected:
    void LateUpdate() override {
        if (!Entries) return;
        int rows = 0;
        for (const auto& child : Entries->Children()) rows += child->ActiveSelf();
        // The panel's picture is drawn anew for its size, so the work is done just when the count
        // changes.
        if (rows == _rows) return;
        _rows = rows;
        Object& panel = GetObject();
        // Five rows give a panel 284 high round a stack of 250.
        panel.Size.y = rows * RowHeight + 34;
        Entries->Size.y = rows * RowHeight;
        Svg::PanelLook look;
        look.Fill = Svg::Vertical(Color::Hex(0x8a3ee0), Color::Hex(0x4a1790));
        look.Frame = {{0, kit::Colors::GoldLight}, {0.45f, kit::Colors::Gold}, {1, kit::Colors::GoldDark}};
        look.Radius = 26;
        look.FrameWidth = 6;
        if (auto* image = panel.Get<Image>()) image->Picture = Sprite::Document(Svg::Panel(panel.Size, look));
    }

private:
    // No real count is -1, so the first update fits the panel even with no rows showing.
    int _rows = -1;
};

}  // namespace

void BuildTopBarMenu(Object& screen, LobbyTopBar& top) {
    Object& tint = kit::FullScreen(screen, "SettingsTint");
    tint.Add<Fill>(Color::Hex(0x0a0416, 0.4f));
    tint.Add<Button>().OnClick.Add(top, &LobbyTopBar::OnTintClick);
    tint.SetActive(false);
    top.settingsTint = tint;
    Object& bubble = kit::Panel(screen, "SettingsMenu", {{-14, 74}, {264, 7 * RowHeight + 30}, {1, 0}});
    // With the pivot at its top right corner, the panel keeps its top at 74, just below the bar,
    // and changes height at the bottom.
    bubble.Pivot = {1, 0};
    Object& stack = kit::Stack(bubble, "Entries", {{0, 0}, {240, 7 * RowHeight}}, 4);
    // MenuItems follows the table's order; the indices 0 and 2 below mean Music and Effects, so
    // moving a table entry means changing them.
    for (const Entry& entry : Entries) top.MenuItems.emplace_back(&MenuRow(stack, top, entry));
    bubble.Add<MenuFit>().Entries = stack;
    top.MusicMuted = Strike(*top.MenuItems[0]);
    top.EffectsMuted = Strike(*top.MenuItems[2]);
    bubble.SetActive(false);
    top.settingsBubble = bubble;
}

}  // namespace Quimbel
