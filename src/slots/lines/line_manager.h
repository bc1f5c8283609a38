#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/base/base_behaviour.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/base/event.h"
#include "platform/engine/base/ref.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/routines/routine.h"
#include "records/game/models/spin_models.h"

namespace Quimbel {

class reelSymbols;
struct MachineAudioData;
struct MachineInfoData;

// Presents a reel set's win until its next spin: all winning symbols while the win counts up, then
// each line with its description and sound, then all again with the total, and round again.
class LineManager final : public BaseBehaviour {
public:
    using SpinLineResultModel = GameServer::Models::SpinLineResultModel;

    MachineInfoData* machineInfo = nullptr;
    MachineAudioData* _machineAudio = nullptr;
    std::vector<Ref<Object>> lines;  // line overlays; kept hidden
    std::vector<Ref<reelSymbols>> symbols;
    std::int32_t cycleTime = 2;
    bool cyclic = true;
    std::vector<ClipRef> playedSounds;
    std::int32_t showAllAtStartLength = 2;
    std::int32_t lineIndex = 0;
    Ref<Label> lineDescriptionTextField;
    std::vector<SpinLineResultModel> activeLines;
    float totalWon = 0;
    bool isFreeSpin = false;
    ClipRef SymbolAudio;
    // The lines being shown: one, or all of them (an empty list hides them). The scene draws them.
    Event<const std::vector<SpinLineResultModel>&> LinesShown;

    void showLines(const std::vector<SpinLineResultModel>* winning, float total, Ref<Label> text,
                   bool freeSpin);
    void stop();
    // The cells of a line: x the reel, y the landed row.
    std::vector<glm::vec3> PointsOf(const SpinLineResultModel& line) const;
    static std::string Description(const SpinLineResultModel& line);
    // The symbol sound of a line: on a ways machine the sound of the symbol at each of its grid
    // positions, else of each symbol of its streak; the first there is.
    ClipRef getLineSound(const SpinLineResultModel& line) const;

protected:
    void Inject(Injector& injector) override;
    void Awake() override;

private:
    Routine Step();
    void hideAll();
    void showAllActive();
    void ShowOnCells(const std::vector<glm::vec3>& points);
    void WriteTotal();
    void PlaySound(const ClipRef& clip);
    std::uint64_t _run = 0;
};

}  // namespace Quimbel
