/*
 * Orders a table's rows by one column without touching the table passed in. Each cell's text is
 * first turned into a key holding its blankness and its number, then row indices are sorted by
 * those keys, and last a copy of the table is filled in the sorted order. Number separators and
 * collation both come from the current table environment.
 */
#include "model/tables/TableSort.h"

#include "model/tables/NumericText.h"
#include "model/tables/TableCellLookup.h"
#include "model/tables/TableDisplayText.h"
#include "model/tables/TableEdit.h"
#include "model/tables/TableEnvironment.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QCollator>
#include <QtCore/QLocale>
#include <cmath>
#include <numeric>

namespace {

// A key read once: whether it counts as empty and its number, if it is one.
struct SortKey
{
    QString text;
    std::optional<double> number;
    bool empty = false;
};

SortKey sortKeyOf(QString text, const NumberSeparators &separators)
{
    // The text is moved into the key last, because the blank test and the number reading still
    // need it.
    SortKey key;
    key.empty = TextCharacters::isBlank(text);
    if (std::optional<double> number = tableNumberValue(text, separators);
        number && std::isfinite(*number))
        key.number = number;
    key.text = std::move(text);
    return key;
}

QCollator sortCollator(const TableEnvironment &environment)
{
    QCollator collator{QLocale(QString::fromLatin1(environment.icuLocale()))};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

int compareSortKeys(const SortKey &a, const SortKey &b, const QCollator &collator)
{
    if (a.number && b.number)
        return *a.number < *b.number ? -1 : (*a.number > *b.number ? 1 : 0);
    // A number and a text have no common scale, so the number goes first whatever the text says.
    if (a.number || b.number)
        return a.number ? -1 : 1;
    const int order = collator.compare(a.text, b.text);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace

namespace TableSort {

int compareKeys(QStringView a, QStringView b)
{
    const TableEnvironment &environment = TableEnvironment::current();
    return compareSortKeys(sortKeyOf(a.toString(), environment.separators()),
                           sortKeyOf(b.toString(), environment.separators()),
                           sortCollator(environment));
}

std::optional<TableEdit> rows(const FloatingTable &table, const QUuid &columnID,
                              Qt::SortOrder order, const DisplayText &shown)
{
    const qsizetype column = TableCellLookup::columnIndex(table, columnID);
    if (column < 0)
        return std::nullopt;
    const TableEnvironment &environment = TableEnvironment::current();
    const QCollator collator = sortCollator(environment);
    // Keys are read once per row here, since the comparator asks for the same row many times.
    QList<SortKey> keys;
    keys.reserve(table.rows.size());
    for (qsizetype row = 0; row < table.rows.size(); ++row)
        keys.append(sortKeyOf(shown ? shown(row, column) : displayText(table, row, column),
                              environment.separators()));

    QList<qsizetype> sorted(table.rows.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    const int direction = order == Qt::AscendingOrder ? 1 : -1;
    // Ties fall to stable_sort, which keeps the stored order.
    std::stable_sort(sorted.begin(), sorted.end(), [&](qsizetype a, qsizetype b) {
        const SortKey &first = keys[a];
        const SortKey &second = keys[b];
        // Blank keys are settled before the direction applies, which keeps them last either way.
        // Two blanks compare as equal, as a strict weak ordering requires.
        if (first.empty || second.empty)
            return !first.empty && second.empty;
        return compareSortKeys(first, second, collator) * direction < 0;
    });
    // The indices began as 0, 1, 2 and so on, so indices still ascending mean that no row moved.
    if (std::is_sorted(sorted.begin(), sorted.end()))
        return std::nullopt;
    FloatingTable reordered = table;
    // Reads from the untouched original: sorted indices 2, 0, 1 put the old row 2 first, then rows
    // 0 and 1.
    for (qsizetype index = 0; index < sorted.size(); ++index)
        reordered.rows[index] = table.rows[sorted[index]];
    return TableEdit::named(std::move(reordered),
                            QT_TRANSLATE_NOOP("FloatingTableView", "Sort Table"));
}

} // namespace TableSort
