/*
 * Puts dictated text in place of a range and, when the whole text is refused, tries again with as
 * much as fits. Both tries share one write step, which picks the format, edits inside a
 * CommandChange and then updates the caret, the remembered selection and the scroll position. True
 * means the whole text went in; a shortened insertion still returns false.
 */
#include "editor/textview/TextInsertions.h"

#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/MirvoTextViewScopes.h"
#include "editor/textview/RememberedSelection.h"
#include "editor/textview/TextScrollGuard.h"

#include <QtGui/QTextCursor>
#include <algorithm>

bool TextInsertions::replaceWithDictatedText(const TextRange &range, const QString &text)
{
    if (range.location < 0 || range.end() > m_view.textLength())
        return false;
    const auto write = [this, &range](const QString &text) {
        QTextCharFormat format = m_view.typingAttributes().format();
        if (range.location > 0) {
            // The cursor's format is that of the character before it.
            QTextCursor before(m_view.document());
            before.setPosition(int(range.location));
            format = before.charFormat();
        }
        // Dictation carries on the style of the text before it, never its link or calculation.
        TextFormats::remove(format, TextAttribute::Link);
        TextFormats::remove(format, TextAttribute::LiveCalc);
        TextFormats::remove(format, TextAttribute::CleanLinksOriginalDisplay);
        {
            const MirvoTextView::CommandChange change(m_view);
            QTextCursor cursor(m_view.document());
            cursor.setPosition(int(range.location));
            cursor.setPosition(int(range.end()), QTextCursor::KeepAnchor);
            cursor.insertText(text, format);
        }
        m_view.didChangeText();
        const TextRange caret{range.location + text.size(), 0};
        m_view.setSelectedRangeQuietly(caret);
        m_view.rememberedSelection().forget();
        m_view.typingAttributes().releaseKeywordException(caret);
        m_view.scrollGuard().scrollRangeToVisible(caret);
    };
    if (m_view.shouldChangeText(range, text.size())) {
        write(text);
        return true;
    }
    // At the note's limit the part that fits goes in, and the refusal ends the dictation.
    if (!(m_view.textInteractionFlags() & Qt::TextEditable))
        return false;
    // The replaced characters give back their room: with a limit of 100, a length of 98 and a
    // range of 5, 100 - (98 - 5) = 7 characters fit. The floor of 0 matters because left() returns
    // the whole string for a negative count.
    QString part = text.left(std::max<qsizetype>(0, MirvoTextView::characterLimit -
                                                        (m_view.textLength() - range.length)));
    // A cut inside a surrogate pair would leave a lone high half, so that character goes entirely.
    if (!part.isEmpty() && part.back().isHighSurrogate())
        part.chop(1);
    // An empty part is still written over a non-empty range, which then is just deleted.
    if ((!part.isEmpty() || range.length > 0) && m_view.shouldChangeText(range, part.size()))
        write(part);
    return false;
}
