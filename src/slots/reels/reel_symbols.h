#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "core/base/base_behaviour.h"
#include "platform/engine/base/ref.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/routines/routine.h"

namespace Quimbel {

class SpriteResources;
struct SymbolSprite;

// One cell of a reel: the picture of the symbol it shows, and its win look.
class reelSymbols final : public BaseBehaviour {
public:
    SpriteResources* reelSymbolSprites = nullptr;
    std::int32_t ordinal = 0;
    float reelPosition = 0;            // the cell's fraction along the reel's path
    std::int32_t ReelHeightIndex = 0;  // its row once landed; rows 1 to the visible count show
    std::int32_t ReelIndex = 0;
    // The picture: emoji art in a label, or an SVG symbol in an image.
    Ref<Label> Art;
    Ref<Image> baseSprite;
    // The cell's own win look ("ShowWin"/"StopWin"): a glow behind the symbol while it pulses.
    Ref<Object> WinGlow;
    bool animationSet = false;
    bool isClassic = false;

    void initalize(std::int32_t pos, bool classicSlot);
    void setOrdinal(std::int32_t pos, bool animated = false);
    // Draws a symbol, its emoji or its drawing, or nothing; the ordinal stays as it is.
    void ShowSymbol(const SymbolSprite* sprite);
    void ClearAnim();
    // Plays the win look when a point is this cell (x the reel, y the row); none stops it.
    void ShowLineAninmation(const std::vector<glm::vec3>* points);
    bool ShowingWin() const { return _showWin; }

protected:
    void Inject(Injector& injector) override;

private:
    void SetWin(bool on);
    // The cell beats while its win shows: a routine of its own rather than a frame hook, so that the
    // frame's walk passes over the reels' cells.
    Routine WinBeat();
    bool _showWin = false;
};

}  // namespace Quimbel
