#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/audio/audio.h"
#include "platform/engine/draw/image.h"

namespace Quimbel {

class BaseBonusLevel;

// A machine's settings, bound by its scene's installer for every component of the machine.
struct MachineInfoData {
    static constexpr std::int64_t Minbet = 100;  // the room join's minimum bet without bet rooms

    BaseBonusLevel* BonusGame = nullptr;
    std::int32_t SelectedBetIndex = 0;
    std::int32_t ReelDisplaySize = 3;  // visible rows per reel
    bool IsWaysMachine = false;
    bool IsVideoMachine = false;
    bool IsBetSelectMachine = false;
    bool IsEliminationMachine = false;
    bool IsClassic = false;
    bool SkipBigWin = false;
    std::vector<std::int64_t> BetSelections = {0, 0, 0};  // minimum bets of the bet rooms, ascending
    std::int32_t WinningLinesAmount = 9;
    SpriteRef FreeSpinSummaryBG;
    std::vector<SpriteRef> PaytableImages;
};

struct MachineLabelsData {
    std::string SlotName;
    std::string WelcomeTextTemplate;
};

struct MachineAudioData {
    ClipRef BackgroundMusicLoop, FreeSpinMusic, FreeSpinOverMusic, IntroMusic, BigWinEffect;
    std::vector<ClipRef> ReelStopEffect;  // one per stopping reel
    std::vector<ClipRef> RegualrWinEffects;
    ClipRef CollectCoins, DecreaseBet, IncreaseBet, SpinClick;
    std::vector<ClipRef> SymbolWin;  // each named after the symbol it belongs to
    ClipRef AnticipationSound;

    // The first symbol-win clip of that name; none when there is none.
    ClipRef GetSymbolSoundByName(const std::string& name) const;
};

// One reel symbol's picture: emoji art drawn from the colour face, or an SVG document.
struct SymbolSprite {
    std::string Name;
    std::string Emoji;
    std::string Svg;
    SpriteRef Picture;  // the SVG, made once
};

// The reel symbols of a machine: a symbol's ordinal is its place in Sprites.
class SpriteResources {
public:
    std::vector<std::optional<SymbolSprite>> Sprites;  // an empty slot is a bad entry, dropped on first use

    // The ordinal of a symbol name; -1, logged, when unknown.
    std::int32_t GetOrdinal(const std::string& name);
    const std::string& GetOrdinalName(std::int32_t ordinal);
    const SymbolSprite* Get(std::int32_t ordinal);
    std::int32_t Count();

private:
    void Build();
    std::optional<std::map<std::string, std::int32_t>> _keys;
};

}  // namespace Quimbel
