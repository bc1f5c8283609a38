/*
 * Shows one symbol at a time in a reel cell and makes the cell pulse while it lies on a winning
 * line. setOrdinal changes the picture and ends the win look, ShowLineAninmation turns the look on
 * or off, and both go through SetWin, whose _showWin flag keeps WinBeat running.
 */
#include "slots/reels/reel_symbols.h"

#include <cmath>

#include "platform/engine/inject/injector.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/clock.h"
#include "slots/machine/machine_data.h"

namespace Quimbel {

void reelSymbols::Inject(Injector& injector) {
    BaseBehaviour::Inject(injector);
    reelSymbolSprites = injector.TryGet<SpriteResources>("ReelSymbolSprites");
}

void reelSymbols::initalize(std::int32_t pos, bool classicSlot) {
    isClassic = classicSlot;
    setOrdinal(pos);
}

void reelSymbols::setOrdinal(std::int32_t pos, bool /*animated*/) {
    ordinal = pos;
    ShowSymbol(reelSymbolSprites ? reelSymbolSprites->Get(pos) : nullptr);
    ClearAnim();
}

void reelSymbols::ShowSymbol(const SymbolSprite* sprite) {
    if (Art) Art->SetText(sprite ? sprite->Emoji : "");
    if (baseSprite) {
        const bool svg = sprite && sprite->Picture;
        baseSprite->GetObject().SetActive(svg);
        if (svg) baseSprite->Picture = sprite->Picture;
    }
}

void reelSymbols::ClearAnim() {
    animationSet = false;
    SetWin(false);
}

void reelSymbols::ShowLineAninmation(const std::vector<glm::vec3>* points) {
    bool onLine = false;
    // A null list counts as an empty one, so it turns the win look off.
    for (const glm::vec3& point : points ? *points : std::vector<glm::vec3>{}) {
        onLine = onLine || (static_cast<std::int32_t>(point.x) == ReelIndex &&
                            static_cast<std::int32_t>(point.y) == ReelHeightIndex);
    }
    if (onLine && !animationSet) animationSet = true;
    // Classic cells have no win look of their own: the line shows their win.
    SetWin(onLine && !isClassic);
}

void reelSymbols::SetWin(bool on) {
    const bool begins = on && !_showWin;
    _showWin = on;
    if (begins) {
        // If the win goes off and on again within one frame, the old WinBeat has not noticed and
        // would run on beside the new one.
        StopAllRoutines();
        StartRoutine(WinBeat());
    }
    if (WinGlow) WinGlow->SetActive(on);
    if (!on) GetObject().Scale = {1, 1};
}

Routine reelSymbols::WinBeat() {
    float time = 0;
    while (_showWin) {
        time += Time().DeltaTime();
        // Swings between 0.92 and 1.08, about once every 0.9 seconds.
        const float beat = 1 + 0.08f * std::sin(time * 7.0f);
        GetObject().Scale = {beat, beat};
        co_await NextFrame{};
    }
}

}  // namespace Quimbel
