#pragma once

#include "model/archive/ArchiveNoteText.h"

#include <QtCore/QStringList>
#include <algorithm>

struct NoteRecord;

// The blocks of a note's objects text, appended in their order: the checklists, tables,
// text boxes and drawn objects, then the cards, footnotes and reminders.
namespace ArchiveObjectBlocks {

void appendObjectBlocks(const NoteRecord &note, const ArchiveTitleTable &titles,
                        QStringList &blocks);
void appendCardBlocks(const NoteRecord &note, QStringList &blocks);

// " (caption: …)" for a caption with text, else nothing.
QString captionSuffix(const std::optional<QString> &caption);
// The trimmed title, or the fallback when it is blank or absent.
QString titleOr(const std::optional<QString> &title, const QString &fallback);

// A per-kind block: its label line and one entry per element, only when the list has any.
template<class T, class Entry>
void appendKindBlock(QStringList &blocks, QStringView label, const QList<T> &items,
                     Entry &&entryLines)
{
    if (items.isEmpty())
        return;
    QStringList lines{label.toString()};
    for (const T &item : items)
        entryLines(item, lines);
    blocks.append(lines.join(u'\n'));
}

// The elements by their vertical place, equal places in stored order.
template<class T> QList<T> byY(QList<T> items)
{
    std::ranges::stable_sort(items, {}, &T::y);
    return items;
}

} // namespace ArchiveObjectBlocks
