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
};

// Rows of a stored "items" array, read one by one: rows that do not read are skipped, and
// only the first 200 elements are examined. Anything but an array gives no rows.
QList<InlineChecklistItem> decodeLenientChecklistItems(const QJsonValue &items);

MIRVO_DECLARE_JSON(InlineChecklist)
