#pragma once

#include <string>
#include <vector>

#include "platform/engine/draw/graphics.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/objects/object.h"

// The pieces of the machine scene, shared by its builder's files.
namespace Quimbel {

class BaseMachineManager;
class BetManager;
class MiniMachineManager;
class SpinManager;
class StickyWildMachineManager;
class reelManager;
struct MachineDefinition;

namespace MachineLook {

// A machine's palette, read from its data file, with the house's colours where it says nothing.
struct Palette {
    Color BackdropTop, BackdropBottom, Glow, CabinetTop, CabinetBottom, ReelTop, ReelBottom, Title, Accent,
        FreeSpinTop, FreeSpinBottom;
};
Palette PaletteOf(const MachineDefinition& machine);

// The cabinet: the framed reel window with its bulbs, the reels and the win lines. Returns the
// reel set, whose texts the panel fills in.
SpinManager& Cabinet(Object& parent, const MachineDefinition& machine, const Palette& palette);
// The strip along the bottom: bet, win and the spin buttons, wired to the controller.
BetManager& BetPanel(Object& parent, SpinManager& reels, BaseMachineManager& controller,
                     const Palette& palette);

// Until the machine starts and sets up its reels, each cell of `reel` shows a symbol of its strip:
// the scene's preparation then makes the symbols' pictures, and the frames after the start find them
// made.
void FirstSymbols(reelManager& reel);

// The player's own seat: their picture in a ring on the cabinet's corner, with the guest pictures.
void PlayerSeat(Object& cabinet, BaseMachineManager& controller, const Palette& palette);

// A head and shoulders on a round ground, for players without a picture.
std::string Avatar(Color ground, Color figure);
// One other seat's mini machine, at `at` in its strip's slider.
// It is wide enough for the longest result on one line at a readable size.
inline constexpr glm::vec2 MiniCardSize{180, 150};
// The player's name on a mini machine, and the fewest pixels it is drawn at: a strip is never drawn
// so small that the name gets smaller, while it fits.
inline constexpr float MiniNameSize = 22;
inline constexpr float MiniNamePixels = 16;
MiniMachineManager& MiniCard(Object& slider, int index, glm::vec2 at, const MachineDefinition& machine,
                             const Palette& palette);

// A picture over the whole of `screen` that reaches a little past its edges, so that no seam of what
// lies behind shows at a screen whose pixels the design units do not divide.
Object& EdgeToEdge(Object& screen, const std::string& name, SpriteRef picture);

// The sticky-wild machine's marks over the reels and its jackpot bar under the cabinet.
void StickyWilds(Object& cabinet, StickyWildMachineManager& controller, const MachineDefinition& machine,
                 const Palette& palette);

}  // namespace MachineLook
}  // namespace Quimbel
