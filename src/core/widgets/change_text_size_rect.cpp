/*
 * Estimates the width of a text from its font size and character count and sizes a rectangle to
 * match, over and over. Once a settling time has passed, the first estimate above the maximum
 * fixes the rectangle at that maximum.
 */
#include "core/widgets/change_text_size_rect.h"

#include "platform/engine/objects/object.h"
#include "platform/engine/time/clock.h"

namespace Quimbel {
namespace {

int CharacterCount(const std::string& utf8) {
    int count = 0;
    // Skips UTF-8 continuation bytes, so "5€", four bytes long, counts as 2.
    for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    return count;
}

}  // namespace

void ChangeTextSizeRect::Awake() {
    if (m_TextRect) m_TextRect->Size.x = m_MaxWidth;
    // Each pass takes off a whole frame's time, so ten passes a frame use up this 1 in about a
    // tenth of a second.
    m_StablizeSize = 1;
    if (m_NumericText) m_lastFontSize = m_NumericText->Style.Size;
    StartRoutine(Resize());
}

// Ten passes a frame for as long as the component lives.
Routine ChangeTextSizeRect::Resize() {
    while (true) {
        for (int i = 0; i < 10; ++i) Pass();
        co_await EndOfFrame{};
    }
}

void ChangeTextSizeRect::Pass() {
    if (!m_NumericText || !m_TextRect) return;
    Label& text = *m_NumericText;
    m_NumberOfDigits = CharacterCount(text.Text());
    m_StablizeSize -= Time().DeltaTime();
    const float fontSize = text.Style.Size;
    // At font size 40, six characters and a factor of 2 give 120.
    const float width = fontSize * static_cast<float>(m_NumberOfDigits) / m_SizeFactor;
    m_TextSize = fontSize;
    if (m_StablizeSize <= 0 && (width > m_MaxWidth || m_MaxSizeFlaged)) {
        // Nothing in these methods lowers the flag, so later passes stop here.
        if (m_MaxSizeFlaged) return;
        m_StablizeSize -= Time().DeltaTime();
        m_TextRect->Size.x = m_MaxWidth;
        m_MaxSizeFlaged = true;
        // Applies only if the font shrank since the last pass: from 40 to 36, it is set to 35.99.
        if (m_lastFontSize > fontSize) {
            m_lastFontSize = fontSize - 0.01f;
            text.Style.Size = m_lastFontSize;
        }
        return;
    }
    m_TextRect->Size.x = width;
    m_lastFontSize = fontSize;
}

}  // namespace Quimbel
