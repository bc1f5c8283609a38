#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/engine/anim/particles.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/button.h"
#include "scenes/kit/svg.h"

// The scene kit: every screen and dialog is made of these few pieces, so that they are short to
// write and all belong together.
namespace Quimbel::kit {

// The house colours.
namespace Colors {
inline constexpr Color Gold = Color::Hex(0xffd24a);
inline constexpr Color GoldLight = Color::Hex(0xfff2b0);
inline constexpr Color GoldDark = Color::Hex(0xa8661a);
inline constexpr Color Plum = Color::Hex(0x2a0f3d);
inline constexpr Color Violet = Color::Hex(0x6a2bb8);
inline constexpr Color VioletDeep = Color::Hex(0x3b1470);
inline constexpr Color Night = Color::Hex(0x160a2c);
inline constexpr Color Ink = Color::Hex(0x1c0b2e);
}  // namespace Colors

// Text styles: the display face for titles, the heavy face for headings and money, the bold for body.
TextStyle Title(float size = 64);
TextStyle Heading(float size = 30);
TextStyle Body(float size = 24);
TextStyle Money(float size = 40);

// Where a piece goes in its parent: the anchor point of the parent, an offset, and the size.
struct Place {
    glm::vec2 At{0, 0};
    glm::vec2 Size{100, 100};
    glm::vec2 Anchor{0.5f, 0.5f};
};

Object& Node(Object& parent, const std::string& name, const Place& place);
Object& FullScreen(Object& parent, const std::string& name);

Image& Picture(Object& parent, const std::string& name, const std::string& picture, const Place& place);
Image& Shape(Object& parent, const std::string& name, std::string svg, const Place& place);
Label& Text(Object& parent, const std::string& name, const std::string& text, const TextStyle& style,
            const Place& place);
// Body text that wraps to its box's width.
Label& Paragraph(Object& parent, const std::string& name, const std::string& text, const Place& place,
                 float size = 28);
// A colour symbol from the emoji face, as large as its box.
Label& Symbol(Object& parent, const std::string& name, const std::string& emoji, const Place& place);

enum class Tone { Purple, Gold, Night, Teal };
// A framed panel; its children go on the returned object.
Object& Panel(Object& parent, const std::string& name, const Place& place, Tone tone = Tone::Purple);

// A dialog's body: a framed panel with a ribbon title over its top edge and a close button when
// asked for. Returns the panel.
struct DialogLook {
    std::string Title;
    glm::vec2 Size{640, 400};
    bool Close = true;
    Tone Body = Tone::Purple;
    float TitleWidth = 0;  // 0: as the title needs
};
Object& DialogPanel(Object& parent, const DialogLook& look);

// A picture in a gold frame that is drawn over the picture's edges. Returns the opening, which clips
// what is put in it.
Object& PictureFrame(Object& parent, const std::string& name, const Place& place, float border = 14);

enum class ButtonColor { Green, Red, Blue, Gold, Purple };
struct ButtonLook {
    std::string Text;
    Place Where;
    ButtonColor Color = ButtonColor::Green;
    float TextSize = 0;  // 0: fits the button's height
};
Button& MakeButton(Object& parent, const std::string& name, const ButtonLook& look);
// A round close button with a cross.
Button& CloseButton(Object& parent, const std::string& name, const Place& place);

// A ribbon with a title in the display face.
Object& Banner(Object& parent, const std::string& name, const std::string& text, const Place& place,
               ButtonColor color = ButtonColor::Red);

// A framed bar: the returned fill object is scaled from the left by what it shows.
struct Meter {
    Object* Frame;
    Object* Fill;
    Label* Text;
};
Meter MakeMeter(Object& parent, const std::string& name, const Place& place,
                Color fill = Color::Hex(0x39a0ff));

// A framed bar whose fill slides in from the left, clipped to the track. The fill's left edge sits at
// the Empty marker when the bar shows nothing and at the Full one when it is full; code that moves
// the fill moves it between the two.
struct SlidingMeter {
    Object* Frame;
    Object* Track;
    Object* Fill;
    Object* Empty;
    Object* Full;
    Label* Text;
};
SlidingMeter MakeSlidingMeter(Object& parent, const std::string& name, const Place& place,
                              Color fill = Color::Hex(0x39a0ff));

// A burst of coins or sparkles; it plays each time it is shown.
Particles& Burst(Object& parent, const std::string& name, const Place& place, bool coins = true);

// The loading spinner: a ring of dots that turns.
Object& Spinner(Object& parent, const std::string& name, const Place& place);

// The art at the heart of a dialog: a large colour symbol over a glow and slowly turning rays, with
// sparkles that twinkle around it. The symbol breathes gently.
Object& Emblem(Object& parent, const std::string& name, const std::string& emoji, const Place& place,
               Color glow = Color::Hex(0xffd24a, 0.7f));

// Stacks the shown children of its object from top to bottom, centred as a group, so that hiding one
// closes the gap instead of leaving a hole.
class VerticalStack final : public Component {
public:
    float Spacing = 0;

protected:
    void Start() override { Arrange(); }
    void LateUpdate() override { Arrange(); }

private:
    void Arrange();
};
Object& Stack(Object& parent, const std::string& name, const Place& place, float spacing = 0);

// Keeps its object, and what overhangs it (`Needs`, the whole footprint), inside its parent with a
// margin on every side: it scales the object down on a narrow screen and never up.
class FitOnScreen final : public Component {
public:
    glm::vec2 Needs{0, 0};
    float Margin = 0.03f;  // of the parent's size, on each side

protected:
    void LateUpdate() override;
};

// Turns an object for ever, degrees a second.
void Spin(Object& object, float degreesPerSecond);
// Scales an object gently up and down for ever.
void Pulse(Object& object, float amount = 0.05f, float period = 1.2f);

}  // namespace Quimbel::kit
