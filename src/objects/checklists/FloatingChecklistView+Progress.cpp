/*
 * Lets the user edit an item's progress in a popover and keeps the fraction its ring shows. Both
 * editors open through presentProgressPopover, which remembers the item as it was, and report
 * through callbacks into applyProgressValues, completeProgressItem or setPercentStep. Those build
 * a changed copy of the record and hand it to commitProgressEdit, which stores it live while the
 * item's popover is visible and otherwise applies it as an undo step of its own. When the popover
 * hides, progressPopoverDidClose turns the live edits into one undo step.
 */
#include "objects/checklists/FloatingChecklistView.h"

#include "model/checklists/ChecklistPanelEdits.h"
#include "model/checklists/ChecklistProgressValues.h"
#include "model/inline/InlineChecklist.h"
#include "objects/checklists/ChecklistPercentStepChooser.h"
#include "objects/checklists/ChecklistProgressEditor.h"
#include "objects/checklists/ChecklistProgressPopover.h"
#include "platform/time/Scheduler.h"

namespace Edits = ChecklistPanelEdits;

namespace {

// The ring a popover opens under, when the item's row shows one.
std::optional<Rect> progressRingOf(const ChecklistPanelLayout &layout, const QUuid &itemID)
{
    // No result covers two cases: the layout has no row for the item, or its row has no ring.
    for (const ChecklistPanelItemLayout &row : layout.rows)
        if (row.itemID == itemID)
            return row.ringRect;
    return std::nullopt;
}

} // namespace

// A running fill wins over the record, so a caller gets what is on screen and not the value the
// fill is heading for. An unknown item counts as 0.
double FloatingChecklistView::shownProgressFraction(const QUuid &itemID) const
{
    if (const auto shown = m_progressAnimatedFraction.constFind(itemID);
        shown != m_progressAnimatedFraction.cend())
        return *shown;
    const InlineChecklistItem *found = item(itemID);
    return found ? Edits::progressFraction(*found) : 0;
}

// Takes over content in every case: it goes into the popover, or is deleted here when the item or
// its ring is missing. Callers must not touch it afterwards.
void FloatingChecklistView::presentProgressPopover(const QUuid &itemID, QWidget *content)
{
    const InlineChecklistItem *found = item(itemID);
    const std::optional<Rect> ring = progressRingOf(layout(), itemID);
    if (!found || !ring) {
        delete content;
        return;
    }
    // The earlier popover has to end first: its hide registers its own undo step and clears the
    // two fields that are set below for the new one.
    closeProgressPopover();
    const QPointer<FloatingChecklistView> self(this);
    auto *popover = new ChecklistProgressPopover(content, this);
    // The hide ends the popover's session, however it closed.
    popover->setOnHide([self, popover] {
        if (self)
            self->progressPopoverDidClose(popover);
    });
    m_progressPopover = popover;
    m_progressEditorItemID = itemID;
    // The session keeps a copy of the item, because found points into m_record and live edits
    // replace that. Keying by popover lets a hide find its own session even when another popover
    // is already current.
    m_progressSessions.insert(popover, {itemID, *found});
    const QRect anchor = widgetRect(*ring);
    popover->showUnder(QRect(mapToGlobal(anchor.topLeft()), anchor.size()));
    updateControlsReveal();
}

void FloatingChecklistView::closeProgressPopover()
{
    if (QWidget *popover = m_progressPopover)
        popover->close();
    m_progressPopover = nullptr;
}

void FloatingChecklistView::progressPopoverDidClose(QWidget *popover)
{
    // Taking the session out means a second report for the same popover finds none and registers
    // nothing.
    const std::optional<ProgressSession> session =
        m_progressSessions.contains(popover) ? std::optional(m_progressSessions.take(popover))
                                             : std::nullopt;
    // A popover that is no longer the current one must not clear the fields of its successor.
    if (m_progressPopover == popover) {
        m_progressPopover = nullptr;
        m_progressEditorItemID.reset();
    }
    if (session && item(session->itemID)) {
        const InlineChecklistItem &start = session->startItem;
        // The old state is rebuilt from the present record with only the progress fields put back,
        // so a title or text changed meanwhile is in both states and undo leaves it alone. A count
        // that went from 3 to 5 gives a step from 3 to 5; one that went to 5 and back to 3 gives
        // none. modifiedAt is copied too, so the stamps of live edits do not count as a
        // difference.
        const std::optional<FloatingChecklist> before =
            withItem(session->itemID, [&start](InlineChecklistItem &row) {
                row.isChecked = start.isChecked;
                row.progressEnabled = start.progressEnabled;
                row.progressType = start.progressType;
                row.progressCurrent = start.progressCurrent;
                row.progressTotal = start.progressTotal;
                row.percentStep = start.percentStep;
            });
        // Everything the popover changed is one step; a popover that changed nothing, none.
        if (before && *before != m_record)
            registerUndo(*before, m_record, QStringLiteral("Edit Progress"));
    }
    updateControlsReveal();
    update();
}

// An edit is live only while a visible popover belongs to this very item. An edit to another item,
// or one made with no popover open, has no session to register it later and so needs applyRecord.
void FloatingChecklistView::commitProgressEdit(FloatingChecklist proposed, const QUuid &itemID)
{
    proposed.items = InlineChecklist::sanitizedItems(std::move(proposed.items));
    const bool live =
        m_progressEditorItemID == itemID && m_progressPopover && m_progressPopover->isVisible();
    if (!live) {
        applyRecord(proposed, QStringLiteral("Edit Progress"));
        return;
    }
    // Stored as it changes; the popover's close registers the one step.
    storeRecord(proposed);
    touchAndPublish();
}

void FloatingChecklistView::showProgressEditor(const QUuid &itemID)
{
    const InlineChecklistItem *found = item(itemID);
    if (!found || !found->progressEnabled || !progressRingOf(layout(), itemID))
        return;
    const bool percent = found->progressType == ChecklistProgressType::percent;
    // A goal is held to the range 2 to 50, so a stored 1 opens as 2 and a stored 80 as 50. Percent
    // ignores the stored total. Only the editor's starting values are bounded; the record keeps
    // its own.
    const int total = percent ? 100 : std::min(std::max(found->progressTotal, 2), 50);
    // A workedOn count has its own upper limit and is not held to total. For a goal the bounded
    // total applies, so 60 of 80 opens as 50 of 50.
    const int current =
        found->progressType == ChecklistProgressType::workedOn
            ? std::clamp(found->progressCurrent, 0, InlineChecklistItem::maximumWorkedOnCount)
            : std::clamp(found->progressCurrent, 0, total);
    // The callbacks reach the panel through a QPointer, so one that fires after the panel is
    // destroyed does nothing.
    const QPointer<FloatingChecklistView> self(this);
    auto *editor =
        new ChecklistProgressEditor({found->progressType, current, total, found->isChecked},
                                    {.onChange =
                                         [self, itemID](int count, int goal) {
                                             if (self)
                                                 self->applyProgressValues(itemID, count, goal);
                                         },
                                     .onComplete =
                                         [self, itemID] {
                                             if (self)
                                                 self->completeProgressItem(itemID);
                                         },
                                     .onClose =
                                         [self] {
                                             if (self)
                                                 self->closeProgressPopover();
                                         }});
    presentProgressPopover(itemID, editor);
}

// Step picks and value changes both end in commitProgressEdit, so what is done while the chooser
// is open becomes a single undo step. Values are passed with a total of 100.
void FloatingChecklistView::showPercentStepChooser(const QUuid &itemID)
{
    const InlineChecklistItem *found = item(itemID);
    if (!found || !found->progressEnabled || !progressRingOf(layout(), itemID))
        return;
    const QPointer<FloatingChecklistView> self(this);
    auto *chooser = new ChecklistPercentStepChooser(
        Edits::percentStep(found->percentStep), Edits::shownPercent(*found),
        QColor::fromRgbF(0.16f, 0.78f, 0.7f),
        {.onPick =
             [self, itemID](int step) {
                 if (self)
                     self->setPercentStep(itemID, step);
             },
         .onValueChange =
             [self, itemID](int value) {
                 if (self)
                     self->applyProgressValues(itemID, value, 100);
             },
         .onClose =
             [self] {
                 if (self)
                     self->closeProgressPopover();
             }});
    presentProgressPopover(itemID, chooser);
}

void FloatingChecklistView::applyProgressValues(const QUuid &itemID, int current, int total)
{
    const InlineChecklistItem *found = item(itemID);
    if (!found)
        return;
    const std::optional<InlineChecklistItem> changed =
        Edits::withProgressValues(*found, current, total);
    if (!changed)
        return;
    // Read before the commit, because afterwards the item may already give the new fraction and
    // the fill would start where it should end. The commit also replaces the items found points
    // into, so found must not be used after it.
    const double shown = shownProgressFraction(itemID);
    if (auto proposed = withItem(itemID, [&changed](InlineChecklistItem &row) { row = *changed; }))
        commitProgressEdit(*proposed, itemID);
    startProgressFillAnimation(itemID, shown);
}

// Sets only the check mark and leaves the stored counts to the record. A checked item is left as
// it is, so this cannot be used to uncheck one.
void FloatingChecklistView::completeProgressItem(const QUuid &itemID)
{
    const InlineChecklistItem *found = item(itemID);
    if (!found || !found->progressEnabled || found->isChecked)
        return;
    const double shown = shownProgressFraction(itemID);
    if (auto proposed = withItem(itemID, [](InlineChecklistItem &row) { row.isChecked = true; }))
        commitProgressEdit(*proposed, itemID);
    startProgressFillAnimation(itemID, shown);
}

void FloatingChecklistView::setPercentStep(const QUuid &itemID, int step)
{
    // The step is normalised before the comparison, so a request that comes down to the stored
    // step makes no edit.
    const int kept = Edits::percentStep(step);
    const InlineChecklistItem *found = item(itemID);
    if (!found || found->percentStep == kept)
        return;
    if (auto proposed =
            withItem(itemID, [kept](InlineChecklistItem &row) { row.percentStep = kept; }))
        commitProgressEdit(*proposed, itemID);
}

// Goes straight to applyRecord, so switching tracking on is an undo step of its own and never part
// of a popover's session.
void FloatingChecklistView::enableProgressTracking(const QUuid &itemID)
{
    const InlineChecklistItem *found = item(itemID);
    const std::optional<InlineChecklistItem> tracking =
        found ? Edits::trackingProgress(*found) : std::nullopt;
    if (!tracking)
        return;
    if (auto proposed =
            withItem(itemID, [&tracking](InlineChecklistItem &row) { row = *tracking; }))
        applyRecord(*proposed, QStringLiteral("Edit Progress"));
    // The ring starts at the item's own fraction.
    m_progressAnimatedFraction.remove(itemID);
    m_progressFillAnimations.remove(itemID);
}

void FloatingChecklistView::disableProgressTracking(const QUuid &itemID)
{
    const InlineChecklistItem *found = item(itemID);
    const std::optional<InlineChecklistItem> plain =
        found ? Edits::notTrackingProgress(*found) : std::nullopt;
    if (!plain)
        return;
    if (auto proposed = withItem(itemID, [&plain](InlineChecklistItem &row) { row = *plain; }))
        applyRecord(*proposed, QStringLiteral("Edit Progress"));
    // The item's leftover fill and press flashes go, but m_ringMorph stays: applyRecord has just
    // run startRingMorphs for this change.
    m_progressAnimatedFraction.remove(itemID);
    m_progressFillAnimations.remove(itemID);
    m_checkboxPressFlashes.remove(itemID);
    m_stepperPressFlashes.remove(itemID);
}

void FloatingChecklistView::setProgressType(const QUuid &itemID, ChecklistProgressType type)
{
    const InlineChecklistItem *found = item(itemID);
    if (!found || found->progressType == type)
        return;
    // The change is made on a copy through the item's own setProgressType, not by assigning the
    // field, so whatever else that method adjusts is stored with it. The held fraction belongs to
    // the old type and is dropped below.
    InlineChecklistItem retyped = *found;
    retyped.setProgressType(type);
    if (auto proposed = withItem(itemID, [&retyped](InlineChecklistItem &row) { row = retyped; }))
        applyRecord(*proposed, QStringLiteral("Edit Progress"));
    m_progressAnimatedFraction.remove(itemID);
    m_progressFillAnimations.remove(itemID);
}

void FloatingChecklistView::openProgressEditorForType(const QUuid &itemID,
                                                      ChecklistProgressType type)
{
    // There is no default case, so a compiler that warns about unhandled enum values points here
    // when a type is added. workedOn opens nothing from here.
    switch (type) {
    case ChecklistProgressType::goalCount:
        showProgressEditor(itemID);
        return;
    case ChecklistProgressType::percent:
        showPercentStepChooser(itemID);
        return;
    case ChecklistProgressType::workedOn:
        return;
    }
}
