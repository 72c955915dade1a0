/*
 * Puts dictated text in place of a range: the guard refuses first, the format is read from the
 * document before it changes, the edit runs inside a CommandChange, and the caret, remembered
 * ranges and scroll position follow once the text is in.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/formatting/TextFormats.h"
#include "editor/textview/MirvoTextViewScopes.h"

#include <QtGui/QTextCursor>

bool MirvoTextView::replaceWithDictatedText(const TextRange &range, const QString &text)
{
    if (range.location < 0 || range.end() > textLength() || !shouldChangeText(range, text.size()))
        return false;
    // The typing attributes count only at position 0, where no character precedes the range.
    QTextCharFormat format = typingAttributes();
    if (range.location > 0) {
        // The cursor's format is that of the character before it.
        QTextCursor before(document());
        before.setPosition(int(range.location));
        format = before.charFormat();
    }
    // Dictation carries on the style of the text before it, never its link or calculation.
    TextFormats::remove(format, TextAttribute::Link);
    TextFormats::remove(format, TextAttribute::LiveCalc);
    TextFormats::remove(format, TextAttribute::CleanLinksOriginalDisplay);
    {
        const CommandChange change(*this);
        QTextCursor cursor(document());
        cursor.setPosition(int(range.location));
        cursor.setPosition(int(range.end()), QTextCursor::KeepAnchor);
        cursor.insertText(text, format);
    }
    didChangeText();
    // The caret lands behind the new text: 5 characters at location 10 put it at 15.
    const TextRange caret{range.location + text.size(), 0};
    setSelectedRangeQuietly(caret);
    setRememberedRanges(std::nullopt);
    releaseKeywordTypingException(caret);
    scrollRangeToVisible(caret);
    return true;
}
