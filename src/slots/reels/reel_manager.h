#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/engine/anim/curve.h"
#include "platform/engine/base/event.h"
#include "platform/engine/base/ref.h"
#include "platform/engine/objects/component.h"

namespace Quimbel {

class reelSymbols;
class SpriteResources;
struct MachineAudioData;

// One reel: a few cells sliding from the start marker to the end marker and wrapping round, taking a
// new picture each time, so that they look like an endless strip. A pull-up and speed-up, a fast
// spin, a landing pass in which the wrapping cells take the result, a bounce, and the stop.
class reelManager final : public Component {
public:
    Event<> ReelStopped;  // fully stopped
    Event<> ReelBounced;  // the result has landed; the bounce begins

    std::int32_t result_position = -1;
    std::vector<Ref<reelSymbols>> symbols;
    glm::vec2 startMarker{0, 0}, endMarker{0, 1};
    // The strip a reel shows while it spins, as ordinals; empty: every symbol in turn.
    std::vector<std::int32_t> strip;
    float spin_speed = 4;
    Curve speed_modifier_Start{{0, 0}, {0.25f, -0.35f, Ease::InOutSine}, {0.6f, 1}};
    Curve speed_modifier_Stop{{0, 0}, {0.5f, 0.06f, Ease::OutQuad}, {1, 0}};
    float pull_up_time = 1;
    float bounce_time = 2;
    float anticipation_max_addition = 0;
    float anticipation_speed_mul = 1.6f;
    bool spinning = false;
    bool anticipationActive = false;
    float baseSpinTime = 2;
    Ref<Object> AnticipationParticles;
    SpriteResources* reelSymbolSprites = nullptr;
    MachineAudioData* machineAudio = nullptr;

    void initalize(std::int32_t index, bool classic);
    void Spin();
    void SetSpinEndDelay(float delay) { spinTime = baseSpinTime + delay; }
    void SetReelData(const std::vector<std::string>& names);
    void HardStop();
    void ActivateAnticipation();
    bool Idle() const { return !spinning && !last_spin && !bounce; }
    bool HasResult() const { return !result_symbols.empty(); }
    std::int32_t Index() const { return reelIndex; }

protected:
    void Inject(Injector& injector) override;
    void Awake() override;
    void Update() override;

private:
    void FastStep(float dt);
    void LandingStep(float dt);
    void BounceStep(float dt);
    void ShutItDown();
    void Place(reelSymbols& cell, float fraction);
    std::int32_t Advance(std::int32_t step);
    std::int32_t StripSymbol() const;
    std::int32_t SymbolCount() const;
    std::int32_t NextPicture();

    float spinTime = 2;
    bool first_spin = true;
    bool last_spin = false;
    bool bounce = false;
    std::int32_t reelIndex = 0;
    float journeyLength = 1;
    float totalTime = 0;
    float spinModifier = 1;
    std::int32_t symbols_passed = 0;
    float stoptime = 0;
    std::vector<std::int32_t> orderSymbols;
    std::int32_t reelPosition = 0;
    std::vector<std::int32_t> result_symbols;
    bool isClassicMachine = false;
    bool isBlankSymbol = false;
    std::int32_t blankPos = -1;
    bool isBlank = false;
};

}  // namespace Quimbel
