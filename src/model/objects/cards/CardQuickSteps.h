#pragma once

#include "model/objects/FloatingChecklist.h"
#include "model/objects/cards/FloatingClicker.h"
#include "model/objects/cards/FloatingFocusTimer.h"
#include "model/objects/cards/FloatingProgress.h"
#include "model/values/Date.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

struct InlineTally;

// The steps a note card's minis take on a note's cards without its window: each answers the
// new list, or none when the card is missing or its value would not change (a bound reached).
// Sums saturate, so an out-of-range stored value can never overflow before the clamp.
namespace CardQuickSteps {

struct ClickerStep
{
    QList<FloatingClicker> clickers;
    qint64 oldCount = 0;
    qint64 newCount = 0;
    // Whether the step crossed the clicker's goal from below.
    bool reachedGoal = false;
};

// The clicker moved by its step, within -999,999,999 ... 999,999,999.
std::optional<ClickerStep> steppedClickers(QList<FloatingClicker> clickers, const QUuid &id,
                                           bool increase);

// The amount moved by the card's step (stepping up stops at the target, never lowering an
// amount already past it), or, with a fraction, set to that share of the target, snapped to
// the step and to whole numbers when the card counts in them.
std::optional<QList<FloatingProgress>> changedProgressItems(QList<FloatingProgress> items,
                                                            const QUuid &id, bool increase,
                                                            std::optional<double> fraction);
// The new amount of one card, before the comparison with the old.
double changedProgressAmount(const FloatingProgress &item, bool increase,
                             std::optional<double> fraction);

// The timer paused when it runs, else started, at `at`.
std::optional<QList<FloatingFocusTimer>> toggledFocusTimers(QList<FloatingFocusTimer> timers,
                                                            const QUuid &id, Date at);

struct SubtasksToggle
{
    QList<FloatingChecklist> checklists;
    // Whether the item's subtasks are now folded away.
    bool collapsed = false;
};

// The item's subtasks folded away or shown again, the checklist stamped at `at`; none when
// the checklist or the item is missing or the item has no subtasks.
std::optional<SubtasksToggle> toggledSubtasks(QList<FloatingChecklist> checklists,
                                              const QUuid &checklistID, const QUuid &itemID,
                                              Date at);

// One click on the item's circle as the checklist's own rows take it, the checklist stamped
// at `at`; none when the checklist or the item is missing.
std::optional<QList<FloatingChecklist>> toggledChecklistItem(QList<FloatingChecklist> checklists,
                                                             const QUuid &checklistID,
                                                             const QUuid &itemID, Date at);

// The tally one up or down within 0 ... 999,999,999; none when it is missing.
std::optional<QList<InlineTally>> steppedTallies(QList<InlineTally> tallies, const QUuid &id,
                                                 bool increase);

} // namespace CardQuickSteps
