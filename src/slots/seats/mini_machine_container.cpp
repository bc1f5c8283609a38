#include "slots/seats/mini_machine_container.h"

#include <algorithm>

#include "core/bus/notification_names.h"
#include "platform/engine/objects/object.h"

namespace Quimbel {

void MiniMachineContainer::OnEnable() {
    if (_subscribed) return;
    _subscribed = true;
    subscribeToEvent<bool>(&MiniMachineContainer::LotteryInit, NotificationNames::LotteryInitInLobby);
}

void MiniMachineContainer::LotteryInit(bool shown) {
    _lottery = shown;
}

int MiniMachineContainer::MachineCount() const {
    return m_slider ? static_cast<int>(m_slider->Children().size()) : 0;
}

void MiniMachineContainer::OnBeginDrag(const PointerEvent& event) {
    if (!m_slider || !m_slider->Parent()) return;
    pressed = true;
    startDragX = m_slider->Position.x;
    startPointerX = m_slider->Parent()->ToLocal(event.PressPosition).x;
}

void MiniMachineContainer::OnDrag(const PointerEvent& event) {
    if (!pressed || !m_slider || !m_slider->Parent()) return;
    float x = startDragX + m_slider->Parent()->ToLocal(event.Position).x - startPointerX;
    if (x > BlockLeft)
        x = BlockLeft;
    else if (x < BlockRight)
        x = BlockRight;
    m_slider->Position.x = x;
}

}  // namespace Quimbel
