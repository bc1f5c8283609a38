/*
 * Moves the cells of one reel from the pull-up to the final stop, as a small state machine run by
 * Update. FastStep runs until the spin time is over and a result is present, LandingStep writes
 * the result into the cells as they wrap, BounceStep shakes them, and ShutItDown makes the reel
 * idle again. The flags spinning, last_spin and bounce pick the step. initalize must come before
 * the first Spin, and SetReelData before a reel can stop by itself.
 */
#include "slots/reels/reel_manager.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/inject/injector.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/clock.h"
#include "slots/machine/machine_data.h"
#include "slots/reels/reel_symbols.h"

namespace Quimbel {
namespace {

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void reelManager::Inject(Injector& injector) {
    reelSymbolSprites = injector.TryGet<SpriteResources>("ReelSymbolSprites");
    machineAudio = injector.TryGet<MachineAudioData>();
}

void reelManager::Awake() {
    journeyLength = glm::length(endMarker - startMarker);
    totalTime = 0;
}

// Without a strip the sprites are counted, with a floor of 1, because Advance takes a remainder by
// this number.
std::int32_t reelManager::SymbolCount() const {
    if (!strip.empty()) return static_cast<std::int32_t>(strip.size());
    return reelSymbolSprites ? std::max(1, reelSymbolSprites->Count()) : 1;
}

std::int32_t reelManager::StripSymbol() const {
    return strip.empty() ? reelPosition : strip[reelPosition];
}

// The second remainder keeps a backward step in range: with 10 symbols, position 0 and step -1
// give 9.
std::int32_t reelManager::Advance(std::int32_t step) {
    const std::int32_t count = SymbolCount();
    reelPosition = ((reelPosition + step) % count + count) % count;
    return reelPosition;
}

void reelManager::initalize(std::int32_t index, bool classic) {
    journeyLength = glm::length(endMarker - startMarker);
    isClassicMachine = classic;
    reelIndex = index;
    reelPosition = Chance().Range(0, SymbolCount());
    if (classic && reelSymbolSprites) {
        for (std::int32_t i = 0; i < reelSymbolSprites->Count(); ++i) {
            const std::string name = Lower(reelSymbolSprites->GetOrdinalName(i));
            if (name == "b" || name == "blank") {
                blankPos = i;
                break;
            }
        }
    }
    const auto cells = static_cast<float>(symbols.size());
    for (std::size_t b = 0; b < symbols.size(); ++b) {
        reelSymbols& cell = *symbols[b];
        Place(cell, static_cast<float>(b) / cells);
        if (classic) {
            // Steps off the strip's own blank, forward from position 0 and otherwise back, since
            // the blanks come from the alternation below.
            if (StripSymbol() == blankPos) Advance(reelPosition <= 0 ? 1 : -1);
            cell.initalize(isBlankSymbol ? blankPos : StripSymbol(), true);
            isBlankSymbol = !isBlankSymbol;
        } else {
            cell.initalize(StripSymbol(), false);
        }
        cell.ReelHeightIndex = static_cast<std::int32_t>(b);
        cell.ReelIndex = reelIndex;
        Advance(1);
    }
}

void reelManager::Place(reelSymbols& cell, float fraction) {
    cell.reelPosition = fraction;
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    cell.GetObject().Position = startMarker + (endMarker - startMarker) * t;
}

void reelManager::Spin() {
    if (!Idle()) return;
    spinning = true;
}

// A filler entry (-1) goes before and after the names, for the cells outside the visible rows:
// three names give five entries.
void reelManager::SetReelData(const std::vector<std::string>& names) {
    result_symbols.assign(1, -1);
    for (const std::string& name : names)
        result_symbols.push_back(reelSymbolSprites ? reelSymbolSprites->GetOrdinal(name) : -1);
    result_symbols.push_back(-1);
}

// Goes to the landing pass without waiting for spinTime or a result. A result already set still
// lands; without one the cells take filler.
void reelManager::HardStop() {
    if (!spinning) return;
    spinning = anticipationActive = bounce = first_spin = false;
    last_spin = true;
    totalTime = spinTime;
    if (AnticipationParticles) AnticipationParticles->SetActive(false);
    // LandingStep ends once this reaches the number of cells, so wraps left from the fast spin
    // would cut it short.
    symbols_passed = 0;
}

void reelManager::ActivateAnticipation() {
    anticipationActive = true;
    if (AnticipationParticles) AnticipationParticles->SetActive(true);
}

void reelManager::Update() {
    const float dt = Time().DeltaTime();
    if (spinning)
        FastStep(dt);
    else if (last_spin)
        LandingStep(dt);
    else if (bounce)
        BounceStep(dt);
}

// The picture a wrapping cell takes while the reel spins; classic reels put a blank between symbols.
std::int32_t reelManager::NextPicture() {
    if (!isClassicMachine) return StripSymbol();
    const std::int32_t picture = isBlank ? blankPos : StripSymbol();
    isBlank = !isBlank;
    return picture;
}

void reelManager::FastStep(float dt) {
    if (first_spin) {
        first_spin = false;
        for (const Ref<reelSymbols>& cell : symbols) {
            const float toEnd = glm::length(endMarker - cell->GetObject().Position);
            cell->reelPosition = 1 - toEnd / journeyLength;
            cell->ClearAnim();
        }
    }
    totalTime += dt;
    // The default start curve dips below zero first, so the cells back up before they speed up and
    // can wrap at the start marker.
    spinModifier = totalTime <= pull_up_time ? speed_modifier_Start.Evaluate(totalTime / pull_up_time) : 1;
    for (const Ref<reelSymbols>& cell : symbols) {
        float step = dt * spin_speed * spinModifier;
        if (anticipationActive) step *= anticipation_speed_mul;
        float fraction = cell->reelPosition + step;
        if (fraction > 1) {
            ++symbols_passed;
            stoptime = totalTime;
            fraction -= 1;
            // The reel leaves the fast spin only as a cell wraps, and runs on past spinTime until
            // SetReelData has been called. That cell keeps its picture for now and takes its
            // result in the landing pass.
            if (totalTime >= spinTime && !result_symbols.empty()) {
                symbols_passed = 0;
                spinning = false;
                last_spin = true;
            } else {
                Advance(1);
                cell->setOrdinal(NextPicture());
            }
        } else if (fraction < 0) {
            Advance(-1);
            fraction += 1;
            cell->setOrdinal(NextPicture());
        }
        Place(*cell, fraction);
    }
}

void reelManager::LandingStep(float dt) {
    totalTime += dt;
    const auto cells = static_cast<std::int32_t>(symbols.size());
    for (const Ref<reelSymbols>& cell : symbols) {
        if (symbols_passed >= cells) break;
        float fraction = cell->reelPosition + dt * spin_speed;
        if (fraction > 1) {
            ++symbols_passed;
            // A later wrap lies nearer the start marker, so it goes in front, and the place in
            // orderSymbols becomes the row.
            orderSymbols.insert(orderSymbols.begin(), static_cast<std::int32_t>(&cell - symbols.data()));
            fraction -= 1;
            // The result is read from its last entry to its first. With five cells and the entries
            // -1, a, b, c, -1, the first wrap reads index 4 (filler), the next three take c, b and
            // a, and the fifth reads index 0. With no result d is negative, which also means
            // filler.
            const auto d = static_cast<std::int32_t>(result_symbols.size()) - symbols_passed;
            const bool result =
                d >= 0 && d < static_cast<std::int32_t>(result_symbols.size()) && result_symbols[d] != -1;
            cell->setOrdinal(result ? result_symbols[d] : (isClassicMachine ? blankPos : StripSymbol()));
        }
        Place(*cell, fraction);
    }
    if (symbols_passed < cells) return;
    for (std::size_t j = 0; j < orderSymbols.size(); ++j) {
        reelSymbols& cell = *symbols[orderSymbols[j]];
        Place(cell, static_cast<float>(j) / static_cast<float>(cells));
        cell.ReelHeightIndex = static_cast<std::int32_t>(j);
    }
    last_spin = false;
    bounce = true;
    ReelBounced.Raise();
}

void reelManager::BounceStep(float dt) {
    totalTime += dt;
    // The time counts from the last wrap of the fast spin, so the landing is part of bounce_time:
    // at the default speed it takes about 0.25 of the 2 seconds, and the curve is entered near
    // 0.125.
    const float offset = speed_modifier_Stop.Evaluate((totalTime - stoptime) / bounce_time);
    if (totalTime >= stoptime + bounce_time) {
        for (std::size_t j = 0; j < orderSymbols.size(); ++j)
            Place(*symbols[orderSymbols[j]], static_cast<float>(j) / static_cast<float>(symbols.size()));
        ShutItDown();
        return;
    }
    for (const Ref<reelSymbols>& cell : symbols) {
        const float rest = cell->reelPosition;
        Place(*cell, rest + offset);
        // Place has overwritten the fraction; putting the rest position back keeps the offsets
        // from adding up frame by frame.
        cell->reelPosition = rest;
    }
}

void reelManager::ShutItDown() {
    spinning = last_spin = bounce = anticipationActive = false;
    first_spin = true;
    orderSymbols.clear();
    symbols_passed = 0;
    stoptime = 0;
    totalTime = 0;
    result_position = -1;
    if (AnticipationParticles) AnticipationParticles->SetActive(false);
    // A result left here would let the next spin stop before its own arrives.
    result_symbols.clear();
    // Raised last, when the reel is idle again, so that a listener can call Spin at once.
    ReelStopped.Raise();
}

}  // namespace Quimbel
