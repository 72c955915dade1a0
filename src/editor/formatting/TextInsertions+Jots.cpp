/*
 * Adds a jot to the end of the note as a single edit. The layout, format and separator are worked
 * out from the text as it stands, then the view is asked whether the change may happen, and only
 * then is anything inserted. Afterwards each new line gets its list paragraph style, and the caret
 * moves to the end. The result is the jot's own range without the separator, or nothing when the
 * view refuses.
 */
#include "editor/textview/TextInsertions.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/floating/FloatingObjectViews.h"
#include "editor/formatting/HeadingRules.h"
#include "editor/formatting/ListEditing.h"
#include "editor/formatting/NoteTextDefaults.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/MirvoTextViewScopes.h"
#include "editor/textview/RememberedSelection.h"
#include "editor/textview/TextScrollGuard.h"
#include "model/jots/JotHeadings.h"
#include "model/jots/JotLayout.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

// The two limits are declared apart; the build stops if they drift.
static_assert(MirvoTextView::characterLimit == JotLayout::noteCharacterLimit);

namespace {

// A jot after a heading is body text: the heading's font at the body size.
void replaceHeading(QTextCharFormat &format, bool bold, double fontSize)
{
    // Text without a heading level keeps its own size and weight.
    if (!TextFormats::has(format, TextAttribute::HeadingLevel))
        return;
    TextFormats::remove(format, TextAttribute::HeadingLevel);
    TextFormats::remove(format, TextAttribute::FontScale);
    TextFormats::setPointSize(format, fontSize);
    // The weight is written outright, because removing the level leaves Qt's font weight
    // untouched.
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
}

} // namespace

std::optional<TextRange> TextInsertions::appendJot(const QString &jot, bool isChecklist,
                                                   bool isBulletList, double fontSize)
{
    const QString existing = m_view.string();
    const auto first = JotHeadings::lastLineFirstCharacter(existing);
    const bool heading = first && m_view.headingRules().headingLevelAt(*first).has_value();
    const JotLayout::JotText text =
        JotLayout::jotText(existing, heading, isChecklist, isBulletList, jot);
    const bool listNote = isChecklist || isBulletList;

    QTextCharFormat format;
    if (existing.isEmpty()) {
        // An empty note has no last character to copy, so the typing format serves, with fontSize
        // only where it has no point size.
        format = m_view.typingAttributes().format();
        if (!format.hasProperty(QTextFormat::FontPointSize))
            TextFormats::setPointSize(format, fontSize);
    } else {
        format = TextFormats::formatAt(*m_view.document(), existing.size() - 1);
    }
    // Without an exception, even the keyword that typing may extend is not passed on to the jot.
    format = TextFormats::typingSanitized(format, std::nullopt);
    replaceHeading(format, m_view.noteTextDefaults().baseFontIsBold(), fontSize);

    // Only a plain jot below existing text, outside a list, makes room for floating objects,
    // measured in the font it will be given.
    const int blankLines = existing.isEmpty() || text.continuesList || listNote
                               ? 0
                               : m_view.floatingObjectViews().blankLinesBelowFloatingObjects(
                                     TextFormats::font(format, m_view.baseFont(), fontSize));
    const QString separator = JotLayout::separator(existing.isEmpty(), text, listNote, blankLines);
    const QString appended = separator + text.text;
    // One check before anything changes: a jot that does not fit goes elsewhere whole.
    if (!m_view.shouldChangeText(TextRange{existing.size(), 0}, appended.size()))
        return std::nullopt;

    {
        // The inner scope ends this change before the undo step is named and didChangeText runs.
        const MirvoTextView::CommandChange change(m_view);
        QTextCursor cursor(m_view.document());
        cursor.beginEditBlock();
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(appended, format);
        cursor.endEditBlock();
    }
    NoteUndoRegistration::setActionName(*m_view.mirvoUndoManager(), MirvoTextView::tr("Add Jot"));
    m_view.didChangeText();
    // existing was read before the insertion, so its size still marks where the separator begins:
    // 10 characters, a separator of 1 and a jot of 5 give location 11, length 5.
    const TextRange range{existing.size() + separator.size(), text.text.size()};
    // The end is included so that an empty last line is styled too: "a\n" at 11 ends at 13, and
    // the line starting at 13 gets its turn.
    for (qsizetype line = range.location; line <= range.end();) {
        m_view.listEditing().applyListParagraphStyle(line);
        const qsizetype next = m_view.string().indexOf(QLatin1Char('\n'), line);
        if (next < 0)
            break;
        line = next + 1;
    }
    // The selection is set first because the keyword exception and the scrolling below both read
    // it.
    m_view.setSelectedRangeQuietly(TextRange{m_view.textLength(), 0});
    m_view.rememberedSelection().forget();
    m_view.typingAttributes().releaseKeywordException(m_view.selectedRange());
    m_view.notifyMutationObserver();
    m_view.scrollGuard().scrollRangeToVisible(m_view.selectedRange());
    return range;
}
