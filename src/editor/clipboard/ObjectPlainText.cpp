/*
 * Turns single cards, shapes and tables into plain text. The card functions go through cardLabel
 * for the title and its fallback, and the Line variants build on the shorter functions and add a
 * goal, amounts or a clock. A table becomes one line per row, with its fields passed through a
 * quoting helper so that separators inside a cell don't split it. Nothing here keeps state, and
 * the focus timer's moment comes in from the caller.
 */
#include "editor/clipboard/ObjectPlainText.h"

#include "model/objects/cards/CardTimeTexts.h"
#include "model/objects/cards/FloatingClicker.h"
#include "model/objects/cards/FloatingCountdown.h"
#include "model/objects/cards/FloatingFocusTimer.h"
#include "model/objects/cards/FloatingProgress.h"
#include "model/objects/FloatingShape.h"
#include "model/objects/cards/FloatingShortcut.h"
#include "model/objects/cards/ProgressAmounts.h"
#include "model/tables/FloatingTable.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QStringList>

namespace {

QString objectPlainTextTableField(const QString &field)
{
    if (!field.contains(u'\t') && !field.contains(u'\n') && !field.contains(u'"'))
        return field;
    QString quoted = field;
    // Inner quotes are doubled before the outer pair goes on, or the outer ones would be doubled
    // too: a"b becomes "a""b".
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

namespace ObjectPlainText {

QString cardLabel(const std::optional<QString> &title, const char *fallbackWord)
{
    const QString trimmed =
        title ? TextCharacters::trimmedWhitespaceAndNewlines(*title) : QString();
    return trimmed.isEmpty() ? QCoreApplication::translate("ObjectPlainText", fallbackWord)
                             : trimmed;
}

QString clicker(const FloatingClicker &clicker)
{
    // The macro only marks the word for translation and yields the plain literal; cardLabel
    // translates it at run time, so the context named here must match the one there.
    return cardLabel(clicker.title, QT_TRANSLATE_NOOP("ObjectPlainText", "Clicker")) +
           QStringLiteral(": ") + QString::number(clicker.count);
}

QString clickerLine(const FloatingClicker &clicker)
{
    const std::optional<qint64> goal = clicker.goal;
    // A goal of 0 is still shown, since the test is for presence and not for value. The qualified
    // name is needed because the parameter hides the function.
    return goal ? ObjectPlainText::clicker(clicker) + QStringLiteral(" / ") + QString::number(*goal)
                : ObjectPlainText::clicker(clicker);
}

QString countdown(const FloatingCountdown &countdown)
{
    // Month, day and time in the user's own order and clock, as the card shows them.
    return cardLabel(countdown.title, QT_TRANSLATE_NOOP("ObjectPlainText", "Countdown")) +
           QStringLiteral(": ") + CardTimeTexts::current().targetDate(countdown.targetDate, false);
}

QString shortcut(const FloatingShortcut &shortcut)
{
    return cardLabel(shortcut.name, QT_TRANSLATE_NOOP("ObjectPlainText", "Shortcut"));
}

QString progress(const FloatingProgress &progress)
{
    return cardLabel(progress.title, QT_TRANSLATE_NOOP("ObjectPlainText", "Progress"));
}

QString focusTimer(const FloatingFocusTimer &timer)
{
    return cardLabel(timer.title, QT_TRANSLATE_NOOP("ObjectPlainText", "Timer"));
}

QString progressLine(const FloatingProgress &progress)
{
    return ObjectPlainText::progress(progress) + QStringLiteral(": ") +
           ProgressAmounts::of(progress).reachedOfTarget(QLocale());
}

QString focusTimerLine(const FloatingFocusTimer &timer, Date now)
{
    return focusTimer(timer) + QStringLiteral(": ") +
           FloatingFocusTimer::clockText(timer.clockInterval(now));
}

std::optional<QString> shape(const FloatingShape &shape)
{
    const QString label = TextCharacters::trimmedWhitespaceAndNewlines(shape.text);
    return label.isEmpty() ? std::nullopt : std::optional<QString>(label);
}

QString tableTabSeparated(const FloatingTable &table)
{
    QStringList lines;
    // A header without columns would be a line of nothing.
    if (table.style.showsHeader && !table.columns.isEmpty()) {
        QStringList titles;
        for (const TableColumn &column : table.columns)
            titles.append(objectPlainTextTableField(column.title));
        lines.append(titles.join(u'\t'));
    }
    for (const TableRow &row : table.rows) {
        QStringList fields;
        // The column list sets the width, so rows line up with the header: with three columns, a
        // row of cells a and b gets an empty third field, while cells past the third are left out.
        for (qsizetype column = 0; column < table.columns.size(); ++column)
            fields.append(column < row.cells.size()
                              ? objectPlainTextTableField(row.cells.at(column).rawValue)
                              : QString());
        lines.append(fields.join(u'\t'));
    }
    return lines.join(u'\n');
}

} // namespace ObjectPlainText
