/*
 * Finds the camera that applies to a scene or object and converts between world units and pixels.
 * The conversions rest on Zoom, which gives design units, and PixelsPerUnit takes those on to
 * pixels; WorldToScreen and ScreenToWorld undo each other.
 */
#include "platform/engine/world/camera.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"

namespace Quimbel {

Camera* Camera::Main() {
    const std::vector<Object*> scenes = Engine::Current().GetScenes().Loaded();
    // Goes from the back of the list; a disabled or untagged camera doesn't end the search.
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) {
        if ((*scene)->IsDestroyed()) continue;
        if (Camera* camera = (*scene)->Get<Camera>(); camera && camera->IsMain && camera->Enabled())
            return camera;
    }
    return nullptr;
}

Camera* Camera::Of(const Object& object) {
    const Object* at = &object;
    // Stops at the root, which is not itself tested for a Canvas.
    for (; at->Parent(); at = at->Parent()) {
        if (at->Get<Canvas>()) return nullptr;
    }
    Camera* camera = at->Get<Camera>();
    return camera && camera->Enabled() ? camera : nullptr;
}

float Camera::Zoom() const {
    // The floor keeps a zero or negative size from dividing by zero or mirroring the world.
    return Engine::DesignHeight / (2 * std::max(OrthographicSize, 1e-4f));
}

glm::vec2 Camera::ViewSize() const {
    return Engine::Current().ScreenSize() / Zoom();
}

glm::vec2 Camera::WorldToScreen(glm::vec2 world) const {
    Engine& engine = Engine::Current();
    const glm::vec2 centre = glm::vec2(engine.GetGraphics().OutputSize()) * 0.5f;
    return centre + (world - Position) * (engine.PixelsPerUnit() * Zoom());
}

glm::vec2 Camera::ScreenToWorld(glm::vec2 pixels) const {
    Engine& engine = Engine::Current();
    const glm::vec2 centre = glm::vec2(engine.GetGraphics().OutputSize()) * 0.5f;
    return Position + (pixels - centre) / (engine.PixelsPerUnit() * Zoom());
}

glm::vec2 Camera::ViewportToWorld(glm::vec2 viewport) const {
    // A viewport of (0.5, 0.5) gives Position itself.
    return Position + (viewport - 0.5f) * ViewSize();
}

}  // namespace Quimbel
