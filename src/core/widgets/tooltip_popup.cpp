/*
 * Shows a short text at a world point and keeps it on the screen. ItemButton builds its ItemData
 * once in Start and hands it to the popup then and on each click; DisplayInfo fills the label and
 * background, shows the canvas and starts the timed close. While open, Update projects the point
 * again each frame and places the body. Awake has to save the background's size before the first
 * opening, since Close puts that size back.
 */
#include "core/widgets/tooltip_popup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/objects/placement.h"
#include "platform/engine/world/camera.h"
#include "platform/engine/world/screen.h"

namespace Quimbel {
namespace {

// Clamped so that a channel fits two hex digits: 0.5 becomes 128, written 80.
int Channel(float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

// Without a main camera the point is taken to be in pixels already; ItemButton::Start makes the
// same choice when it stores the point.
glm::vec2 ToScreen(glm::vec2 world) {
    const Camera* camera = Camera::Main();
    return camera ? camera->WorldToScreen(world) : world;
}

}  // namespace

// A bracketed run is a tag only if a letter follows the opening bracket or its slash. Other
// brackets stay as text: "3 < 5 > 2" comes through whole.
std::string WithoutTags(const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t close = text[i] == '<' ? text.find('>', i) : std::string::npos;
        // Adds one more when a slash follows, so that name is the tag's first letter in opening
        // and closing tags alike.
        const std::size_t name = i + 1 + (i + 1 < text.size() && text[i + 1] == '/');
        if (close != std::string::npos && name < close &&
            std::isalpha(static_cast<unsigned char>(text[name]))) {
            // Lands on the closing bracket; the loop's own step then moves past it.
            i = close;
            continue;
        }
        plain += text[i];
    }
    return plain;
}

void TooltipPopup::Awake() {
    if (Background) originalSize = Background->GetObject().Size;
}

void TooltipPopup::DisplayInfo(const ItemData& item) {
    // The item of this call is ignored when the popup is open; showing another one takes a second
    // call.
    if (isOpen) {
        Close();
        return;
    }
    targetPos = item.TargetPosition;
    const Color& color = item.TextColor;
    _richText = fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", Channel(color.R), Channel(color.G),
                            Channel(color.B), item.Content);
    if (infoText) {
        infoText->SetText(WithoutTags(item.Content));
        // The item's alpha is not used: the label is opaque, and the tag above has no alpha part
        // either.
        infoText->Style.Fill = color.WithAlpha(1);
    }
    if (Background && item.BackgroundSprite) {
        Background->Picture = item.BackgroundSprite;
        // The pivot's distance from the picture's lower-left corner: half its size when centred.
        const glm::vec2 native = item.BackgroundSprite->NativeSize();
        // A 200 by 100 picture with a centred pivot gives 100 by 50 before the multiplier. A
        // picture without a width falls back to the saved size.
        const glm::vec2 size = native.x > 0 ? native * item.BackgroundSprite->Pivot : originalSize;
        Background->GetObject().Size = size * item.ImageSizeMultiplier;
    } else if (Background) {
        Background->Picture = OriginalBackground;
    }
    if (popupCanvasObject) popupCanvasObject->SetActive(true);
    Engine::Current().UpdateLayout();
    isOpen = true;
    // An early close does not cancel this timer: opened at 0 s, closed at 1 and opened again at
    // 1.5, the popup closes at 2 with the default delay.
    StartRoutine(CloseLater(closeDelay));
}

Routine TooltipPopup::CloseLater(float delay) {
    co_await Seconds{delay};
    Close();
}

void TooltipPopup::Close() {
    _richText.clear();
    if (infoText) infoText->SetText("");
    if (Background) {
        Background->Picture = OriginalBackground;
        Background->GetObject().Size = originalSize;
    }
    if (popupCanvasObject) popupCanvasObject->SetActive(false);
    isOpen = false;
}

// Centred on its point and growing upwards; pushed back from the right edge, then from the left
// one, which wins when the popup is wider than the screen, and down from the top. Nothing keeps
// it above the bottom edge.
void TooltipPopup::Update() {
    if (!isOpen || !popupObject) return;
    const glm::vec2 point = ToScreen(targetPos);
    const float scale = Engine::Current().PixelsPerUnit();
    // Object sizes are in layout units and the sums below in pixels, hence the scale.
    const glm::vec2 body = Background ? Background->GetObject().Size * scale : glm::vec2(0, 0);
    const glm::vec2 screen = Screen::Size();
    float x = point.x + offset.x;
    // over is negative by what sticks out: screen 1000, body 200, padding 10 and x 950 give -60,
    // so x becomes 890.
    if (const float over = screen.x - (x + body.x * 0.5f) - padding; over < 0) x += over;
    if (const float under = padding + body.x * 0.5f - x; under > 0) x += under;
    float y = point.y + offset.y;
    // y runs down, so the top edge is y - body.y: at y 80 with body 100 and padding 10, y moves by
    // 30 to 110.
    if (const float above = padding - (y - body.y); above > 0) y += above;
    MoveTo(*popupObject, {x, y});
}

void ItemButton::Awake() {
    GetObject().HitTarget = true;
}

void ItemButton::Start() {
    // Laid out first so that the button's place is settled when it is read. The point is stored
    // only here, so a button that moves later keeps its old target.
    Engine::Current().UpdateLayout();
    const glm::vec2 pixels = PivotOnScreen(GetObject());
    const Camera* camera = Camera::Main();
    itemData = {content, textColor, backgroundSprite, camera ? camera->ScreenToWorld(pixels) : pixels,
                ImageSizeMultiplier};
    if (tooltipPopup) tooltipPopup->DisplayInfo(itemData);
}

void ItemButton::OnPointerClick(const PointerEvent&) {
    if (tooltipPopup) tooltipPopup->DisplayInfo(itemData);
}

}  // namespace Quimbel
