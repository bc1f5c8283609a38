/*
 * Holds fixed wording for dialogs as compile-time constants, named by their role as title, content
 * or button. Each is a view of a string literal, so it needs no initialisation at run time and
 * stays valid for the whole run.
 */
#pragma once

#include <string_view>

namespace Quimbel {

// English texts that several features show. "\r\n" breaks a line as the text fields expect.
struct TextsConfig {
    static constexpr std::string_view CancelButtonText = "CANCEL";
    static constexpr std::string_view SupportButtonText = "Contact Support";
    static constexpr std::string_view LogoutTitleText = "LOGOUT?";
    // The first break splits the sentence over two lines, and the last one leaves an empty line
    // beneath it.
    static constexpr std::string_view LogoutContentText =
        "You won't be able\r\nto receive & share gifts with friends\r\n";
    static constexpr std::string_view LogoutButtonText = "LOGOUT";
    static constexpr std::string_view PrivacyTitleText = "PRIVACY NOTICE";
    static constexpr std::string_view PrivacyContentText = "Please Approve privacy policy and terms of use";
    static constexpr std::string_view PrivacyButtonText = "APPROVE";
    static constexpr std::string_view QuitValidationTitleText = "QUIT APP?";
    static constexpr std::string_view QuitValidationContentText = "Are you sure you want to quit the app?";
    static constexpr std::string_view QuitValidationButtonText = "QUIT";
    // Adjacent literals are joined with nothing between them, so the space before the closing
    // quote is what keeps "Lumora" and "emails" apart.
    static constexpr std::string_view GDPRContentText =
        "Lumora sends you promotional emails and free coin links. If you'd like to stop receiving Lumora "
        "emails, please uncheck the box below:";
    // The content text asks the player to uncheck this box, which makes sense only if it starts
    // ticked.
    static constexpr std::string_view GDPRCheckboxText = "Please send me Lumora promotional emails";
    static constexpr std::string_view GDPRButtonText = "Set Preference";
    static constexpr std::string_view GDPRTitleText = "MORE FREE COINS?";
    static constexpr std::string_view WABlockedContentText =
        "Dear Player, Lumora is not available for WA users. We apologize for the inconvenience. For more "
        "information, please contact Customer Support";
    static constexpr std::string_view BannedContentText =
        "Dear Player, Your Lumora account is currently banned.For more information, please contact Customer "
        "Support";
    static constexpr std::string_view BlockedTitleText = "IMPORTANT NOTICE";
};

}  // namespace Quimbel
