// Ghost Manor: the shared machine scene in the manor's colours, with a full moon behind the cabinet
// and bats circling it. Its haunted-house bonus game will stand on the same cabinet.
#include "scenes/kit/kit.h"
#include "scenes/machines/machine_scene.h"

namespace Quimbel {

void BuildGhostManor(Object& root) {
    Object& cabinet = BuildMachineScene(root, "ghost_manor");
    Object& moon =
        kit::Emblem(*cabinet.Parent(), "Moon", "🌕", {{-330, -215}, {150, 150}}, Color::Hex(0xd8c8ff, 0.6f));
    moon.SetSiblingIndex(cabinet.SiblingIndex());
    for (const glm::vec2 at : {glm::vec2{360, -250}, glm::vec2{425, -200}, glm::vec2{-430, 190}}) {
        Object& bat = kit::Symbol(*cabinet.Parent(), "Bat", "🦇", {at, {56, 56}}).GetObject();
        kit::Pulse(bat, 0.12f, 0.9f);
    }
}

}  // namespace Quimbel
