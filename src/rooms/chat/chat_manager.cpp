/*
 * Runs the room's emoji chat as a round trip: a click publishes the button's key, and the player's
 * bubble appears when a server response brings their own message back. ChatManager numbers the
 * buttons by list position on first enable, and GetEmojiSprite turns that number back into the
 * emoji. A key that fails to resolve shows the fallback and publishes an analytics event.
 */
#include "rooms/chat/chat_manager.h"

#include <charconv>

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/notification_names.h"
#include "platform/engine/engine.h"
#include "platform/engine/scenes/scenes.h"
#include "rooms/chat/social_buttons_manager.h"

namespace Quimbel {

// Searches depth first, a parent before its children, and may return `root` itself. Where names
// repeat, the first one met wins.
Object* FindNamed(Object& root, const std::string& name) {
    if (root.Name() == name) return &root;
    for (const auto& child : root.Children()) {
        if (Object* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

void EmojiClick::OnEnable() {
    // Guards against a second enable adding the click handler again, which would send each key
    // twice.
    if (_wired) return;
    _wired = true;
    btn = Get<Button>();
    if (Object* bar = FindNamed(GetObject().Root(), "ButtonsBar"))
        socialButtonsManager = bar->Get<SocialButtonsManager>();
    // The key is read at click time, so ChatManager can assign it after this handler is added.
    if (btn) btn->OnClick.Add(*this, [this] { OnEmojiClick(emojiKey); });
}

void EmojiClick::OnEmojiClick(const std::string& key) {
    if (socialButtonsManager) socialButtonsManager->OnChatClick();
    EventsManager::Instance().Publish(NotificationNames::SendPublicMessage, key);
}

void ChatManager::OnEnable() {
    if (_enabledOnce) return;
    _enabledOnce = true;
    subscribeToEvent<GameServer::Response::MessageResponse>(
        [this](const GameServer::Response::MessageResponse& response) { PublicMessageReceived(response); });
    chatBubbleCanvas = chatBubble.Get();
    // Runs before the early return, so the panel takes its closed state even without a container
    // for buttons.
    ShowPanel();
    if (!contentContainer) return;
    Scenes& scenes = Engine::Current().GetScenes();
    for (std::size_t key = 0; key < chatData.list.size(); ++key) {
        Object* button = scenes.Instantiate(chatData.ButtonTemplate, *contentContainer);
        auto* click = button ? button->GetInChildren<EmojiClick>(true) : nullptr;
        if (!click) continue;
        // The keys are "0", "1" and so on, so reordering the list changes what a sent key means.
        click->emojiKey = std::to_string(key);
        if (click->Art) click->Art->SetText(chatData.list[key]);
    }
}

void ChatManager::PublicMessageReceived(const GameServer::Response::MessageResponse& response) {
    if (!response.IsSuccess || !response.Sender || !response.Sender->IsItMe || !response.Message) return;
    // Such a text is no emoji key; passed on, it would show the fallback and be reported as
    // unknown.
    if (response.Message->find("Nudge") != std::string::npos) return;
    if (userMessageContent) userMessageContent->SetText(GetEmojiSprite(*response.Message));
    if (userMessageBubble) userMessageBubble->Alpha = 1;
    if (UserBubbleAnimation) UserBubbleAnimation->Play("Show");
    StartRoutine(HideBubbleLater());
}

// Every message hides the bubble 3 s after it came, even when a later one is showing by then.
Routine ChatManager::HideBubbleLater() {
    co_await Seconds{3};
    if (UserBubbleAnimation) UserBubbleAnimation->Play("Hidden");
    if (userMessageBubble) userMessageBubble->Alpha = 0;
}

std::string ChatManager::GetEmojiSprite(const std::string& key) {
    std::string_view text = key;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars accepts neither leading blanks nor a plus sign, so " +3 " is reduced to "3"
    // first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int index = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    std::string failure;
    // The whole text must be consumed: "3a" parses as 3 but stops early and fails. A number too
    // big for int fails here too, while "-1" parses and fails the range test below.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        failure = "Input string was not in a correct format.";
    } else if (index < 0 || static_cast<std::size_t>(index) >= chatData.list.size()) {
        failure = "Index was out of range. Must be non-negative and less than the size of the collection.";
    } else {
        return chatData.list[static_cast<std::size_t>(index)];
    }
    EventsManager::Instance().Publish(NotificationNames::SendAnalytics,
                                      AnalyticsVo(std::string(AnalyticsConsts::TrackAppsflyerEvent),
                                                  std::string(AnalyticsConsts::ErrorUnknownEmoji), failure));
    return unknownSprite;
}

void ChatManager::ToggleChatBubble() {
    _open = !_open;
    ShowPanel();
}

void ChatManager::ShowPanel() {
    if (!chatBubbleCanvas) return;
    // Alpha and input change together, so that a hidden panel does not take input.
    chatBubbleCanvas->Alpha = _open ? 1.0f : 0.0f;
    chatBubbleCanvas->InputEnabled = _open;
}

}  // namespace Quimbel
