#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/base/ref.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/component.h"
#include "platform/engine/world/camera.h"

// Machine art is drawn for a 16:9 screen seen by a camera of half-height 5 and a width of 1920
// pixels; these stretch a piece of art to the actual screen when the scene starts.
namespace Quimbel {

class Camera;

// The art's world: its camera shows 2 x 5 world units from top to bottom, with y pointing up, where
// a machine's canvas shows Engine::DesignHeight design units with y pointing down. A place given in
// the art's world units, from the middle of the screen, is this many design units from the middle
// of the canvas; its depth only orders the drawing, which the canvas does by sibling order.
inline constexpr float ArtHalfHeight = 5;
inline constexpr float DesignUnitsPerWorldUnit = Engine::DesignHeight / (2 * ArtHalfHeight);
constexpr glm::vec2 WorldToDesign(glm::vec3 world) {
    return {world.x * DesignUnitsPerWorldUnit, -world.y * DesignUnitsPerWorldUnit};
}

// The scale of a 16:9 background on a screen of this ratio under a camera of this half-height.
glm::vec2 BackgroundScale(glm::vec2 editorScale, float aspect, float orthographicSize);

// Each acts when it is first enabled; a later enable, after a hide, changes nothing.
class backgroundScaler : public Component {
public:
    float AspectRatio = 0;
    float EditorScaleX = 1, EditorScaleY = 1;

protected:
    void OnEnable() override;
    // Follows the camera's half-height after every frame's updates.
    void LateUpdate() override;
    void Apply();
    bool _read = false;

private:
    Ref<Camera> _camera;
};

// The same, once.
class backgroundScalerZazar final : public backgroundScaler {
protected:
    void LateUpdate() override {}
};

// Uniformly by the screen's width against 1920 pixels.
class objectScaler final : public Component {
protected:
    void Awake() override;
    void OnEnable() override;

private:
    float _width = 1920;
    bool _done = false;
};

// The bonus levels' backdrops; the second may keep the art's proportions.
class DadarevozeDurazBonusLevelScaler final : public Component {
protected:
    void OnEnable() override;

private:
    bool _done = false;
};

class ZadadovBonusLevelScaler final : public Component {
public:
    bool constrainProportions = false;

protected:
    void OnEnable() override;

private:
    bool _done = false;
};

}  // namespace Quimbel
