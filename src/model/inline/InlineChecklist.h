#pragma once

#include "model/inline/InlineChecklistItem.h"
#include "model/values/Date.h"

#include <QtCore/QList>

// A checklist carried inside the note text.
struct InlineChecklist
{
    static constexpr qsizetype maximumItems = 200;

    QUuid id;
    QList<InlineChecklistItem> items;
    std::optional<double> manualWidth;
    Date createdAt;
    Date modifiedAt;
    std::optional<bool> isUnplaced;

    bool operator==(const InlineChecklist &other) const;

    // At most 200 rows with distinct identifiers and normalised indents; never empty.
    static QList<InlineChecklistItem> sanitizedItems(QList<InlineChecklistItem> items);
    // Indents become 0 or 1 (leading subtasks become top-level); a parent's checked state
    // follows its subtasks.
    static QList<InlineChecklistItem> normalizedIndents(QList<InlineChecklistItem> items);

    // Rows by index. None of these fails: an index outside the rows gives the stated answer.
    struct RowRange
    {
        qsizetype begin = 0;
        qsizetype end = 0; // one past the last row

        qsizetype size() const { return end - begin; }
        bool operator==(const RowRange &) const = default;
    };
    struct SubtaskProgress
    {
        qsizetype checked = 0;
        qsizetype total = 0;

        bool operator==(const SubtaskProgress &) const = default;
    };
    // The rows shown: all but the subtasks of a top-level row whose subtasks are collapsed.
    static QList<InlineChecklistItem> visibleItems(const QList<InlineChecklistItem> &items);
    // The subtasks of a top-level row; {0, 0} for a subtask or an index outside the rows.
    static RowRange subtaskRange(qsizetype index, const QList<InlineChecklistItem> &items);
    // The nearest top-level row above a subtask.
    static std::optional<qsizetype> parentIndex(qsizetype index,
                                                const QList<InlineChecklistItem> &items);
    static bool hasSubtasks(qsizetype index, const QList<InlineChecklistItem> &items);
    static std::optional<SubtaskProgress> subtaskProgress(qsizetype index,
                                                          const QList<InlineChecklistItem> &items);
    // Where a row inserted after the row's whole group goes; the row count for an index outside
    // the rows.
    static qsizetype groupEnd(qsizetype index, const QList<InlineChecklistItem> &items);
    // One click on a row's circle: a subtask settles its parent, a parent takes its subtasks
    // along. None when no row has the identifier.
    static std::optional<QList<InlineChecklistItem>>
    toggledItems(const QUuid &itemID, QList<InlineChecklistItem> items, bool moveCompletedToBottom);
    // Open groups first, then groups whose top-level row is done; inside a group its open
    // subtasks before its done ones. A checked row with blank text counts as open.
    static QList<InlineChecklistItem> completedMovedToBottom(QList<InlineChecklistItem> items);
};

// Rows of a stored "items" array, read one by one: rows that do not read are skipped, and
// only the first 200 elements are examined. Anything but an array gives no rows.
QList<InlineChecklistItem> decodeLenientChecklistItems(const QJsonValue &items);

MIRVO_DECLARE_JSON(InlineChecklist)
