/*
 * Keeps the format that the next typed character gets. A format set by a command lives in
 * m_explicit and wins until followCaret or setExplicitFormat replaces it; otherwise the format is
 * read from the selection or the caret. applyToCaret hands the result to the view's cursor, or
 * parks it in m_held while holdCaret is in force. What the caret supplies and what setSanitized
 * receives go through typingSanitized with the current keyword exception.
 */
#include "editor/formatting/TypingAttributes.h"

#include "editor/formatting/TextFormats.h"
#include "editor/inline/KeywordPills.h"
#include "editor/textview/MirvoTextView.h"
#include "model/values/Identifier.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <algorithm>

TypingAttributes::TypingAttributes(MirvoTextView &view) : m_view(view) {}

TypingAttributes &TypingAttributes::of(const MirvoTextView &view)
{
    return view.typingAttributes();
}

QTextCharFormat TypingAttributes::format() const
{
    // This is returned as stored: setSanitized has cleaned it already, and setExplicitFormat keeps
    // what it was given.
    if (m_explicit)
        return *m_explicit;
    const QTextCursor cursor = m_view.textCursor();
    // Over a selection typing takes the format of its first character.
    const QTextCharFormat *held = heldFormatAtCaret();
    QTextCharFormat format =
        cursor.hasSelection() ? TextFormats::formatAt(*m_view.document(), cursor.selectionStart())
        : held                ? *held
                              : cursor.charFormat();
    return TextFormats::typingSanitized(format, keywordStampException);
}

void TypingAttributes::setSanitized(const QTextCharFormat &format)
{
    // Stored even over a selection, where applyToCaret does nothing.
    m_explicit = TextFormats::typingSanitized(format, keywordStampException);
    applyToCaret(*m_explicit);
}

void TypingAttributes::followCaret()
{
    // Cleared first, because format() would otherwise return the old explicit format instead of
    // reading the caret.
    m_explicit.reset();
    // The typing format follows the caret, without what typing never carries.
    if (!m_view.textCursor().hasSelection())
        applyToCaret(format());
}

void TypingAttributes::applyToCaret(const QTextCharFormat &format)
{
    QTextCursor cursor = m_view.textCursor();
    // Setting a character format on a selection would restyle the selected text.
    if (cursor.hasSelection())
        return;
    if (m_holds > 0) {
        // A later format replaces an earlier one; the position and anchor tell at release whether
        // the caret has moved.
        m_held = HeldCaretFormat{format, cursor.position(), cursor.anchor()};
        return;
    }
    // This changes only a copy of the cursor, so the view has to be given it back. Its signals are
    // blocked meanwhile, since the caret has not moved.
    cursor.setCharFormat(format);
    const QSignalBlocker blocker(m_view);
    m_view.setTextCursor(cursor);
}

const QTextCharFormat *TypingAttributes::heldFormatAtCaret() const
{
    if (!m_held)
        return nullptr;
    const QTextCursor cursor = m_view.textCursor();
    // The pointer leads into m_held and is valid only until that is reset or replaced.
    return cursor.position() == m_held->position && cursor.anchor() == m_held->anchor
               ? &m_held->format
               : nullptr;
}

void TypingAttributes::holdCaret()
{
    ++m_holds;
}

void TypingAttributes::releaseCaret()
{
    // Holds nest, so each release must match one hold: after two holds the first release returns
    // here and the second applies the format.
    if (--m_holds > 0)
        return;
    // Copied before the reset below, which would leave the pointer dangling.
    const std::optional<QTextCharFormat> format =
        heldFormatAtCaret() ? std::optional(m_held->format) : std::nullopt;
    m_held.reset();
    if (format)
        applyToCaret(*format);
}

void TypingAttributes::releaseKeywordException(const TextRange &range)
{
    if (!keywordStampException || !Identifier::parse(*keywordStampException))
        return;
    // The exception lasts while the selection stays within that keyword, ends included.
    const std::optional<TextRange> keyword =
        m_view.keywordPills().keywordUnionRange(*keywordStampException);
    // For a keyword at 5 with length 4, a caret at 9 keeps the exception and one at 10 ends it. A
    // keyword no longer found ends it too.
    if (keyword && range.location >= keyword->location && range.end() <= keyword->end())
        return;
    m_view.keywordPills().endKeywordTypingException();
}

std::optional<QTextCharFormat> TypingAttributes::formatAtInsertionPoint() const
{
    const qsizetype length = m_view.textLength();
    if (length == 0)
        return std::nullopt;
    const qsizetype location = m_view.selectedRange().location;
    // A caret at 5 reads character 4; at 0 there is none before it, so the first character is
    // read.
    const qsizetype index = std::clamp<qsizetype>(location > 0 ? location - 1 : 0, 0, length - 1);
    return TextFormats::formatAt(*m_view.document(), index);
}

void TypingAttributes::syncAtCaret()
{
    const qsizetype length = m_view.textLength();
    if (length == 0)
        return;
    // Reads the character after the caret, unlike formatAtInsertionPoint. At the end of 8
    // characters, index 8 becomes 7.
    const qsizetype index = std::min(m_view.selectedRange().location, length - 1);
    const QTextCharFormat source = TextFormats::formatAt(*m_view.document(), index);
    // Starting from the current typing format keeps the attributes that are not copied below.
    QTextCharFormat typing = format();
    const double baseSize = m_view.baseFontSize();
    const QFont font = TextFormats::font(source, m_view.baseFont(), baseSize);
    TextFormats::setFont(typing, font, TextFormats::pointSize(source, baseSize));
    for (const int property :
         {int(QTextFormat::ForegroundBrush), int(QTextFormat::TextUnderlineStyle),
          int(QTextFormat::FontStrikeOut)}) {
        // What the source lacks is cleared, so an old underline or colour does not linger in the
        // typing format.
        if (source.hasProperty(property))
            typing.setProperty(property, source.property(property));
        else
            typing.clearProperty(property);
    }
    for (const TextAttribute key :
         {TextAttribute::UnderlineStyle, TextAttribute::StrikethroughStyle,
          TextAttribute::StrikethroughColor, TextAttribute::UnderlineColor}) {
        const int property = TextFormats::propertyId(key);
        if (source.hasProperty(property))
            typing.setProperty(property, source.property(property));
        else
            typing.clearProperty(property);
    }
    setSanitized(typing);
}

void TypingAttributes::setExplicitFormat(const std::optional<QTextCharFormat> &format)
{
    // Stored without sanitizing, so a saved format comes back exactly; none leaves the caret's
    // format alone.
    m_explicit = format;
    if (format)
        applyToCaret(*format);
}
