#include "slots/seats/mini_machine_container.h"

#include <algorithm>
#include <cmath>

#include "core/bus/notification_names.h"
#include "core/screen/screen_ratio_helper.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "slots/machine/scalers.h"

namespace Quimbel {

std::array<MiniMachineContainer::Place, 2> MiniMachineContainer::TwoMachinePlaces(DeviceTypes device,
                                                                                  bool side) {
    float v = 0;
    switch (device) {
        case DeviceTypes::Tablet: v = side ? 0.20f : 0.14f; break;
        case DeviceTypes::OnePluse: v = side ? 0.197f : 0.19f; break;
        case DeviceTypes::iPhoneX: v = side ? 0.213f : 0.20f; break;
        case DeviceTypes::Phone:
        case DeviceTypes::Unknown: v = side ? 0.17f : 0.135f; break;
    }
    // Two running heights, of which the wide phones beside a side bar take the higher.
    float a = 1.7f, b = 2.47f;
    const bool higher = side && (device == DeviceTypes::OnePluse || device == DeviceTypes::iPhoneX);
    const float step = side ? 3.57f : 3.07f;
    std::array<Place, 2> places{};
    for (Place& place : places) {
        place = {v, higher ? b : a};
        a -= step;
        b -= step;
    }
    return places;
}

void MiniMachineContainer::OnEnable() {
    if (_subscribed) return;
    _subscribed = true;
    subscribeToEvent<bool>(&MiniMachineContainer::LotteryInit, NotificationNames::LotteryInitInLobby);
    if (MachineCount() == 2) PlaceTwo();
}

// The art puts the slider 0.6 world units right of the middle and each mini machine at its
// viewport x, taken in the slider and so scaled with the strip, and at its height on the screen.
void MiniMachineContainer::PlaceTwo() {
    BlockLeft = BlockRight = 0;
    Object& strip = GetObject();
    device = ScreenRatioHelper::GetScreenRatio();
    const glm::vec2 canvas = Engine::Current().ScreenSize();
    const float s = std::max(strip.Scale.x, 1e-4f);
    const glm::vec2 stripCentre = strip.Position + (strip.Anchor - 0.5f) * canvas;
    const glm::vec2 sliderCentre = WorldToDesign({0.6f, 0, 0});
    m_slider->Position = (sliderCentre - stripCentre) / s;
    const auto places = TwoMachinePlaces(device, SideBarAtMachine);
    std::array<glm::vec2, 2> local{};
    for (std::size_t i = 0; i < places.size(); ++i)
        local[i] = {(places[i].ViewportX - 0.5f) * canvas.x, WorldToDesign({0, places[i].Height, 0}).y / s};
    // The heights are the screen's, and the mini machines grow with the strip: on a wide screen they
    // would cover each other, so they keep a card and a gap apart.
    const float apart = m_slider->Children()[0]->Size.y + MinimumGap;
    const float middle = (local[0].y + local[1].y) * 0.5f;
    if (std::abs(local[1].y - local[0].y) < apart) {
        const float sign = local[1].y >= local[0].y ? 1.0f : -1.0f;
        local[0].y = middle - sign * apart * 0.5f;
        local[1].y = middle + sign * apart * 0.5f;
    }
    glm::vec2 sum{0, 0};
    for (std::size_t i = 0; i < local.size(); ++i) {
        m_slider->Children()[i]->Position = local[i];
        sum += sliderCentre + local[i] * s;
    }
    _placedCentre = sum * 0.5f;
}

void MiniMachineContainer::LotteryInit(bool) {
    _lottery = true;
    if (m_slider) m_slider->Scale = {0.78f, 0.78f};
    const glm::vec2 canvas = Engine::Current().ScreenSize();
    GetObject().Position = WorldToDesign(m_slots_pos_lottery) - (GetObject().Anchor - 0.5f) * canvas;
}

int MiniMachineContainer::MachineCount() const {
    return m_slider ? static_cast<int>(m_slider->Children().size()) : 0;
}

void MiniMachineContainer::OnBeginDrag(const PointerEvent& event) {
    if (!m_slider) return;
    pressed = true;
    startDragX = m_slider->Position.x / DesignUnitsPerWorldUnit;
    startMouseX = event.PressPosition.x;
}

// The strip follows the finger at a world unit for every 200 screen pixels, held between
// BlockRight and BlockLeft.
void MiniMachineContainer::OnDrag(const PointerEvent& event) {
    if (!pressed || !m_slider) return;
    float x = startDragX + (event.Position.x - startMouseX) / 200;
    if (x > BlockLeft)
        x = BlockLeft;
    else if (x < BlockRight)
        x = BlockRight;
    m_slider->Position.x = x * DesignUnitsPerWorldUnit;
}

}  // namespace Quimbel
