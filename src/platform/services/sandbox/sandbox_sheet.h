#pragma once

#include <functional>
#include <string>

#include "platform/engine/base/ref.h"
#include "platform/engine/objects/component.h"

namespace Quimbel {

class Button;
class Label;

enum class SandboxChoice { Accept, Cancel, Error };

// What a sandbox sheet asks the player: which outside service stands in, what it asks for, and what
// accepting means.
struct SandboxSheetRequest {
    std::string Service;     // "Social sign-in"
    std::string Question;    // "Lumora would like your public profile."
    std::string AcceptText;  // "CONTINUE AS SUNNY TESTER"
    std::string Player;      // who accepting signs in as; may be empty
    // The other labels, for a sheet that asks something other than a sign-in; empty: as they stand.
    std::string Caption;     // "SIGNING IN AS"
    std::string CancelText;  // "CANCEL"
    std::string ErrorText;   // "ERROR"
};

// The small sheet drawn over the game where an outside service would show its own screen in the
// sandbox. Each choice answers once and closes the sheet. The back key cancels it, as it would the
// service's own screen, before anything behind the sheet hears of it.
class SandboxSheet final : public Component {
public:
    using Answer = std::function<void(SandboxChoice)>;

    // Set by the template's builder.
    Ref<Label> ServiceText, QuestionText, AcceptText, PlayerText, CaptionText, CancelText, ErrorText;
    Ref<Button> AcceptButton, CancelButton, ErrorButton;

    void Open(const SandboxSheetRequest& request, Answer answer);
    void Choose(SandboxChoice choice);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void TakeBackKey();

    Answer _answer;
};

// The sheet's template name and the object it is made as, over everything else.
inline constexpr const char* SandboxSheetTemplate = "SandboxSheet";
// Shows a sheet over the running game; the answer comes when the player chooses.
void ShowSandboxSheet(const SandboxSheetRequest& request, SandboxSheet::Answer answer);

}  // namespace Quimbel
