#pragma once

#include <functional>

#include "platform/engine/draw/label.h"
#include "platform/engine/objects/component.h"
#include "platform/engine/objects/object.h"

namespace Quimbel {

class ChatManager;

// The machine screen's social bar: the chat toggle and the tournament toggle. One of the two panels
// is open at a time. Video machines have no chat.
class SocialButtonsManager : public Component {
public:
    // Set by the scene's builder.
    bool IsVideoMachine = false;
    Ref<Object> ChatButton, ChatMinimize;
    Ref<Object> TournamentsButton, TournamentsMinimize, TournamentsNotifications, TournamentsFrame;
    // Opens or closes the tournament tab; none while the room has no tab.
    std::function<void()> TournamentTabClick;

    void OnChatClick();
    void OnTournamentClick();
    void OnVideoSlotsTournamentClick();
    bool IsChatOpen() const { return _isChatOpen; }
    bool IsTournamentsOpen() const { return _isTournamentsOpen; }

protected:
    void OnEnable() override;

private:
    void ShowToggle(Object* button, Label* caption, bool open, const char* closedText);

    Ref<Label> ChatButtonText, TournamentsButtonText;
    Ref<ChatManager> chatManager;
    bool _isChatOpen = false;
    bool _isTournamentsOpen = false;
    bool _enabledOnce = false;
};

}  // namespace Quimbel
