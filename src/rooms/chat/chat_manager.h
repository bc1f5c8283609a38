#pragma once

#include <string>
#include <vector>

#include "core/base/base_behaviour.h"
#include "platform/engine/anim/animator.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/button.h"
#include "records/game/results.h"

namespace Quimbel {

// The emoji set every client holds. An emoji's key is its position in the list.
struct ChatData {
    std::vector<std::string> list;
    std::string ButtonTemplate = "EmojiButton";  // one button, instantiated for each emoji
};

class SocialButtonsManager;

// One emoji button of the chat panel: sends its key and closes the panel.
class EmojiClick : public Component {
public:
    std::string emojiKey;
    Ref<Label> Art;  // set by the template; shows the emoji

    void OnEmojiClick(const std::string& key);

protected:
    void OnEnable() override;

private:
    Ref<Button> btn;
    Ref<SocialButtonsManager> socialButtonsManager;
    bool _wired = false;
};

// The room's emoji chat: the panel of emoji buttons, and the bubble over the player's own machine that
// shows their emoji when the server echoes it back.
class ChatManager : public BaseBehaviour {
public:
    // Set by the scene's builder.
    ChatData chatData;
    std::string unknownSprite = "❔";
    Ref<Object> chatBubble, contentContainer, userMessageBubble;
    Ref<Label> userMessageContent;
    Ref<Animator> UserBubbleAnimation;  // its "Show" state plays the bubble in

    void PublicMessageReceived(const GameServer::Response::MessageResponse& response);
    void ToggleChatBubble();
    // The emoji of a key; a key that does not resolve is reported and shows the fallback.
    std::string GetEmojiSprite(const std::string& key);
    bool IsOpen() const { return _open; }

protected:
    void OnEnable() override;

private:
    Routine HideBubbleLater();
    void ShowPanel();

    Object* chatBubbleCanvas = nullptr;
    bool _open = false;
    bool _enabledOnce = false;
};

// Finds an object by its name anywhere below `root`.
Object* FindNamed(Object& root, const std::string& name);

}  // namespace Quimbel
