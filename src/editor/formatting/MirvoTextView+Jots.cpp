/*
 * Appends a jot to the end of the note as one named undo step and returns the range of its text,
 * or nothing when the change is refused. The existing text decides the layout: its last line and
 * the list flags shape the jot, its last character supplies the format. List paragraph styles are
 * applied only after the text is in the document, because they work on line positions there.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/formatting/HeadingRules.h"
#include "editor/formatting/ListEditing.h"
#include "editor/textview/MirvoTextViewScopes.h"
#include "editor/formatting/TextFormats.h"
#include "model/jots/JotHeadings.h"
#include "model/jots/JotLayout.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

// The layout code and the view each have a character limit; the build stops here if they ever
// differ.
static_assert(MirvoTextView::characterLimit == JotLayout::noteCharacterLimit);

namespace {

// A jot after a heading is body text: the heading's font at the body size.
void replaceHeading(QTextCharFormat &format, bool bold, double fontSize)
{
    // Text that is not a heading keeps its size and weight, even where they differ from the note's
    // base font.
    if (!TextFormats::has(format, TextAttribute::HeadingLevel))
        return;
    TextFormats::remove(format, TextAttribute::HeadingLevel);
    TextFormats::remove(format, TextAttribute::FontScale);
    TextFormats::setPointSize(format, fontSize);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
}

} // namespace

std::optional<TextRange> MirvoTextView::appendJot(const QString &jot, bool isChecklist,
                                                  bool isBulletList, double fontSize)
{
    const QString existing = string();
    const auto first = JotHeadings::lastLineFirstCharacter(existing);
    // A last line without a first character counts as no heading.
    const bool heading = first && headingRules().headingLevelAt(*first).has_value();
    const JotLayout::JotText text =
        JotLayout::jotText(existing, heading, isChecklist, isBulletList, jot);
    const bool listNote = isChecklist || isBulletList;

    QTextCharFormat format;
    if (existing.isEmpty()) {
        format = typingAttributes();
        if (!format.hasProperty(QTextFormat::FontPointSize))
            TextFormats::setPointSize(format, fontSize);
    } else {
        // The jot continues the look of the last character. An empty note has none, so the typing
        // format is used, with the given size only if it has no size itself.
        format = TextFormats::formatAt(*document(), existing.size() - 1);
    }
    format = TextFormats::typingSanitized(format, std::nullopt);
    replaceHeading(format, m_baseFontIsBold, fontSize);

    // Room below floating objects is needed only when plain text follows existing text; list items
    // must stay directly under each other.
    const int blankLines =
        existing.isEmpty() || text.continuesList || listNote
            ? 0
            : blankLinesBelowFloatingObjects(TextFormats::font(format, baseFont(), fontSize));
    const QString separator = JotLayout::separator(existing.isEmpty(), text, listNote, blankLines);
    const QString appended = separator + text.text;
    // One check before anything changes: a jot that does not fit goes elsewhere whole.
    if (!shouldChangeText(TextRange{existing.size(), 0}, appended.size()))
        return std::nullopt;

    {
        const CommandChange change(*this);
        QTextCursor cursor(document());
        cursor.beginEditBlock();
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(appended, format);
        cursor.endEditBlock();
    }
    mirvoUndoManager()->setActionName(tr("Add Jot"));
    didChangeText();
    // The separator is not part of the result: after 10 characters, a separator of 2 and a jot of
    // 5 give location 12 and length 5.
    const TextRange range{existing.size() + separator.size(), text.text.size()};
    // Visits the start of each line of the jot. For the range 12 to 17 with a line break at 14, it
    // styles the lines at 12 and 15, then finds no further break. The end itself is included so
    // that an empty last line is styled too.
    for (qsizetype line = range.location; line <= range.end();) {
        listEditing().applyListParagraphStyle(line);
        const qsizetype next = string().indexOf(QLatin1Char('\n'), line);
        if (next < 0)
            break;
        line = next + 1;
    }
    // The caret goes behind the jot, and a range remembered from before the append is dropped.
    setSelectedRangeQuietly(TextRange{textLength(), 0});
    setRememberedRanges(std::nullopt);
    releaseKeywordTypingException(selectedRange());
    notifyMutationObserver();
    scrollRangeToVisible(selectedRange());
    return range;
}
