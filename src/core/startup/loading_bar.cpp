/*
 * Each frame reads the lobby download's progress and turns it into a fill position and a text. No
 * progress is kept here, so the bar moves back when a retry starts from a lower value.
 */
#include "core/startup/loading_bar.h"

#include <algorithm>

#include "core/helpers/number_format.h"
#include "core/startup/addressables_helper.h"

namespace Quimbel {

void LoadingBar::Start() {
    if (LoaderBaseRect) LoaderBaseRect->Scale *= 2.0f;
    if (LoaderFillRect && StartPos) {
        StartPosition = StartPos->Position;
        // Sets both coordinates; Update later moves only x, so the fill keeps the height of
        // StartPos.
        LoaderFillRect->Position = StartPosition;
    }
}

void LoadingBar::Update() {
    const float progress = AddressablesHelper::Instance().GetPercentage();
    if (LoaderText) {
        LoaderText->SetText(progress < 1 ? NumberFormat::Format(progress * 100.0, "##") + "%" : "100%");
    }
    if (LoaderFillRect && StartPos && EndPos) {
        // With markers at -200 and 200, a progress of 0.25 puts the fill at -100. The clamp keeps
        // it between the markers.
        const float t = std::clamp(progress, 0.0f, 1.0f);
        LoaderFillRect->Position.x = StartPos->Position.x + (EndPos->Position.x - StartPos->Position.x) * t;
    }
}

}  // namespace Quimbel
