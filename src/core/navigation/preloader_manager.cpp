/*
 * Moves the preloader's bar and percentage, and passes the ends of its two clips on as the events
 * AP_ScreenManager listens for. The first Update after each enabling calls Begin, which reads the
 * loader's state; later ones either play a steady fill or climb by themselves and then follow the
 * download.
 */
#include "core/navigation/preloader_manager.h"

#include <algorithm>

#include "core/bus/events_manager.h"
#include "core/bus/payloads.h"
#include "core/helpers/number_format.h"
#include "core/navigation/ap_screen_manager.h"
#include "platform/engine/time/clock.h"

namespace Quimbel {

void PreloaderManager::EnterAnimationEnded() {
    EventsManager::Instance().Publish(PreloaderEvent{"EnterAnimationEnded"});
}

void PreloaderManager::AnimationEnded() {
    EventsManager::Instance().Publish(PreloaderEvent{"AnimationEnded"});
}

// Each showing is an entry of its own: it takes the loader's download at its first frame, after the
// machine start that showed it has begun the entry.
void PreloaderManager::OnEnable() {
    _begun = false;
}

void PreloaderManager::Begin() {
    AP_ScreenManager& loader = AP_ScreenManager::Instance();
    async = loader.machineAsyncOperation;
    startTime = Time().Time();
    journeyLength = 0;
    if (StartPos && EndPos)
        journeyLength = glm::distance(StartPos->Position, EndPos->Position) / DesignUnitsPerWorldUnit;
    MoveFill(0);
    // Decided once per showing: a download that ends later is followed through its progress
    // instead.
    isLoaded = loader.DownloadDone || (async && async->Succeeded());
    time = 0;
}

void PreloaderManager::Update() {
    if (!_begun) {
        _begun = true;
        Begin();
    }
    if (isLoaded) {
        const double elapsed = Time().Time() - startTime;
        // With markers 288 design units apart the journey is 4 world units, so one second gives 3
        // / 4 = 0.75. A zero length counts as full at once.
        const float fraction =
            journeyLength > 0 ? static_cast<float>(elapsed * FillSpeed / journeyLength) : 1;
        MoveFill(fraction);
        SetText(fraction <= 1 ? NumberFormat::Format(fraction * 100.0, "##") + "%" : "100%");
        return;
    }
    if (time < 0.99f) {
        // Adds a fifth per second, reaching 0.97 after about 4.85 seconds; from there the bar
        // waits for the real progress to pass it.
        time += Time().DeltaTime() / 5;
        if (time < 0.97f) {
            Show(time);
            return;
        }
    } else {
        // A long frame can carry the value past 1, where no progress could exceed it; held at
        // 0.99, a finished download still fills the bar.
        time = 0.99f;
    }
    const float progress = async ? async->Progress : 0;
    if (progress > time) {
        Show(progress);
    } else if (progress >= 1) {
        SetText("100%");
    }
}

void PreloaderManager::Show(float fraction) {
    SetText(NumberFormat::Format(fraction * 100.0, "##") + "%");
    MoveFill(fraction);
}

void PreloaderManager::MoveFill(float fraction) {
    // Without the fill or its markers the bar stays put, while the percentage text goes on.
    if (!Fill || !StartPos || !EndPos) return;
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    Fill->Position = glm::mix(StartPos->Position, EndPos->Position, t);
}

void PreloaderManager::SetText(const std::string& text) {
    if (prcentageText) prcentageText->SetText(text);
}

}  // namespace Quimbel
