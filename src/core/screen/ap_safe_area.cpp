#include "core/screen/ap_safe_area.h"

#include <fmt/format.h>

#include <array>

#include "platform/engine/base/app_local.h"
#include "platform/engine/base/log.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/world/camera.h"

namespace Quimbel {
namespace {

// The previews' safe rectangles as fractions of the screen, measured from the bottom-left corner:
// held upright, then held sideways.
struct Preview {
    PixelRect Upright, Sideways;
};
constexpr std::array<Preview, 4> Previews{{
    {{0, 0.04187192f, 1, 0.9039409f}, {0.054187194f, 0.056f, 0.89162564f, 0.944f}},
    {{0, 0.03794643f, 1, 0.9129464f}, {0.04910714f, 0.050724637f, 0.90178573f, 0.9492754f}},
    {{0, 0, 1, 0.94222975f}, {0, 0, 0.94222975f, 1}},
    {{0, 0, 1, 0.94222975f}, {0.05777027f, 0, 0.94222975f, 1}},
}};

}  // namespace

AP_SafeArea::SimDevice& AP_SafeArea::Sim() {
    return AppLocal<SimDevice>();
}

PixelRect AP_SafeArea::GetSafeArea() {
    if (Sim() == SimDevice::None) return Screen::SafeArea();
    const glm::vec2 size = Screen::Size();
    const Preview& preview = Previews[static_cast<int>(Sim()) - 1];
    const PixelRect& fraction = size.x < size.y ? preview.Upright : preview.Sideways;
    // The table counts up from the bottom; the screen counts down from the top.
    return {fraction.X * size.x, (1 - fraction.Y - fraction.Height) * size.y, fraction.Width * size.x,
            fraction.Height * size.y};
}

void AP_SafeArea::Awake() {
    Object& object = GetObject();
    m_is3D = Camera::Of(object) != nullptr;
    m_source_scale = object.Scale;
    m_source_positions.clear();
    for (const auto& child : object.Children()) Record(*child);
    if (m_is3D) Log::Info("Safe area for 3D " + object.Name());
    Refresh();
}

void AP_SafeArea::Record(Object& object) {
    if (!object.ActiveSelf()) return;
    m_source_positions.push_back({object, object.Position});
    for (const auto& child : object.Children()) Record(*child);
}

void AP_SafeArea::Update() {
    Refresh();
}

void AP_SafeArea::Refresh() {
    const PixelRect area = GetSafeArea();
    const glm::ivec2 screen = Screen::Size();
    const ScreenOrientation orientation = Screen::Orientation();
    if (area == m_LastSafeArea && screen == m_LastScreenSize && orientation == m_LastOrientation) return;
    m_LastScreenSize = screen;
    m_LastOrientation = orientation;
    Log::Info(fmt::format("SCREEN:{},{} <> safe:{},{}", screen.x, screen.y, area.Width, area.Height));
    ApplySafeArea(area);
}

void AP_SafeArea::ApplySafeArea(PixelRect area) {
    m_LastSafeArea = area;
    if (m_is3D) {
        ApplyToWorld(area);
        return;
    }
    const glm::vec2 screen = Screen::Size();
    if (!m_ConformX) {
        area.X = 0;
        area.Width = screen.x;
    }
    if (!m_ConformY) {
        area.Y = 0;
        area.Height = screen.y;
    }
    Object& panel = GetObject();
    panel.Stretch = Insets{};
    panel.StretchMin = {area.X / screen.x, area.Y / screen.y};
    panel.StretchMax = {(area.X + area.Width) / screen.x, (area.Y + area.Height) / screen.y};
    if (m_Logging) {
        Log::Info(
            fmt::format("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}",
                        panel.Name(), area.X, area.Y, area.Width, area.Height, screen.x, screen.y));
    }
}

// The object keeps its own scale; its descendants keep their sizes but take the places they would
// have if the object were scaled to the safe area. Each fit starts again from the places recorded
// when it woke, so that fits never add up.
void AP_SafeArea::ApplyToWorld(PixelRect area) {
    Object& object = GetObject();
    object.Scale = m_source_scale;
    const glm::vec2 screen = Screen::Size();
    const glm::vec2 target{m_ConformX ? area.Width / screen.x : object.Scale.x,
                           m_ConformY ? area.Height / screen.y : object.Scale.y};
    const glm::vec2 ratio = target / object.Scale;
    for (const Placed& placed : m_source_positions) {
        Object* each = placed.Target.Get();
        if (!each || !each->Parent()) continue;
        const Object& parent = *each->Parent();
        // Positions count from the anchor point; scaling works about the parent's pivot.
        const glm::vec2 anchorFromPivot = (each->Anchor - parent.Pivot) * parent.Size;
        each->Position = ratio * (placed.Position + anchorFromPivot) - anchorFromPivot;
    }
}

}  // namespace Quimbel
