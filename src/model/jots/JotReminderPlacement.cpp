/*
 * Finds the appended jot in the note and picks the text its reminder is anchored to. An inline
 * embed first tries the line naming the reminder; if a step of that fails, the whole jot becomes
 * the anchor. Offsets pass through three frames, line, jot and note, and are added up at the end.
 */
#include "model/jots/JotReminderPlacement.h"

#include "model/jots/JotLayout.h"
#include "model/note/ReminderAnchor.h"
#include "model/reminders/ReminderPhraseLocator.h"
#include "model/values/text/TextCharacters.h"

namespace JotReminderPlacement {

namespace {

// The line holding index, its line break included (CR LF counts as one).
TextRange lineAround(QStringView text, qsizetype index)
{
    qsizetype start = index;
    while (start > 0 && !TextCharacters::isNewline(text[start - 1].unicode()))
        --start;
    qsizetype end = index;
    while (end < text.size() && !TextCharacters::isNewline(text[end].unicode()))
        ++end;
    // CR LF is taken as two units so that the range never ends between them.
    if (end < text.size())
        end += text.mid(end, 2) == u"\r\n" ? 2 : 1;
    return TextRange{start, end - start};
}

TextRange withoutTrailingBreaks(QStringView text, TextRange line)
{
    // Removes breaks from the end one unit at a time, so CR LF takes two passes; a line of breaks
    // alone ends with length 0.
    while (line.length > 0) {
        const QChar last = text[line.end() - 1];
        if (last.isSurrogate() || !TextCharacters::isNewline(last.unicode()))
            break;
        --line.length;
    }
    return line;
}

std::optional<Placement> phraseLine(const QString &jot, const TextRange &jotRange,
                                    const ReminderPhraseLocator &locator, Date now)
{
    const auto phrase = locator.parse(jot, now);
    // An empty match must be refused here, because indexOf would find it at 0 and select the first
    // line.
    if (!phrase || phrase->matchedText.isEmpty())
        return std::nullopt;
    const qsizetype match = jot.indexOf(phrase->matchedText, 0, Qt::CaseInsensitive);
    if (match < 0)
        return std::nullopt;
    // The break is left out so that the planned range cannot include it.
    const TextRange line = withoutTrailingBreaks(jot, lineAround(jot, match));
    const QString lineText = jot.mid(line.location, line.length);
    const auto plan = locator.linePlan(lineText, *phrase, now);
    // The plan's range is relative to lineText and is checked against it before it is shifted into
    // the note.
    if (!plan || plan->rangeInLine.location < 0 || plan->rangeInLine.length < 0 ||
        plan->rangeInLine.end() > lineText.size())
        return std::nullopt;
    return Placement{
        TextRange{jotRange.location + line.location + plan->rangeInLine.location,
                  plan->rangeInLine.length},
        plan->actionLabel, plan->sourceText, false};
}

} // namespace

Placement place(const QString &noteText, const std::optional<TextRange> &insertedRange,
                const QString &jotText, bool inlineEmbed, const ReminderPhraseLocator &locator,
                Date now)
{
    const auto jotRange = JotLayout::resolveJotRange(insertedRange, jotText, noteText);
    // The default placement has no range, which ties the reminder to the note.
    if (!jotRange)
        return {};
    // Read from the note, not from jotText, because the inserted range may differ from what was
    // typed, for example by list markers.
    const QString jot = noteText.mid(jotRange->location, jotRange->length);
    if (inlineEmbed) {
        if (auto line = phraseLine(jot, *jotRange, locator, now))
            return *line;
    }
    return Placement{jotRange, reminderAnchorPreviewText(jot), std::nullopt, true};
}

} // namespace JotReminderPlacement
