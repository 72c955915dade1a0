/*
 * Connects tables to the note's object host. install fills the slot's adapter and hooks, which
 * bring the table views in line with the slot's records. Changes go the other way through a view's
 * onChange, which stores the changed record in the slot. Deleting asks first, then removes the
 * footnote and the record in one undo group. The functions at the end forward to a hosting, or
 * find it through the host and do nothing when there is none.
 */
#include "objects/tables/TableHosting.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/footnotes/FloatingFootnotes.h"
#include "editor/textview/reach/TextViewDocument.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotImpl.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/KindHostings.h"
#include "objects/hosting/kinds/KindInstall.h"
#include "objects/hosting/slots/FloatingEditSweep.h"
#include "objects/tables/TableHostingReach.h"
#include "objects/tables/view/FloatingTableView.h"

#include <QtCore/QPointer>
#include <QtGui/QTextDocument>
#include <algorithm>
#include <cmath>

// The slot's member functions for tables are generated here, from the definitions in
// FloatingKindSlotImpl.h, for other sources to link against.
template class FloatingKindSlot<FloatingTable, FloatingTableView>;

namespace {

// Compares place and width only: placeView gives its target the view's current height, so the
// height could not differ. A difference equal to the tolerance still counts as the same frame.
bool tableFrameDiffers(const Rect &a, const Rect &b)
{
    constexpr double tolerance = FloatingTableView::frameTolerance;
    return std::abs(a.minX() - b.minX()) > tolerance || std::abs(a.minY() - b.minY()) > tolerance ||
           std::abs(a.width() - b.width()) > tolerance;
}

} // namespace

TableHosting &TableHosting::install(FloatingObjectHost &host)
{
    auto [installed, hosting, adapter] = KindInstall<TableHosting>::start(host);
    // While the user handles a table its view keeps record and frame alike; the next
    // reconcile after that brings both in line.
    adapter.updateView = [](FloatingTableView &view, const FloatingTable &table) {
        if (!view.holdsRecordAndFrame() && !(view.record() == table))
            view.setRecord(table);
    };
    adapter.holdsFrame = [](FloatingTableView &view, const FloatingTable &) {
        return view.holdsRecordAndFrame();
    };
    adapter.applyFrame = [hosting](FloatingTableView &view, const FloatingTable &table) {
        hosting->placeView(view, table);
    };
    // Tables leave the content height to the others: only the wrap follows them.
    adapter.finish = [&host] {
        host.updateFloatingExclusionPaths();
    };
    installed.setAdapter(std::move(adapter));
    installed.willRemoveRecords = [&host](const QList<FloatingTable> &removed) {
        FloatingFootnotes &footnotes = host.footnotes();
        for (const FloatingTable &table : removed) {
            if (table.footnoteID) {
                footnotes.dismissBalloonIfShowing(*table.footnoteID);
                footnotes.removeFootnote(*table.footnoteID);
            }
        }
    };
    // A note that closes, hides or is read stores what its tables' editors hold, closing them
    // only when it ends editing.
    installed.sweepEdits = [&installed](const FloatingKindSlotBase::EditSweep &sweep) {
        for (FloatingObjectView *view : installed.liveViews()) {
            auto *table = static_cast<FloatingTableView *>(view);
            if (sweep.ending)
                table->endEditsInProgress();
            else
                table->storeEditsInProgress();
        }
    };
    // An export picture shows no selected cells; the table's own change handling runs both ways.
    installed.enterExportLook = [](FloatingObjectView &view) -> std::function<void()> {
        auto &table = static_cast<FloatingTableView &>(view);
        // Clears the selection and returns the function that puts it back. That function holds the
        // view weakly, since the view may be deleted before the selection is restored.
        const TableSelection saved = table.selection();
        table.setSelection(TableSelection());
        return [table = QPointer<FloatingTableView>(&table), saved] {
            if (table)
                table->setSelection(saved);
        };
    };
    installed.dropRenderCaches = [](FloatingObjectView &view) {
        auto &table = static_cast<FloatingTableView &>(view);
        table.invalidateLayoutCache();
        table.dropDisplayCaches();
    };
    // Text or objects changing under a toolbar change what it covers.
    QObject::connect(&noteDocument(host.textView()), &QTextDocument::contentsChanged, hosting,
                     &TableHosting::updateToolbarsOverContent);
    // Both connections end with the hosting, their receiver, so no signal can reach a deleted one.
    QObject::connect(&host, &FloatingObjectHost::floatingExclusionPathsUpdated, hosting,
                     &TableHosting::updateToolbarsOverContent);
    // Answers false when the hosting is gone, no table is selected or its record is missing. A
    // declined question still answers true, because deleteTable reports that the table was found.
    host.setDeleteSelectedRule(FloatingKind::table, [weak = QPointer(hosting)] {
        const auto selected = weak ? weak->m_slot.selectedID() : std::nullopt;
        return selected && weak->deleteTable(*selected);
    });
    return *hosting;
}

TableHosting *TableHosting::of(const FloatingObjectHost &host)
{
    return KindHostings::on<TableHosting>(host, FloatingKind::table);
}

TableHosting::TableHosting(FloatingObjectHost &host, Slot &slot) : KindSlotHosting(host, slot)
{
    viewFactory = [](const FloatingTable &table, TableHosting &hosting) -> FloatingTableView * {
        return new FloatingTableView(table, &hosting);
    };
}

void TableHosting::reload(const QList<FloatingTable> &tables)
{
    m_slot.reload(tables);
}

void TableHosting::floatingTableDidChange(const FloatingTable &table)
{
    m_slot.storeFromView(table);
}

bool TableHosting::hasUncommittedEdits() const
{
    const QList<FloatingObjectView *> views = m_slot.liveViews();
    return std::any_of(views.cbegin(), views.cend(), [](FloatingObjectView *view) {
        return static_cast<FloatingTableView *>(view)->hasUncommittedEdits();
    });
}

void TableHosting::commitAllEditing()
{
    // A commit reaches the note, whose reload may replace views: they are held weakly.
    QList<QPointer<FloatingTableView>> views;
    for (FloatingObjectView *view : m_slot.liveViews())
        views.append(static_cast<FloatingTableView *>(view));
    for (const QPointer<FloatingTableView> &view : views)
        if (view)
            view->endEditsInProgress();
}

// A negative width or height counts as 0: a size of -5 by 20 is placed as 0 by 20. The band is
// read afresh on each call, so the result follows the text view's present state.
Point TableHosting::clampedOrigin(Point proposed, Size size) const
{
    return FloatingObjectsShared::clampedOrigin(
        proposed, {0, 0, std::max(size.width, 0.0), std::max(size.height, 0.0)},
        FloatingObjectsShared::contentBand(m_host.textView()));
}

FloatingTableView *TableHosting::makeView(const FloatingTable &table)
{
    FloatingTableView *view = viewFactory ? viewFactory(table, *this) : nullptr;
    if (!view)
        return nullptr;
    view->onChange = [weak = QPointer(this)](const FloatingTable &changed) {
        if (weak)
            weak->floatingTableDidChange(changed);
    };
    // The height depends on the layout and the layout on the width, so the view first gets its
    // width with a provisional height and is then fitted. Only the fitted frame is clamped:
    // clamping with initialHeight could leave a taller table hanging below the band.
    view->setFrame({table.x, table.y, FloatingTable::heldWidth(table.width),
                    FloatingTableView::initialHeight});
    view->fitHeightToLayout();
    const Rect made = view->frame();
    view->setFrame({clampedOrigin(made.origin, made.size), made.size});
    view->positionToolbar();
    return view;
}

void TableHosting::placeView(FloatingTableView &view, const FloatingTable &table)
{
    const double width = FloatingTable::heldWidth(table.width);
    const Rect current = view.frame();
    const Rect target{clampedOrigin({table.x, table.y}, {width, current.height()}),
                      Size{width, current.height()}};
    // With an unchanged frame the move and the repaint are skipped, but the height is still fitted
    // below, since new text can change it at the same width.
    if (tableFrameDiffers(current, target)) {
        view.setFrame(target);
        view.update();
    }
    view.fitHeightToLayout();
    view.positionToolbar();
}

void TableHosting::updateToolbarsOverContent()
{
    for (FloatingObjectView *view : m_slot.liveViews())
        static_cast<FloatingTableView *>(view)->updateToolbarOverContent();
}

// Returns whether the id named a table when called, not whether the table was deleted: declining
// the question also gives true. An unknown id gives false without asking.
bool TableHosting::deleteTable(const QUuid &id)
{
    const FloatingTable *found = m_slot.record(id);
    if (!found || !m_host.confirmDeletion({m_slot.traits().deletionStatus(*found)}))
        return found != nullptr;
    // The question may have run its own event loop, in which the table may have gone.
    if (!m_slot.record(id))
        return true;
    // Without an undo manager the deletion still goes ahead, only ungrouped. A return added
    // between here and endGroup would leave the group open.
    NoteUndo *undo = m_host.undoManager();
    if (undo)
        NoteUndoRegistration::beginGroup(*undo);
    // Goes before the list is read: this call applies a changed list itself, and the list of kept
    // tables must start from the result.
    removeFootnoteFromFloatingTable(id);
    QList<FloatingTable> kept = m_slot.records();
    kept.removeIf([&](const FloatingTable &t) { return t.id == id; });
    // The selection must not go on naming a table that is about to leave the list.
    if (m_slot.selectedID() == id)
        m_slot.setSelectedID(std::nullopt);
    apply(kept, QStringLiteral("Delete Table"));
    if (undo)
        NoteUndoRegistration::endGroup(*undo);
    return true;
}

void insertFootnoteForFloatingTable(TableHosting &hosting, const QUuid &id)
{
    hosting.insertFootnoteForFloatingTable(id);
}

void removeFootnoteFromFloatingTable(TableHosting &hosting, const QUuid &id)
{
    hosting.removeFootnoteFromFloatingTable(id);
}

bool deleteTable(TableHosting &hosting, const QUuid &id)
{
    return hosting.deleteTable(id);
}

void refreshFloatingObjectAppearance(const FloatingObjectHost &host)
{
    if (TableHosting *hosting = TableHosting::of(host))
        hosting->refreshFloatingObjectAppearance();
}

void commitTableEditing(const FloatingObjectHost &host)
{
    // Commits only when some table has unstored edits. Then the open editors of all tables are
    // closed, including those with nothing new; otherwise they stay open.
    if (TableHosting *hosting = TableHosting::of(host); hosting && hosting->hasUncommittedEdits())
        hosting->commitAllEditing();
}
