#include "scenes/sandbox/sandbox_sheet_template.h"

#include "core/bus/events_manager.h"
#include "platform/engine/anim/animator.h"
#include "platform/services/sandbox/sandbox_sheet.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/svg.h"

// A sheet that rises from the foot of the screen over a night that hides the game, stamped SANDBOX so that
// nobody takes it for the real service: the service and what it asks, who accepting signs in as, and the
// three ways out.
namespace Quimbel {
namespace {

constexpr glm::vec2 SheetSize{640, 520};
constexpr float SheetY = -SheetSize.y / 2 - 24;  // from the foot of the screen

void BuildPlayer(Object& sheet, SandboxSheet& component) {
    Object& player = kit::Node(sheet, "Player", {{0, -72}, {520, 120}});
    kit::Shape(player, "Glow", Svg::Glow(240, Color::Hex(0x7fd8ff, 0.45f)), {{-150, 0}, {200, 200}})
        .GetObject()
        .InputEnabled = false;
    kit::Symbol(player, "Avatar", "😎", {{-150, 0}, {96, 96}});
    TextStyle caption = kit::Body(20);
    caption.Fill = Color::Hex(0xd9c8ff);
    component.CaptionText = kit::Text(player, "Caption", "SIGNING IN AS", caption, {{70, -26}, {300, 28}});
    component.PlayerText = kit::Text(player, "Name", "", kit::Money(38), {{70, 14}, {300, 50}});
}

void BuildChoices(Object& sheet, SandboxSheet& component) {
    component.AcceptButton =
        kit::MakeButton(sheet, "Accept", {"", {{0, 58}, {540, 84}}, kit::ButtonColor::Green, 30});
    component.AcceptText =
        kit::Text(component.AcceptButton->GetObject(), "Label", "", kit::Heading(30), {{0, -2}, {480, 56}});
    component.AcceptText->GetObject().InputEnabled = false;
    kit::Pulse(component.AcceptButton->GetObject(), 0.03f, 1.5f);
    component.CancelButton =
        kit::MakeButton(sheet, "Cancel", {"CANCEL", {{-138, 152}, {264, 72}}, kit::ButtonColor::Purple});
    component.ErrorButton =
        kit::MakeButton(sheet, "Error", {"ERROR", {{138, 152}, {264, 72}}, kit::ButtonColor::Red});
    component.CancelText = component.CancelButton->GetObject().Find("Label")->Get<Label>();
    component.ErrorText = component.ErrorButton->GetObject().Find("Label")->Get<Label>();
    for (Button* button : {&*component.AcceptButton, &*component.CancelButton, &*component.ErrorButton}) {
        button->OnClick.Add(component, [] {
            EventsManager::Instance().Publish<bool>("SoundManager/PlayGenericClick", true);
        });
    }
}

// Rises into place with a little overshoot while the game behind it dims.
void Arrive(Object& root, Object& sheet) {
    auto& animator = root.Add<Animator>();
    const float below = SheetY + SheetSize.y + 60;
    animator.AddClip({"Show",
                      false,
                      0.45f,
                      {{"Tint", Channel::Alpha, Curve::Between(0, 1, 0.25f)},
                       {sheet.Name(), Channel::Y, {{0, below, Ease::OutBack}, {0.45f, SheetY}}}}});
    animator.SetEntry("Show");
}

}  // namespace

void BuildSandboxSheet(Object& root) {
    root.Stretch = Insets{};
    auto& component = root.Add<SandboxSheet>();
    Object& tint = kit::FullScreen(root, "Tint");
    // The game waits behind the sheet, covered, so that no title of a dialog under it reads beside
    // the sheet's own.
    auto& night = tint.Add<Image>(Sprite::Document(Svg::Backdrop(
        {1560, 720}, Color::Hex(0x2c1a52), Color::Hex(0x05020c), Color::Hex(0xb7a6d9, 0.1f), 5)));
    night.Fit = ImageFit::Cover;
    tint.HitTarget = true;

    Object& sheet = kit::Panel(root, "Sheet", {{0, SheetY}, SheetSize, {0.5f, 1}}, kit::Tone::Night);
    kit::Banner(sheet, "Stamp", "SANDBOX", {{0, -4}, {300, 78}, {0.5f, 0}}, kit::ButtonColor::Gold);
    component.ServiceText = kit::Text(sheet, "Service", "", kit::Heading(34), {{0, -190}, {560, 44}});
    TextStyle question = kit::Body(24);
    question.Fill = Color::Hex(0xefe6ff);
    component.QuestionText = kit::Text(sheet, "Question", "", question, {{0, -146}, {560, 34}});
    BuildPlayer(sheet, component);
    BuildChoices(sheet, component);
    TextStyle note = kit::Body(18);
    note.Fill = Color::Hex(0xb7a6d9);
    kit::Text(sheet, "Note", "A stand-in of this machine: nothing is sent anywhere.", note,
              {{0, 218}, {560, 26}});
    Arrive(root, sheet);
}

std::vector<TourStop> SandboxSheetTourStops() {
    return {{"SandboxSheet", [] {
                 ShowSandboxSheet({.Service = "Social sign-in",
                                   .Question = "Lumora would like your name and profile picture.",
                                   .AcceptText = "CONTINUE AS SUNNY TESTER",
                                   .Player = "Sunny Tester"},
                                  [](SandboxChoice) {});
             }}};
}

}  // namespace Quimbel
