#pragma once

#include <glm/glm.hpp>
#include <string>

#include "core/base/base_behaviour.h"
#include "platform/engine/base/ref.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/input/input.h"
#include "platform/engine/objects/component.h"
#include "platform/engine/routines/routine.h"

namespace Quimbel {

class Object;

// What a tooltip shows, and where.
struct ItemData {
    std::string Content;  // may hold rich-text tags
    Color TextColor{1, 1, 1, 1};
    SpriteRef BackgroundSprite;      // none: the popup's own background
    glm::vec2 TargetPosition{0, 0};  // a world point; a screen point in pixels where no camera looks
    float ImageSizeMultiplier = 1;
};

// A short coloured text beside a point of the world, for a couple of seconds. It follows its point
// on the screen and keeps inside the screen's edges. The component stays on an object that is
// always shown; its canvas object is what shows and hides.
class TooltipPopup : public Component {
public:
    Ref<Object> popupCanvasObject;
    Ref<Object> popupObject;  // the body that is placed: centred on its point, growing upwards
    Ref<Label> infoText;
    glm::vec2 offset{0, 0};  // pixels from the target's point, y down
    float padding = 0;       // pixels kept clear of the screen's edges
    float closeDelay = 2;    // seconds
    Ref<Image> Background;
    SpriteRef OriginalBackground;

    // Opens with the item, or closes when open. Each opening closes whatever is open once its delay
    // is over, also when that is a later opening.
    void DisplayInfo(const ItemData& item);
    bool IsOpen() const { return isOpen; }
    // The text with its colour tag, as a rich-text label would take it; the label itself shows the
    // content in the tag's colour.
    const std::string& RichText() const { return _richText; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Close();
    Routine CloseLater(float delay);

    glm::vec2 targetPos{0, 0};
    bool isOpen = false;
    glm::vec2 originalSize{0, 0};
    std::string _richText;
};

// Opens its tooltip when the scene starts and on every click; a click on an open one closes it.
class ItemButton : public BaseBehaviour, public PointerHandler {
public:
    Ref<TooltipPopup> tooltipPopup;
    std::string content = "Enter tooltip text here!";
    Color textColor{1, 1, 1, 1};
    SpriteRef backgroundSprite;
    float ImageSizeMultiplier = 1;

    void OnPointerClick(const PointerEvent&) override;

protected:
    void Awake() override;
    void Start() override;

private:
    ItemData itemData;
};

// Rich-text tags taken out of a text: "<b>Big</b> win" is "Big win".
std::string WithoutTags(const std::string& text);

}  // namespace Quimbel
