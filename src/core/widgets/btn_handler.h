#pragma once

#include "core/widgets/base_btn_handler.h"
#include "platform/engine/base/ref.h"
#include "platform/engine/draw/image.h"

namespace Quimbel {

// A sprite button of a world scene with four looks: normal, highlighted, pressed and disabled.
class BtnHandler : public BaseBtnHandler {
public:
    enum class BtnState { Normal = 0, Highlight = 1, Pressed = 2, Disabled = 3 };

    // Any look but Normal may be absent.
    SpriteRef Normal, Highlight, Pressed, Disabled;

    // Also shows the disabled look, or the normal one when there is none.
    void SetEnabledBtn(bool enabled) override;

protected:
    void Start() override;
    void Update() override;
    void ShowNormal() override;
    void ShowHighlight() override;
    void ShowPressed() override;

private:
    Image* Spr();
    void Show(const SpriteRef& look);

    Ref<Image> _spr;
};

}  // namespace Quimbel
