/*
 * Keeps a floating panel's checklist record and carries its changes to the screen, the undo
 * history and the hosting. An undoable change is built as a copy by withItem or withItems and
 * passed to applyRecord, which cleans, compares, stamps, stores, registers and reports it in that
 * order. Storing goes through storeRecord to recordDidChange, which compares old and new and
 * refreshes only what the difference touches. takeRecord and touchAndPublish use the same storing
 * path without an undo step. Without hosting the panel still works, but has no text view, undo or
 * selection.
 */
#include "objects/checklists/FloatingChecklistView.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "model/checklists/CachingTextMeasurer.h"
#include "model/inline/InlineChecklist.h"
#include "objects/checklists/ChecklistHosting.h"
#include "objects/checklists/ChecklistPanelReach.h"
#include "objects/checklists/ChecklistProgressPopover.h"
#include "objects/checklists/ChecklistRecordChange.h"
#include "objects/checklists/ChecklistRowTextView.h"
#include "objects/color/ObjectColorController.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/input/FloatingDragAutoScroll.h"
#include "objects/hosting/input/FloatingHoverRelay.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLineEdit>
#include <cmath>

FloatingChecklistView::FloatingChecklistView(const FloatingChecklist &record,
                                             ChecklistHosting *hosting)
    : FloatingObjectView(record.id), m_record(record), m_hosting(hosting)
{
    setOutset(outsetPoints);
    new FloatingHoverRelay(
        *this, {.moved = [this](const QPointF &point,
                                Qt::MouseButtons buttons) { followPointer(point, buttons); },
                .left =
                    [this] {
                        clearHover();
                    }});
    // record.width is the body alone, so the badge column is added for the frame. The 80 is a
    // starting height, and fitHeightToContent follows once the frame is set and the layout cache
    // is dropped.
    setFrame({record.x, record.y, record.width + badgeColumnWidth(objectBadgeCount()), 80});
    invalidateLayoutCache();
    fitHeightToContent();
    // A panel that appears is found by assistive tools, not announced.
    m_announcedValue = accessibleValue();
    updateAccessibilitySummary();
}

FloatingChecklistView::~FloatingChecklistView()
{
    m_ticker.cancel();
    // The popover is a child: it must not report its hide to a panel half destroyed.
    if (auto *popover = qobject_cast<ChecklistProgressPopover *>(m_progressPopover.data())) {
        // The QPointer in the hide callback is still set while this destructor runs, so it would
        // not stop the report; the callback itself has to be removed before the delete.
        popover->setOnHide(nullptr);
        delete popover;
    }
    popGestureCursor();
}

// This and the free functions below forward to the panel with no checks or state of their own, so
// a rule about panels belongs in the member they call.
const FloatingChecklist &checklistPanelRecord(const FloatingChecklistView &panel)
{
    return panel.record();
}

bool isChecklistPanelEditingItemText(const FloatingChecklistView &panel, const QUuid &itemID)
{
    return panel.isEditingItemText(itemID);
}

void applyChecklistPanelRecord(FloatingChecklistView &panel, FloatingChecklist proposed,
                               const std::optional<QString> &actionName)
{
    panel.applyRecord(std::move(proposed), actionName);
}

void commitChecklistPanelEditing(FloatingChecklistView &panel)
{
    panel.commitAllEditing();
}

std::optional<QUuid> appendChecklistPanelItem(FloatingChecklistView &panel)
{
    return panel.appendItem();
}

void beginEditingChecklistPanelItem(FloatingChecklistView &panel, const QUuid &itemID)
{
    panel.beginEditingItem(itemID, std::nullopt);
}

void toggleChecklistPanelItem(FloatingChecklistView &panel, const QUuid &itemID)
{
    panel.toggleItem(itemID);
}

void toggleChecklistPanelSubtasks(FloatingChecklistView &panel, const QUuid &itemID)
{
    panel.toggleSubtasksCollapsed(itemID);
}

// m_hosting is a QPointer, so this also turns null when the hosting is destroyed before the panel.
// Callers have to test the result each time.
MirvoTextView *FloatingChecklistView::owner() const
{
    return m_hosting ? &m_hosting->host().textView() : nullptr;
}

FloatingObjectHost *FloatingChecklistView::objectHost() const
{
    return m_hosting ? &m_hosting->host() : nullptr;
}

// Works without hosting too: owner() is then null, and the panel still needs a clock for its
// stamps.
Scheduler &FloatingChecklistView::scheduler() const
{
    return textViewSchedulerOrMain(owner());
}

// The measurer is not owned and must outlive its use here; null returns to the standard one. The
// measure cache was built on the previous measurer, so it has to go before the height is fitted
// again.
void FloatingChecklistView::setTextMeasurer(const TextMeasurer *measurer)
{
    m_measurer = measurer;
    m_measureCache.reset();
    invalidateLayoutCache();
    fitHeightToContent();
    syncItemTextViews();
}

const TextMeasurer &FloatingChecklistView::textMeasurer() const
{
    if (!m_measureCache)
        m_measureCache = std::make_unique<CachingTextMeasurer>(
            m_measurer ? *m_measurer : TextMeasurer::standard());
    return *m_measureCache;
}

// The pointer leads into m_record.items and holds only until the record is next replaced. Copy the
// item, or look it up again, after anything that stores.
const InlineChecklistItem *FloatingChecklistView::item(const QUuid &itemID) const
{
    for (const InlineChecklistItem &candidate : m_record.items)
        if (candidate.id == itemID)
            return &candidate;
    return nullptr;
}

// The change runs on a copy, so m_record still has the old state when applyRecord compares the
// two. An empty result tells the caller to skip the edit.
std::optional<FloatingChecklist>
FloatingChecklistView::withItem(const QUuid &itemID,
                                const std::function<void(InlineChecklistItem &)> &change) const
{
    FloatingChecklist changed = m_record;
    for (InlineChecklistItem &candidate : changed.items) {
        if (candidate.id == itemID) {
            change(candidate);
            return changed;
        }
    }
    return std::nullopt;
}

FloatingChecklist FloatingChecklistView::withItems(QList<InlineChecklistItem> items) const
{
    FloatingChecklist changed = m_record;
    changed.items = std::move(items);
    return changed;
}

void FloatingChecklistView::applyRecord(FloatingChecklist proposed,
                                        const std::optional<QString> &actionName)
{
    // Sanitized before the comparison, so an edit that sanitizing takes back counts as no change
    // and leaves no undo step.
    proposed.items = InlineChecklist::sanitizedItems(std::move(proposed.items));
    if (proposed == m_record)
        return;
    // Stamped only after the comparison, since a fresh time could make an unchanged record look
    // changed.
    proposed.modifiedAt = scheduler().clock().now();
    // Copied now because storeRecord overwrites m_record, and the undo step needs both states.
    const FloatingChecklist old = m_record;
    storeRecord(proposed);
    if (frameDiffersFromRecord()) {
        // The present height is passed on for now; it is fitted again below, once the layout for
        // the new width can be computed.
        placeFrame(m_record.x, m_record.y, m_record.width + badgeColumnWidth(objectBadgeCount()),
                   frame().height());
        invalidateLayoutCache();
        fitHeightToContent();
        updateFloatingLayout();
    }
    update();
    registerUndo(old, m_record, actionName.value_or(QString()));
    if (onChange)
        onChange(m_record);
}

// Does nothing without a text view, its undo history or hosting. registerChange is called during a
// replay as well; only the name is held back then.
void FloatingChecklistView::registerUndo(const FloatingChecklist &before,
                                         const FloatingChecklist &after, const QString &actionName)
{
    MirvoTextView *text = owner();
    NoteUndo *undo = text ? noteUndo(*text) : nullptr;
    if (!undo || !m_hosting)
        return;
    NoteUndoRegistration::registerChange(
        *undo, std::make_unique<ChecklistRecordChange>(*m_hosting, before, after, actionName));
    if (!actionName.isEmpty() && !NoteUndoRegistration::isReplaying(*undo))
        NoteUndoRegistration::setActionName(
            *undo,
            QCoreApplication::translate("FloatingChecklistView", actionName.toUtf8().constData()));
}

void FloatingChecklistView::takeRecord(const FloatingChecklist &record)
{
    if (record != m_record)
        storeRecord(record);
}

// The stored record differs from the last one in modifiedAt alone, for which recordDidChange has
// no branch, so a stamp costs no layout or repaint.
void FloatingChecklistView::touchAndPublish()
{
    FloatingChecklist stamped = m_record;
    stamped.modifiedAt = scheduler().clock().now();
    storeRecord(stamped);
    if (onChange)
        onChange(m_record);
}

// The new record is in place before recordDidChange runs, because that reads m_record as the new
// state and gets only the old one passed in.
void FloatingChecklistView::storeRecord(const FloatingChecklist &record)
{
    const FloatingChecklist old = std::exchange(m_record, record);
    recordDidChange(old);
}

// The branches run from the costliest refresh to the cheapest, and only the first that fits is
// taken: a new title lays out again, a new colour restyles and repaints, a new completion style
// only repaints. Position is handled apart from them, as it matters to the text around the panel.
// A field added to the record needs a place here if it shows.
void FloatingChecklistView::recordDidChange(const FloatingChecklist &old)
{
    const FloatingChecklist &now = m_record;
    if (old == now)
        return;
    const bool itemsChanged = old.items != now.items;
    const bool layoutChanged = itemsChanged || old.width != now.width ||
                               old.manualHeight != now.manualHeight ||
                               old.fontScale != now.fontScale || old.rowDensity != now.rowDensity ||
                               old.title != now.title || old.caption != now.caption;
    const bool colourChanged =
        old.colorTheme != now.colorTheme || old.customColorHex != now.customColorHex;
    if (layoutChanged) {
        // The cached layout has to go first, since the editors are placed and the height is fitted
        // from a layout of the new record.
        invalidateLayoutCache();
        if (itemsChanged)
            pruneItemState();
        syncItemTextViews();
        restyleCaptionEditor();
        fitHeightToContent();
        update();
        updateAccessibilitySummary();
    } else if (colourChanged) {
        syncItemTextViews();
        restyleCaptionEditor();
        update();
        updateAccessibilitySummary();
    } else if (old.showsBackground != now.showsBackground ||
               old.completionWaveEnabled != now.completionWaveEnabled ||
               old.completionStyle != now.completionStyle || old.footnoteID != now.footnoteID) {
        update();
        updateAccessibilitySummary();
    }
    if (old.completionWaveEnabled && !now.completionWaveEnabled)
        stopCompletionWave();
    if (old.x != now.x || old.y != now.y || old.width != now.width ||
        old.showsBackground != now.showsBackground) {
        if (FloatingObjectHost *host = objectHost())
            host->updateFloatingExclusionPaths();
    }
    // Animations start last and get both lists, as they depend on what changed between them.
    if (itemsChanged) {
        updateCompletionWave(old.items, now.items);
        startRingMorphs(old.items, now.items);
    }
}

// Drops state kept for items that have left the record, so the maps do not grow and a draft or
// fill cannot outlive its row.
void FloatingChecklistView::pruneItemState()
{
    QSet<QUuid> ids;
    for (const InlineChecklistItem &candidate : m_record.items)
        ids.insert(candidate.id);
    const auto keep = [&ids](auto &map) {
        map.removeIf([&ids](const auto &entry) { return !ids.contains(entry.key()); });
    };
    keep(m_controlsReveal);
    keep(m_progressAnimatedFraction);
    keep(m_progressFillAnimations);
    keep(m_checkboxPressFlashes);
    keep(m_stepperPressFlashes);
    keep(m_ringMorph);
    keep(m_itemTextDrafts);
    if (m_hoveredItemID && !ids.contains(*m_hoveredItemID))
        setHoveredItemID(std::nullopt);
    // The item is already gone from m_record, so progressPopoverDidClose finds no item and
    // registers no step for it.
    if (m_progressEditorItemID && !ids.contains(*m_progressEditorItemID))
        closeProgressPopover();
}

bool FloatingChecklistView::frameDiffersFromRecord() const
{
    const Rect current = frame();
    const double width = m_record.width + badgeColumnWidth(objectBadgeCount());
    // Half a point of tolerance keeps rounding from moving the frame: 100.4 against a record at
    // 100 stays, 100.6 is placed again. Height is left out because fitHeightToContent follows the
    // content. The width includes the badge column, so a badge gained or lost counts as a
    // difference.
    return std::abs(current.minX() - m_record.x) > 0.5 ||
           std::abs(current.minY() - m_record.y) > 0.5 || std::abs(current.width() - width) > 0.5;
}

void FloatingChecklistView::placeFrame(double x, double y, double width, double height)
{
    setFrame({x, y, width, height});
    // An open caption editor does not follow the frame by itself and has to be placed again.
    if (m_isEditingCaption)
        placeCaptionEditor();
}

void FloatingChecklistView::updateFloatingLayout()
{
    if (FloatingObjectHost *host = objectHost()) {
        host->updateFloatingExclusionPaths();
        host->updateFloatingContentHeight();
    }
}

void FloatingChecklistView::select()
{
    if (m_hosting)
        m_hosting->select(m_record.id);
}

void FloatingChecklistView::clearSelection()
{
    if (m_hosting)
        m_hosting->select(std::nullopt);
}

void FloatingChecklistView::selectionDidChange()
{
    FloatingObjectView::selectionDidChange();
    updateAccessibilitySummary();
}

ChecklistRowTextView *FloatingChecklistView::itemTextView(const QUuid &itemID)
{
    return m_itemTextViews.value(itemID);
}

// Open edits are committed first, while the panel is still fully working and can store and report
// them. m_removed is set last, so the steps before it run on a panel not yet marked as removed.
void FloatingChecklistView::aboutToBeRemoved()
{
    commitAllEditing();
    // The popover closes without its step: the checklist it edited is gone.
    m_progressSessions.clear();
    m_progressEditorItemID.reset();
    closeProgressPopover();
    closeColorSession();
    stopAnimations();
    m_draftLayoutUpdate.cancel();
    popGestureCursor();
    if (isDragging())
        FloatingDragAutoScroll::shared().stop();
    m_removed = true;
}
