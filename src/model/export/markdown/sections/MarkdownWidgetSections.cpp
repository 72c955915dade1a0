/*
 * Appends one Markdown section per widget type to the shared `MarkdownBodyState`. Apart from mind
 * maps, a section with no widgets leaves no heading behind; otherwise it writes a heading and then
 * one list item per widget in `sortedForExport` order. Titles pass through `cardLabel` and then
 * `markdownValueText`, so a fallback label is escaped like a title. Sections land in the order in
 * which the functions are called.
 */
#include "model/export/markdown/sections/MarkdownWidgetSections.h"

#include "model/export/markdown/ExportOrder.h"
#include "model/export/markdown/MarkdownText.h"
#include "model/export/markdown/MarkdownBodyState.h"
#include "model/objects/FloatingMindMap.h"
#include "model/objects/cards/FloatingClicker.h"
#include "model/objects/cards/FloatingCountdown.h"
#include "model/objects/cards/FloatingFocusTimer.h"
#include "model/objects/cards/FloatingProgress.h"
#include "model/objects/cards/FloatingShortcut.h"
#include "model/objects/cards/ProgressAmounts.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/values/StringEnum.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>

namespace {

// The trimmed title, or the translated fallback when that is empty.
QString cardLabel(const std::optional<QString> &title, const char *fallback)
{
    return markdownTrimmedOr(title, markdownLocalized(fallback));
}

// Both amounts are formatted with the same `whole` choice and locale, so the two sides of "of"
// match in style. They go into one two-argument `arg` call, which fills both markers in a single
// pass and does not search the first amount for "%2". When the percent formatter gives no text,
// "0%" stands in.
QString progressLine(const FloatingProgress &bar, const IcuNumberFormat &percent)
{
    const ProgressAmounts amounts = ProgressAmounts::of(bar);
    const bool whole = amounts.usesWholeNumbers();
    const QLocale locale;
    return QStringLiteral("- ") +
           markdownValueText(cardLabel(bar.title, QT_TRANSLATE_NOOP("MarkdownExport", "Progress"))) +
           QStringLiteral(": ") +
           markdownLocalized("%1 of %2").arg(amounts.formatted(bar.current, whole, locale),
                                      amounts.formatted(bar.target, whole, locale)) +
           QStringLiteral(" (") + percent.format(bar.fraction()).value_or(QStringLiteral("0%")) +
           u')';
}

} // namespace

// Counts the leading spaces, skips the two characters after them as the old list marker, and
// writes a fresh "- ". For "  - idea" the indent is 2, the text starts at position 4, and only
// "idea" is escaped. The dash stays outside the escaping, or the line would stop being a list
// item. A line too short to hold a marker gives an empty item.
QString markdownOutlineLine(const QString &line)
{
    qsizetype indent = 0;
    while (indent < line.size() && line.at(indent) == u' ')
        ++indent;
    return line.left(indent) + QStringLiteral("- ") + markdownValueText(QStringView(line).mid(indent + 2));
}

void appendCounterSection(const QList<FloatingClicker> &clickers, MarkdownBodyState &state)
{
    if (clickers.isEmpty())
        return;
    state.appendHeading(QT_TRANSLATE_NOOP("MarkdownExport", "Counters"));
    for (const FloatingClicker &clicker : sortedForExport(clickers)) {
        // With a goal of 10 the text reads "3 of 10", without one just "3". Chaining `arg` works
        // here because a formatted number cannot contain a place marker. These digits follow no
        // locale, unlike the amounts in `progressLine`.
        QString line =
            QStringLiteral("- ") +
            markdownValueText(cardLabel(clicker.title, QT_TRANSLATE_NOOP("MarkdownExport", "Clicker"))) +
            QStringLiteral(": ") +
            (clicker.goal ? markdownLocalized("%1 of %2").arg(clicker.count).arg(*clicker.goal)
                          : QString::number(clicker.count));
        // Only a step other than 1 is worth a note: a step of 5 adds " (step 5)".
        if (clicker.step != 1)
            line += QStringLiteral(" (") + markdownLocalized("step %1").arg(clicker.step) + u')';
        state.lines.append(line);
    }
}

void appendShortcutSection(const QList<FloatingShortcut> &shortcuts, MarkdownBodyState &state)
{
    if (shortcuts.isEmpty())
        return;
    state.appendHeading(QT_TRANSLATE_NOOP("MarkdownExport", "Shortcuts"));
    for (const FloatingShortcut &shortcut : sortedForExport(shortcuts)) {
        QString line = QStringLiteral("- ") +
                       markdownValueText(
                           cardLabel(shortcut.name, QT_TRANSLATE_NOOP("MarkdownExport", "Shortcut")));
        // A missing folder and an empty one are treated alike, so no bare "()" is written.
        if (shortcut.folder && !shortcut.folder->isEmpty())
            line += QStringLiteral(" (") + markdownValueText(*shortcut.folder) + u')';
        state.lines.append(line);
    }
}

void appendCountdownSection(const QList<FloatingCountdown> &countdowns,
                            MarkdownBodyState &state)
{
    if (countdowns.isEmpty())
        return;
    state.appendHeading(QT_TRANSLATE_NOOP("MarkdownExport", "Countdowns"));
    // The target date itself is written, not the time left, so this text does not depend on
    // `state.now`.
    for (const FloatingCountdown &countdown : sortedForExport(countdowns))
        state.lines.append(
            QStringLiteral("- ") +
            markdownValueText(
                cardLabel(countdown.title, QT_TRANSLATE_NOOP("MarkdownExport", "Countdown"))) +
            QStringLiteral(": ") + ReminderDateTexts::current().mediumDateAndTime(countdown.targetDate));
}

void appendProgressSection(const QList<FloatingProgress> &bars, MarkdownBodyState &state)
{
    if (bars.isEmpty())
        return;
    state.appendHeading(QT_TRANSLATE_NOOP("MarkdownExport", "Progress"));
    // Built once and lent to every `progressLine` call, so all bars share one formatter and
    // locale.
    const IcuNumberFormat percent = makeProgressPercentFormatter(QLocale());
    for (const FloatingProgress &bar : sortedForExport(bars))
        state.lines.append(progressLine(bar, percent));
}

void appendMindMapSection(const QList<FloatingMindMap> &maps, MarkdownBodyState &state)
{
    // No check for an empty list is needed: headings are written per map inside the loop, so no
    // maps means no output. A map whose outline has no lines still gets its heading.
    for (const FloatingMindMap &map : sortedForExport(maps)) {
        state.appendEmptyLine();
        state.lines.append(QStringLiteral("### ") +
                           markdownValueText(cardLabel(
                               map.title, QT_TRANSLATE_NOOP("MarkdownExport", "Mind Map"))));
        // The blank line separates the heading from the list. Two spaces per level match the width
        // of "- ", which is what makes Markdown nest a child item under its parent.
        state.appendEmptyLine();
        // The outline visits each idea once, so a parent cycle in a synced map still ends.
        for (const QString &line : map.outlineLines(QStringLiteral("  ")))
            state.lines.append(markdownOutlineLine(line));
    }
}

void appendTimerSection(const QList<FloatingFocusTimer> &timers, MarkdownBodyState &state)
{
    if (timers.isEmpty())
        return;
    state.appendHeading(QT_TRANSLATE_NOOP("MarkdownExport", "Timers"));
    // Every timer is read against the same `state.now`, so the clocks in one export agree with
    // each other. The mode is written as its raw value, while running or paused is translated.
    for (const FloatingFocusTimer &timer : sortedForExport(timers))
        state.lines.append(
            QStringLiteral("- ") +
            markdownValueText(cardLabel(timer.title, QT_TRANSLATE_NOOP("MarkdownExport", "Timer"))) +
            QStringLiteral(": ") + FloatingFocusTimer::clockText(timer.clockInterval(state.now)) +
            QStringLiteral(" (") + Enums::rawValue(timer.mode) + QStringLiteral(", ") +
            (timer.isRunning() ? markdownLocalized("running") : markdownLocalized("paused")) + u')');
}
