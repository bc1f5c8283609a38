/*
 * Builds the test screen dialog in a scene of its own: a backdrop, the panel with its art and
 * text, and the buttons that close it. The builder creates the objects and hands them to the
 * components that drive them, so the behaviour itself lives in TestScreenDialog, textTest and
 * blink.
 */
#include "scenes/screens/dialog_scene.h"

#include "core/dialogs/test_screen_dialog.h"
#include "core/navigation/hardware_listener.h"
#include "core/widgets/light_effects.h"
#include "scenes/kit/kit.h"

namespace Quimbel {

void BuildDialogScene(Object& root) {
    Object& backdrop = kit::FullScreen(root, "Background");
    backdrop.Add<Image>(Sprite::Document(Svg::Backdrop(
        {1560, 720}, Color::Hex(0x2a7fd0), Color::Hex(0x0b1240), Color::Hex(0x9fe0ff, 0.2f), 11)));
    root.Add<HardwareListener>();

    Object& holder = kit::FullScreen(root, "TestScreenDialog");
    auto& dialog = holder.Add<TestScreenDialog>();
    Object& panel = kit::DialogPanel(holder, {.Title = "TEST SCREEN", .Size = {700, 440}});
    kit::Shape(panel, "Glow", Svg::Glow(300, Color::Hex(0x7ff6e0, 0.55f)), {{0, -88}, {320, 240}});
    kit::Symbol(panel, "Badge", "🧪", {{0, -92}, {120, 120}});
    // Bubbles rise from the tube one after another, and stay.
    Object& bubbles = kit::Node(panel, "Bubbles", {{88, -160}, {80, 60}});
    auto& rising = bubbles.Add<textTest>();
    // Here x and y are the place and z is the size: the bubbles go from 44 at the lowest to 28 at
    // the highest, shrinking as they rise.
    for (const glm::vec3 bubble : {glm::vec3{-22, 16, 44}, glm::vec3{6, -6, 36}, glm::vec3{30, -22, 28}}) {
        Object& text =
            kit::Symbol(bubbles, "Bubble", "🫧", {{bubble.x, bubble.y}, {bubble.z, bubble.z}}).GetObject();
        // Hidden at first, so that textTest can bring them up in the order of its list.
        text.SetActive(false);
        rising.texts.emplace_back(text);
    }
    Label& sample = kit::Text(panel, "SampleText", "All set!\nEverything is ready for you.", kit::Body(30),
                              {{0, 30}, {580, 90}});
    sample.Wrap = true;
    dialog.SampleText = sample;
    Object& buttons = kit::Node(panel, "Buttons", {{0, -70}, {260, 84}, {0.5f, 1}});
    dialog.CloseButton = kit::MakeButton(buttons, "Continue", {"CONTINUE", {{0, 0}, {260, 84}}});
    // The panel's own corner button is found by name and wired here, while the Continue button is
    // handed to the dialog through its field.
    panel.Find("Close")->Get<Button>()->OnClick.Add(dialog, &TestScreenDialog::Close);
    // The sparkles pulse, and each twinkles out and back at its own pace.
    const float twinkles[] = {0.7f, 0.5f, 0.3f};
    int next = 0;
    for (const glm::vec2 at : {glm::vec2{-300, -170}, glm::vec2{310, 150}, glm::vec2{-330, 160}}) {
        Object& sparkle =
            kit::Shape(panel, "Sparkle", Svg::Sparkle(48, Color::Hex(0xfff6c0)), {at, {40, 40}}).GetObject();
        kit::Pulse(sparkle, 0.3f, 1.3f);
        // Takes one pace for each sparkle in order, so the array needs as many entries as there
        // are positions.
        sparkle.Add<blink>().timetoblink = twinkles[next++];
    }
}

}  // namespace Quimbel
