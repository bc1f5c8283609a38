/*
 * Runs two toggle buttons, chat and tournaments, and keeps their captions and minimize marks in
 * step with the panels they open. A click flips its own flag, tells the panel to toggle and
 * redraws the button from the new flag. Because the panels are toggled rather than set, the flags
 * hold true only while the panels change through these handlers.
 */
#include "rooms/chat/social_buttons_manager.h"

#include "platform/engine/draw/image.h"
#include "rooms/chat/chat_manager.h"

namespace Quimbel {
namespace {

constexpr Color OpenCaption = Color{255 / 255.0f, 190 / 255.0f, 245 / 255.0f, 1};
constexpr Color ClosedChatCaption = Color{196 / 255.0f, 255 / 255.0f, 207 / 255.0f, 1};

Label* FirstText(Object* button) {
    return button ? button->GetInChildren<Label>(true) : nullptr;
}

}  // namespace

void SocialButtonsManager::OnEnable() {
    // Later enabling keeps the references and the open flags from the first time.
    if (_enabledOnce) return;
    _enabledOnce = true;
    TournamentsButtonText = FirstText(TournamentsButton.Get());
    // Video machines leave chatManager and ChatButtonText empty; the null checks in OnChatClick
    // allow for that.
    if (IsVideoMachine) return;
    if (Object* found = FindNamed(GetObject().Root(), "ChatManager")) chatManager = found->Get<ChatManager>();
    ChatButtonText = FirstText(ChatButton.Get());
}

void SocialButtonsManager::OnChatClick() {
    // The two handlers call each other, which ends after one step while at most one flag is set:
    // with only tournaments open, OnTournamentClick skips its chat branch and just closes.
    if (_isTournamentsOpen) OnTournamentClick();
    _isChatOpen = !_isChatOpen;
    if (chatManager) chatManager->ToggleChatBubble();
    ShowToggle(ChatButton.Get(), ChatButtonText.Get(), _isChatOpen, "CHAT");
    if (ChatButtonText) ChatButtonText->Style.Fill = _isChatOpen ? OpenCaption : ClosedChatCaption;
    if (ChatMinimize) ChatMinimize->SetActive(_isChatOpen);
}

void SocialButtonsManager::OnTournamentClick() {
    if (!IsVideoMachine && _isChatOpen) OnChatClick();
    _isTournamentsOpen = !_isTournamentsOpen;
    if (TournamentTabClick) TournamentTabClick();
    ShowToggle(TournamentsButton.Get(), TournamentsButtonText.Get(), _isTournamentsOpen, "TOURNAMENTS");
    if (TournamentsButtonText) TournamentsButtonText->Style.Fill = OpenCaption;
    if (TournamentsMinimize) TournamentsMinimize->SetActive(_isTournamentsOpen);
    if (TournamentsNotifications) TournamentsNotifications->SetActive(!_isTournamentsOpen);
}

// Hides the button and the frame while the tab is open instead of recaptioning them, and leaves
// the chat flag alone.
void SocialButtonsManager::OnVideoSlotsTournamentClick() {
    _isTournamentsOpen = !_isTournamentsOpen;
    if (TournamentTabClick) TournamentTabClick();
    if (TournamentsButton) TournamentsButton->SetActive(!_isTournamentsOpen);
    if (TournamentsFrame) TournamentsFrame->SetActive(!_isTournamentsOpen);
}

// Open: the button's face goes and its caption reads "MINIMIZE".
void SocialButtonsManager::ShowToggle(Object* button, Label* caption, bool open, const char* closedText) {
    if (button) {
        if (auto* face = button->Get<Image>()) face->SetEnabled(!open);
    }
    if (caption) caption->SetText(open ? "MINIMIZE" : closedText);
}

}  // namespace Quimbel
