#include "core/base/singletons.h"
#include "core/dialogs/dialog_manager.h"
#include "login/merge/merge_dialog.h"
#include "platform/services/sandbox/sandbox_sheet.h"
#include "scenes/catalogue.h"
#include "scenes/dialogs/dialog_templates.h"
#include "scenes/kit/kit.h"

// The guest's offer to keep their coins in a social-network account: the two accounts meeting over
// a glow, what joining them gives, and the one button that signs in.
namespace Quimbel {
namespace {

void BuildArt(Object& panel) {
    Object& art = kit::Emblem(panel, "Art", "🤝", {{0, -100}, {150, 150}}, Color::Hex(0x7fd8ff, 0.7f));
    kit::Symbol(art, "Guest", "🙂", {{-150, 18}, {84, 84}});
    kit::Symbol(art, "Friends", "👥", {{150, 18}, {84, 84}});
}

// The offer once its button is pressed: the spinner over it and the sandbox's sign-in over both.
Routine SigningIn() {
    MakeDialog<Dialogs::MergeDialog::MergeDialogData>()->Show();
    co_await Seconds{1};
    DialogManager::Instance().ShowLoading();
    ShowSandboxSheet({.Service = "Social sign-in",
                      .Question = "Lumora would like your name and profile picture.",
                      .AcceptText = "CONTINUE AS SUNNY TESTER",
                      .Player = "Sunny Tester"},
                     [](SandboxChoice) {});
}

}  // namespace

using Dialogs::MergeDialog::MergeDialog;

void BuildMergeDialog(Object& root) {
    root.Stretch = Insets{};
    auto& dialog = root.Add<MergeDialog>();
    Object& panel = kit::DialogPanel(root, {.Title = "SAVE YOUR COINS", .Size = {700, 520}});
    dialog.ExitButton = panel.Find("Close")->Get<Button>();
    BuildArt(panel);

    TextStyle lead = kit::Heading(32);
    kit::Text(panel, "Lead", "Connect and never lose your progress!", lead, {{0, 30}, {620, 44}});
    TextStyle body = kit::Body(25);
    body.Fill = Color::Hex(0xefe6ff);
    auto& content = kit::Text(panel, "Content",
                              "Join this guest account to your social account and play with the same "
                              "coins on every device.",
                              body, {{0, 92}, {600, 72}});
    content.Wrap = true;

    dialog.MergeButton = kit::MakeButton(
        panel, "Merge", {"CONNECT", {{0, -70}, {320, 90}, {0.5f, 1}}, kit::ButtonColor::Blue});
    kit::Pulse(dialog.MergeButton->GetObject(), 0.03f, 1.4f);
}

}  // namespace Quimbel

namespace Quimbel {

std::vector<TourStop> MergeDialogTourStops() {
    return {{"MergeDialog", [] { MakeDialog<Dialogs::MergeDialog::MergeDialogData>()->Show(); }},
            {"MergeDialog-signing-in", [] { CoroutinesManager::Instance().RunCoroutine(SigningIn()); }, 2}};
}

}  // namespace Quimbel
