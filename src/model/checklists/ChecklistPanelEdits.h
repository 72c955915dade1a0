#pragma once

#include "model/inline/InlineChecklistItem.h"

#include <QtCore/QList>
#include <optional>

// The item rules of a floating checklist panel, on the list alone: where a new row goes, what
// a deletion or a promotion leaves, how a row's progress steps and how typed titles and
// captions are stored. Every operation answers none (or false) for an id that is not in the
// list and leaves the list as it was; none of them sanitizes the result, the panel does.
namespace ChecklistPanelEdits {

using Items = QList<InlineChecklistItem>;

struct Insertion
{
    Items items;
    QUuid itemID;
};

std::optional<qsizetype> indexOf(const Items &items, const QUuid &id);
// An empty, unchecked row at the indent, tracking no progress, with a fresh id.
InlineChecklistItem newItem(int indent);

// After an item: past its group (a subtask after a subtask). Refused at 200 rows.
std::optional<Insertion> insertedAfter(const Items &items, const QUuid &id);
// The empty row at the same level where insertedAfter would put a new one.
std::optional<QUuid> emptySiblingAfter(const Items &items, const QUuid &id);
// At the end of a top-level item's subtasks, which expand. Refused for a subtask and at 200.
std::optional<Insertion> withSubtask(const Items &items, const QUuid &parentID);
// At the end. Refused at 200.
std::optional<Insertion> appended(const Items &items);
// A top-level item's subtasks stay as top-level items; the last row gone leaves one new row.
std::optional<Items> withoutItem(const Items &items, const QUuid &id);
// A subtask becomes the top-level item after its parent's remaining subtasks.
std::optional<Items> promoted(const Items &items, const QUuid &id);
// A top-level item with subtasks folds or unfolds them.
std::optional<Items> collapseToggled(const Items &items, const QUuid &id);

// One press on a progress row's minus or plus: none when the row tracks nothing or is
// already at the end. A goal or percent row is checked exactly when it reaches its total.
std::optional<InlineChecklistItem> steppedProgress(const InlineChecklistItem &item, bool increase);
// What a progress popover sends: the total kept to 2 ... 50 (100 for percent), the count to
// its range; none when the row tracks nothing or nothing changes.
std::optional<InlineChecklistItem> withProgressValues(const InlineChecklistItem &item, int current,
                                                      int total);
// Tracking switched on: a goal of the old total kept to 2 ... 50, done when checked. None
// when it tracks already.
std::optional<InlineChecklistItem> trackingProgress(const InlineChecklistItem &item);
// Tracking switched off: the count goes, type and total stay. None when it tracks nothing.
std::optional<InlineChecklistItem> notTrackingProgress(const InlineChecklistItem &item);
// The percent step the panel's steppers count by: 10 or 20, else 5.
int percentStep(int proposed);
// The share of its total a tracking row shows: 0 without tracking or a total below 1.
double progressFraction(const InlineChecklistItem &item);
// The percentage the percent popover opens at.
int shownPercent(const InlineChecklistItem &item);

// A title as stored: every line break a space, at most 200 characters, never trimmed.
QString storedTitle(const QString &typed);
// A caption as stored: trimmed, line breaks as spaces, at most 500 characters; none when
// nothing is left.
std::optional<QString> storedCaption(const QString &typed);
// A row's text as stored: at most 500 characters, never trimmed.
QString storedItemText(const QString &typed);
// What a reminder on an item is labelled: its trimmed text cut to 60 characters, or the
// checklist's title when that text is blank.
std::optional<QString> itemReminderLabel(const QString &itemText,
                                         const std::optional<QString> &title);

} // namespace ChecklistPanelEdits
