/*
 * Reads the heading level of the lines the formatting target touches, and sets or clears it.
 * Applying a level starts from the state that reading gives: the lines found there bound the edit,
 * and their common level decides whether a toggle turns the heading off. Lines without real text
 * do not count in either step.
 */
#include "editor/formatting/HeadingRules.h"

#include "editor/formatting/TypingAttributes.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/RememberedSelection.h"
#include "editor/textview/layout/TextLines.h"
#include "model/richtext/HeadingState.h"
#include "model/values/text/TextCharacters.h"

#include <QtWidgets/QApplication>
#include <algorithm>

namespace {

// A line with only spaces or embedded objects is not a heading target.
bool headingTargetHoldsText(QStringView line)
{
    return std::any_of(line.cbegin(), line.cend(), [](QChar c) {
        return c != QChar::ObjectReplacementCharacter &&
               !TextCharacters::isWhitespaceOrNewline(c.unicode());
    });
}

} // namespace

HeadingState HeadingRules::headingState() const
{
    const QString text = m_view.string();
    // The caret's line when nothing is selected.
    const TextRange target = m_view.rememberedSelection().formattingTarget();
    HeadingState state;
    // The target may lie past the end of the text, so the start is clamped into it.
    for (qsizetype position = std::clamp<qsizetype>(target.location, 0, text.size());;) {
        const TextRange line = TextLines::lineRange(text, position);
        const QStringView lineText = TextLines::lineText(text, line);
        if (headingTargetHoldsText(lineText))
            state.lines.append(TextRange{line.location, lineText.size()});
        if (line.end() >= target.end() || line.end() >= text.size() || line.length == 0)
            break;
        position = line.end();
    }
    if (!state.lines.isEmpty())
        state.level = headingLevelAt(state.lines.first().location);
    // Each line is compared with the first. When they differ the level is cleared, so uniform is
    // what tells mixed lines from lines that share having no level.
    for (const TextRange &line : std::as_const(state.lines))
        state.uniform = state.uniform && headingLevelAt(line.location) == state.level;
    if (!state.uniform)
        state.level.reset();
    return state;
}

// Takes levels 1 to 3, or none for body text. Toggling level 2 on lines that are all at level 2
// makes them body text, while a mix becomes level 2.
void HeadingRules::applyHeadingLevel(std::optional<int> level, bool toggle)
{
    if (level && (*level < 1 || *level > 3))
        return;
    const HeadingState state = headingState();
    const QList<TextRange> &lines = state.lines;
    if (lines.isEmpty()) {
        QApplication::beep();
        return;
    }
    if (toggle && level && state.uniform && state.level == level)
        level.reset();
    // One span runs from the first line with text to the end of the last, so blank lines between
    // them are restyled too.
    const TextRange span{lines.first().location, lines.last().end() - lines.first().location};
    const TextRange selection = m_view.selectedRange();
    const bool changed = m_view.performFormattingEdit(
        span, level ? MirvoTextView::tr("Heading") : MirvoTextView::tr("Body Text"),
        [this, level](QTextCharFormat &format) { applyHeadingState(format, level); });
    if (!changed)
        return;
    // The selection stays as the user made it; a caret types on in the new style.
    m_view.setSelectedRangeQuietly(selection);
    if (selection.length == 0) {
        QTextCharFormat typing = m_view.typingAttributes().format();
        applyHeadingState(typing, level);
        m_view.typingAttributes().setSanitized(typing);
    }
}
