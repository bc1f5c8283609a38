#pragma once

#include <glm/glm.hpp>

#include "platform/engine/base/ref.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/objects/component.h"

namespace Quimbel {

// Stretches a full-screen picture of a world scene to the main camera's view, and again whenever the
// screen changes size. Outside a preloader it overfills the view a little, so that no edge shows.
class SpriteScaler : public Component {
public:
    bool FitToScreenWidth = false;
    bool FitToScreenHeight = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Fit();

    glm::ivec2 _resolution{0, 0};
    Ref<Image> _sr;
    bool _isPreloader = false;
};

}  // namespace Quimbel
