/*
 * Asks the player one question over the game and passes back one answer. ShowSandboxSheet makes
 * the sheet from its template, and Open fills the labels and wires the buttons. The buttons and
 * the back key all end in Choose, which destroys the sheet and then calls the answer.
 */
#include "platform/services/sandbox/sandbox_sheet.h"

#include <stdexcept>

#include "platform/engine/draw/label.h"
#include "platform/engine/engine.h"
#include "platform/engine/input/input.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/button.h"

namespace Quimbel {

void SandboxSheet::Open(const SandboxSheetRequest& request, Answer answer) {
    _answer = std::move(answer);
    if (ServiceText) ServiceText->SetText(request.Service);
    if (QuestionText) QuestionText->SetText(request.Question);
    if (AcceptText) AcceptText->SetText(request.AcceptText);
    // Set even when empty, which clears the label; the three labels below keep the template's text
    // instead.
    if (PlayerText) PlayerText->SetText(request.Player);
    if (CaptionText && !request.Caption.empty()) CaptionText->SetText(request.Caption);
    if (CancelText && !request.CancelText.empty()) CancelText->SetText(request.CancelText);
    if (ErrorText && !request.ErrorText.empty()) ErrorText->SetText(request.ErrorText);
    if (AcceptButton) AcceptButton->OnClick.Add(*this, [this] { Choose(SandboxChoice::Accept); });
    if (CancelButton) CancelButton->OnClick.Add(*this, [this] { Choose(SandboxChoice::Cancel); });
    if (ErrorButton) ErrorButton->OnClick.Add(*this, [this] { Choose(SandboxChoice::Error); });
}

// Ahead of the frame's own steps, so that the back key never reaches the game behind the sheet.
void SandboxSheet::OnEnable() {
    Engine::Current().BeforeFrame.Add(*this, [this] { TakeBackKey(); });
}

void SandboxSheet::OnDisable() {
    // Pairs with the Add in OnEnable, so a disabled sheet no longer takes the back key.
    Engine::Current().BeforeFrame.Remove(*this);
}

void SandboxSheet::TakeBackKey() {
    if (Engine::Current().GetInput().Take(Key::Escape)) Choose(SandboxChoice::Cancel);
}

void SandboxSheet::Choose(SandboxChoice choice) {
    // A second tap in the frame before the sheet goes answers nothing.
    auto answer = std::exchange(_answer, nullptr);
    if (!answer) return;
    // The answer now lives in a local, so it can still be called once the sheet is on its way out,
    // and it may itself open another sheet.
    GetObject().Destroy();
    answer(choice);
}

void ShowSandboxSheet(const SandboxSheetRequest& request, SandboxSheet::Answer answer) {
    Scenes& scenes = Engine::Current().GetScenes();
    Object* sheet = scenes.Instantiate(SandboxSheetTemplate, scenes.Persistent());
    // A missing object and an object without the component both end in the throw below.
    SandboxSheet* component = sheet ? sheet->Get<SandboxSheet>() : nullptr;
    if (!component) throw std::logic_error("The sandbox sheet's template is not registered");
    sheet->SetName(SandboxSheetTemplate);
    component->Open(request, std::move(answer));
}

}  // namespace Quimbel
