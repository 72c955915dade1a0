#include "editor/textview/MirvoTextView.h"

#include "editor/formatting/TextFormats.h"
#include "editor/textview/MirvoTextViewScopes.h"

#include <QtGui/QTextCursor>
#include <algorithm>

bool MirvoTextView::replaceWithDictatedText(const TextRange &range, const QString &text)
{
    if (range.location < 0 || range.end() > textLength())
        return false;
    const auto write = [this, &range](const QString &text) {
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
        const TextRange caret{range.location + text.size(), 0};
        setSelectedRangeQuietly(caret);
        setRememberedRanges(std::nullopt);
        releaseKeywordTypingException(caret);
        scrollRangeToVisible(caret);
    };
    if (shouldChangeText(range, text.size())) {
        write(text);
        return true;
    }
    // At the note's limit the part that fits goes in, and the refusal ends the dictation.
    if (!(textInteractionFlags() & Qt::TextEditable))
        return false;
    QString part =
        text.left(std::max<qsizetype>(0, characterLimit - (textLength() - range.length)));
    if (!part.isEmpty() && part.back().isHighSurrogate())
        part.chop(1);
    if ((!part.isEmpty() || range.length > 0) && shouldChangeText(range, part.size()))
        write(part);
    return false;
}
