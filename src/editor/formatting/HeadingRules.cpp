/*
 * Works out the heading level of characters from their stored attributes and writes levels back as
 * attribute, scale, size and weight together. A line join takes two calls: captureLineJoinHeading
 * before the deletion, while both lines can still be told apart, then applyLineJoinHeading with
 * its record once the line break is gone. Edits here also set the typing format, since text typed
 * next takes its look from there and not from the restyled characters. Loaded notes come in
 * through applyHeadingRuns, which merges heading attributes into the text as a programmatic
 * change.
 */
#include "editor/formatting/HeadingRules.h"

#include "editor/formatting/ListEditing.h"
#include "editor/formatting/NoteTextDefaults.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/MirvoTextViewScopes.h"
#include "editor/textview/RememberedSelection.h"
#include "editor/textview/TextCaret.h"
#include "editor/textview/layout/TextLines.h"
#include "model/note/HeadingRun.h"
#include "model/values/text/TextCharacters.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <algorithm>

namespace {

constexpr char16_t objectReplacementCharacter = 0xFFFC;

// A line of nothing but spaces and inline objects counts as empty here, so joining it with a
// neighbour yields no join record.
bool headingLineHoldsContent(QStringView line)
{
    return std::any_of(line.cbegin(), line.cend(), [](QChar c) {
        return c != objectReplacementCharacter &&
               !TextCharacters::isWhitespaceOrNewline(c.unicode());
    });
}

// A stored level outside 1 to 3 reads as body text: 0 or 4 gives none, just like a missing
// attribute.
std::optional<int> headingLevelOf(const QTextCharFormat &format)
{
    const auto level = TextFormats::integer(format, TextAttribute::HeadingLevel);
    if (!level || *level < 1 || *level > 3)
        return std::nullopt;
    return int(*level);
}

} // namespace

HeadingRules::HeadingRules(MirvoTextView &view) : m_view(view) {}

HeadingRules &HeadingRules::of(const MirvoTextView &view)
{
    return view.headingRules();
}

std::optional<int> HeadingRules::headingLevelAt(qsizetype index) const
{
    // The end of the text is a valid caret position but has no character, so it gives none too.
    if (index < 0 || index >= m_view.textLength())
        return std::nullopt;
    return headingLevelOf(TextFormats::formatAt(*m_view.document(), index));
}

// Changes only the level, scale, size and weight, so other properties of the format survive.
// Without a level the weight goes back to the note's base weight, which may itself be bold.
void HeadingRules::applyHeadingState(QTextCharFormat &format, std::optional<int> level) const
{
    if (level) {
        setHeadingAttributes(format, *level);
        format.setFontPointSize(HeadingRun::pointSize(*level, m_view.baseFontSize()));
        format.setFontWeight(QFont::Bold);
    } else {
        TextFormats::remove(format, TextAttribute::HeadingLevel);
        TextFormats::remove(format, TextAttribute::FontScale);
        format.setFontPointSize(m_view.baseFontSize());
        format.setFontWeight(m_view.noteTextDefaults().baseFontIsBold() ? QFont::Bold
                                                                        : QFont::Normal);
    }
}

// Level and scale are written as a pair, and applyHeadingState removes them as a pair; one without
// the other would leave the format half a heading.
void HeadingRules::setHeadingAttributes(QTextCharFormat &format, int level)
{
    TextFormats::set(format, TextAttribute::HeadingLevel, qint64(level));
    TextFormats::set(format, TextAttribute::FontScale, HeadingRun::fontScale(level));
}

std::optional<HeadingRules::LineJoinHeading>
HeadingRules::captureLineJoinHeading(DeletionDirection direction) const
{
    // A join is captured only for a bare caret in editable text with no input method composition
    // under way.
    const TextRange selection = m_view.selectedRange();
    if (!(m_view.textInteractionFlags() & Qt::TextEditable) || m_view.hasMarkedText() ||
        selection.length != 0)
        return std::nullopt;
    const QString text = m_view.string();
    // With the caret at 6, Backward removes character 6 - 1 = 5 and Forward removes character 6;
    // that character must be the line break.
    const qsizetype join =
        direction == DeletionDirection::Backward ? selection.location - 1 : selection.location;
    // A line break that ends the text has no second line to pull up, so it makes no join.
    if (join < 0 || join + 1 >= text.size() || text[join] != u'\n')
        return std::nullopt;
    const TextRange first = TextLines::lineRange(text, join);
    const TextRange second = TextLines::lineRange(text, join + 1);
    if (!headingLineHoldsContent(TextLines::lineText(text, first)) ||
        !headingLineHoldsContent(TextLines::lineText(text, second)) ||
        m_view.listEditing().listLineContext(first.location))
        return std::nullopt;
    return LineJoinHeading{join, headingLevelAt(first.location)};
}

void HeadingRules::applyLineJoinHeading(const LineJoinHeading &join)
{
    const QString text = m_view.string();
    // The first line held content when the record was made, so its line break can't have stood at
    // 0. An index at or past the end means that nothing came up from the second line.
    if (join.joinIndex <= 0 || join.joinIndex >= text.size())
        return;
    // With the break gone, the second line's text starts at the join index. "Title\nmore" has join
    // 5; after the deletion "Titlemore" gives the range from 5, 4 long.
    const qsizetype newline = text.indexOf(u'\n', join.joinIndex);
    const TextRange joined{join.joinIndex, (newline < 0 ? text.size() : newline) - join.joinIndex};
    // When each run already has the first line's level, the method stops here, so no undo step
    // without effect is added.
    bool needed = false;
    TextFormats::forEachRun(*m_view.document(), joined,
                            [&](const TextRange &, const QTextCharFormat &format) {
                                needed = needed || headingLevelOf(format) != join.level;
                            });
    if (!needed)
        return;
    // Read before the formatting edit so that the same selection can be put back after it.
    const TextRange selection = m_view.selectedRange();
    const QString actionName = join.level ? MirvoTextView::tr("Heading %1").arg(*join.level)
                                          : MirvoTextView::tr("Body Text");
    m_view.performFormattingEdit(joined, actionName, [this, &join](QTextCharFormat &format) {
        applyHeadingState(format, join.level);
    });
    // The caret stays where the deletion left it, typing on in the joined line's style.
    m_view.setSelectedRangeQuietly(selection);
    m_view.rememberedSelection().remember(selection.length > 0 ? std::optional(selection)
                                                               : std::nullopt);
    m_view.typingAttributes().releaseKeywordException(selection);
    QTextCharFormat typing = m_view.typingAttributes().format();
    // The character before the join is the last one of the first line, so typing goes on at that
    // line's level.
    applyHeadingState(typing, headingLevelAt(join.joinIndex - 1));
    m_view.typingAttributes().setSanitized(typing);
    m_view.caret().adjustInsertionIndicators();
}

// Returns true when the heading was dropped. On false nothing has changed, and the key press is
// still open to other handling.
bool HeadingRules::clearHeadingOnEmptyLine()
{
    const TextRange selection = m_view.selectedRange();
    if (!headingLevelOf(m_view.typingAttributes().format()) || m_view.hasMarkedText() ||
        selection.length != 0)
        return false;
    const QString text = m_view.string();
    const qsizetype caret = selection.location;
    const TextRange line = TextLines::lineRange(text, caret);
    if (line.location != caret || !TextLines::lineText(text, line).isEmpty())
        return false;
    // The character before the caret is the break of the line above. If that break carries a
    // heading, the typing heading stays and the method declines.
    if (caret > 0 && headingLevelAt(caret - 1))
        return false;
    // The line break that ends the empty line carries its heading, too.
    if (line.length > 0 && headingLevelAt(caret)) {
        const MirvoTextView::ProgrammaticChange change(m_view);
        QTextCursor cursor(m_view.document());
        cursor.beginEditBlock();
        m_view.restyleRuns(cursor, TextRange{caret, 1}, [this](QTextCharFormat &format) {
            applyHeadingState(format, std::nullopt);
        });
        cursor.endEditBlock();
    }
    QTextCharFormat typing = m_view.typingAttributes().format();
    applyHeadingState(typing, std::nullopt);
    m_view.typingAttributes().setSanitized(typing);
    return true;
}

void HeadingRules::applyHeadingRuns(const std::optional<QList<HeadingRun>> &runs, double baseSize)
{
    const QString body = m_view.string();
    if (body.isEmpty())
        return;
    QList<std::pair<TextRange, int>> headings;
    // An empty list is not the same as no list: it means the note has no headings, and fonts are
    // not looked at.
    if (runs) {
        for (const HeadingRun &run : *runs) {
            if (run.appliesTo(body))
                headings.append({TextRange{run.location, run.length}, int(run.level)});
        }
    } else {
        // Runs are gathered first and changed later, so the document isn't restyled while its runs
        // are being walked.
        TextFormats::forEachRun(
            *m_view.document(), TextRange{0, body.size()},
            [&headings, baseSize](const TextRange &piece, const QTextCharFormat &format) {
                const auto level = HeadingRun::levelFromFont(
                    TextFormats::isBold(format), TextFormats::pointSize(format, 0), baseSize);
                if (level)
                    headings.append({piece, *level});
            });
    }
    if (headings.isEmpty())
        return;
    const MirvoTextView::ProgrammaticChange change(m_view);
    QTextCursor cursor(m_view.document());
    cursor.beginEditBlock();
    for (const auto &[range, level] : headings) {
        // The merge format holds only level, scale and size, so links, colours and weight already
        // on the text stay as they are.
        QTextCharFormat heading;
        setHeadingAttributes(heading, level);
        TextFormats::setPointSize(heading, HeadingRun::pointSize(level, baseSize));
        cursor.setPosition(int(range.location));
        cursor.setPosition(int(range.end()), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(heading);
    }
    cursor.endEditBlock();
}
