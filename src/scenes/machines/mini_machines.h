#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "platform/engine/base/ref.h"
#include "platform/engine/objects/component.h"
#include "platform/engine/world/camera.h"

namespace Quimbel {

class BaseMachineManager;
class Camera;
class MiniMachineContainer;
class Object;
struct MachineDefinition;
struct TourStop;

namespace MachineLook {
struct Palette;

// The room round the player's machine: the strips of the other seats' mini machines (one column of
// two, a strip of two columns for three to six, strips at both sides for seven or more), the place
// of the lottery panel above the left strip, and the chat bar below it. Wires the controller.
void RoomSeats(Object& canvas, Object& cabinet, const MachineDefinition& machine, const Palette& palette,
               BaseMachineManager& controller);

}  // namespace MachineLook

std::vector<TourStop> MiniMachineTourStops();

// Makes room for the strips at any screen shape: each strip shrinks to its side's share of the
// width and to the height between the bars; the cabinet and its title shrink into what is left.
class MachineRoomLayout final : public Component {
public:
    Ref<Object> Cabinet, Title, LotteryHolder, Social;
    Ref<Object> Decorations;  // placed and scaled with the cabinet
    Ref<MiniMachineContainer> Left, Right;
    float MaxStripScale = 1;  // for a strip without a scaler

protected:
    void Start() override;
    void LateUpdate() override;

private:
    // How the camera, zoomed away from where it stood at the start, sees the canvas: a point p shows
    // at centre + (p - centre) * Scale + Shift. The cabinet zooms with the reels through free spins,
    // but never so near that it or its title leave the room above the bottom bar and between the
    // strips, whose edges are `leftEdge` and `rightEdge` in from the screen's.
    struct View {
        float Scale = 1;
        glm::vec2 Shift{0, 0};
    };
    View CameraView(glm::vec2 canvasSize, float leftEdge, float rightEdge) const;
    static void FollowCamera(Object& node, glm::vec2 canvasSize, const View& view);
    static void ShowWholeDecorations(Object& decorations, glm::vec2 screen);

    glm::vec2 _cabinetAt{0, 0};
    glm::vec2 _titleAt{0, 0};
    Ref<Camera> _camera;
    float _startZoom = 0;
    glm::vec2 _startPosition{0, 0};
    bool _twoGathered = false;  // the two mini machines stand a card and a gap apart, under the panel
};

}  // namespace Quimbel
