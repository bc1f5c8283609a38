/*
 * Plays small visibility and tint effects in two ways: some classes run a routine that sleeps
 * between steps, the others work from the clock in every frame. The classes share no state.
 * References are tested before use, so an empty slot in a list is passed over.
 */
#include "core/widgets/light_effects.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "platform/engine/base/log.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/clock.h"

namespace Quimbel {

void DotsEffect::Start() {
    StartRoutine(ShowDots());
}

Routine DotsEffect::ShowDots() {
    // Entries past the third are left alone; an empty slot among the first three still takes its
    // 0.4 s.
    for (std::size_t i = 0; i < std::min<std::size_t>(dots.size(), 3); ++i) {
        if (dots[i]) dots[i]->SetActive(true);
        co_await Seconds{0.4f};
    }
}

void FadeEffect::OnEnable() {
    StartRoutine(Fade());
}

Routine FadeEffect::Fade() {
    while (image) {
        Color color = image->Tint;
        for (const float end : {1.0f, 0.0f}) {
            while (image && std::abs(end - color.A) > 0.0001f) {
                // Each frame covers a share of what is left, at speed 8 and 0.02 s a frame 16% of
                // it. The cap at 1 makes a long frame land on the end instead of passing it.
                color.A += (end - color.A) * std::min(1.0f, blinkSpeed * Time().DeltaTime());
                image->Tint = color;
                co_await NextFrame{};
            }
        }
    }
}

void blink::Awake() {
    _renderer = Get<Image>();
}

void blink::Update() {
    _elapsed += Time().DeltaTime();
    if (_elapsed <= timetoblink) return;
    // Time past the limit is dropped, so a period is rounded up to whole frames.
    _elapsed = 0;
    if (_renderer) _renderer->SetEnabled(!_renderer->Enabled());
}

void christmaslightblinker::Start() {
    for (const Ref<Object>& light : BlinkLights) {
        if (light) light->SetActive(true);
    }
}

void christmaslightblinker::Update() {
    // The sine's negative half is cut to 0: the lights stay fully lit for half of each cycle of
    // about 2.1 s and dip to clear in the other half.
    const float alpha = 1 - std::max(std::sin(static_cast<float>(Time().Time()) * 3), 0.0f);
    for (const Ref<Object>& light : BlinkLights) {
        if (Image* sprite = light ? light->Get<Image>() : nullptr) sprite->Tint = {1, 1, 1, alpha};
    }
}

void textTest::Start() {
    StartRoutine(ShowTexts());
}

Routine textTest::ShowTexts() {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        co_await Seconds{0.5f};
        Log::Info(fmt::format("{}", i));
        if (texts[i]) texts[i]->SetActive(true);
    }
}

}  // namespace Quimbel
