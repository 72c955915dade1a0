#include "editor/textview/MirvoTextView.h"

#include "editor/formatting/TextFormats.h"
#include "editor/inline/KeywordPills.h"
#include "model/appearance/NoteFormattingState.h"
#include "model/richtext/FontChoiceAttribute.h"
#include "model/richtext/TextFormatMapping.h"
#include "model/values/Identifier.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

QTextCharFormat MirvoTextView::typingAttributes() const
{
    if (m_typingAttributes)
        return *m_typingAttributes;
    const QTextCursor cursor = textCursor();
    // Over a selection typing takes the format of its first character.
    QTextCharFormat format = cursor.hasSelection()
                                 ? TextFormats::formatAt(*document(), cursor.selectionStart())
                                 : cursor.charFormat();
    return TextFormats::typingSanitized(format, keywordTypingStampException);
}

void MirvoTextView::setSanitizedTypingAttributes(const QTextCharFormat &format)
{
    m_typingAttributes = TextFormats::typingSanitized(format, keywordTypingStampException);
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection())
        return;
    cursor.setCharFormat(*m_typingAttributes);
    const QSignalBlocker blocker(this);
    setTextCursor(cursor);
}

void MirvoTextView::releaseKeywordTypingException(const TextRange &range)
{
    if (!keywordTypingStampException || !Identifier::parse(*keywordTypingStampException))
        return;
    // The exception lasts while the selection stays within that keyword, ends included.
    const std::optional<TextRange> keyword =
        keywordPills().keywordUnionRange(*keywordTypingStampException);
    if (keyword && range.location >= keyword->location && range.end() <= keyword->end())
        return;
    keywordPills().endKeywordTypingException();
}

std::optional<QTextCharFormat> MirvoTextView::formatAtInsertionPoint() const
{
    const qsizetype length = textLength();
    if (length == 0)
        return std::nullopt;
    const qsizetype location = selectedRange().location;
    const qsizetype index = std::clamp<qsizetype>(location > 0 ? location - 1 : 0, 0, length - 1);
    return TextFormats::formatAt(*document(), index);
}

void MirvoTextView::syncTypingAttributesAtCaret()
{
    const qsizetype length = textLength();
    if (length == 0)
        return;
    const qsizetype index = std::min(selectedRange().location, length - 1);
    const QTextCharFormat source = TextFormats::formatAt(*document(), index);
    QTextCharFormat typing = typingAttributes();
    const QFont font = TextFormats::font(source, baseFont(), m_baseFontSize);
    TextFormats::setFont(typing, font, TextFormats::pointSize(source, m_baseFontSize));
    for (const int property :
         {int(QTextFormat::ForegroundBrush), int(QTextFormat::TextUnderlineStyle),
          int(QTextFormat::FontStrikeOut)}) {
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
    setSanitizedTypingAttributes(typing);
}

NoteFormattingState MirvoTextView::formattingState() const
{
    NoteFormattingState state;
    const TextRange selection = selectedRange();
    state.hasSelection = selection.length > 0;
    state.selectedText = string(selection);
    if (const auto format = formatAtInsertionPoint()) {
        const TextAttributes attributes = TextFormatMapping::characterAttributes(*format);
        state.caretFontChoice =
            FontChoiceAttribute::choice(attributes.value(TextAttribute::FontChoice));
    }
    TextFormats::forEachRun(
        *document(), selection, [&state](const TextRange &, const QTextCharFormat &format) {
            state.selectionContainsBlackout = state.selectionContainsBlackout ||
                                              TextFormats::has(format, TextAttribute::Blackout);
        });
    return state;
}
