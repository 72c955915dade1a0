/*
 * Ties a note's divider records to their live views and carries out the edits made to them. An
 * edit copies the slot's records, changes the copy and hands it to apply together with the name of
 * its undo step, so the slot's own list is not altered in place. Views are built by makeView and
 * then kept in step through the callbacks that install puts into the adapter. Frames depend on the
 * record and on the text span, which is read from the text view each time a frame is worked out.
 */
#include "objects/dividers/DividerHosting.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "objects/dividers/FloatingDividerView.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotImpl.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/KindHostings.h"
#include "objects/hosting/kinds/KindInstall.h"
#include "objects/hosting/views/FloatingViewFrames.h"

#include <QtWidgets/QTextEdit>
#include <algorithm>

// Instantiates the slot template for dividers in this unit, where both the template's
// implementation header and the full view type are included.
template class FloatingKindSlot<FloatingDivider, FloatingDividerView>;

// The callbacks capture the hosting by plain pointer, so they may run only while it lives.
DividerHosting &DividerHosting::install(FloatingObjectHost &host)
{
    auto [installed, hosting, adapter] = KindInstall<DividerHosting>::start(host);
    adapter.updateView = [hosting](FloatingDividerView &view, const FloatingDivider &record) {
        view.setRecord(record);
        view.setForegroundHex(hosting->m_host.foregroundHex());
    };
    // A view in mid-drag reports that it holds its frame, because the dragged frame runs ahead of
    // the record until the mouse is released.
    adapter.holdsFrame = [](FloatingDividerView &view, const FloatingDivider &) {
        return view.isDragging();
    };
    adapter.applyFrame = [hosting](FloatingDividerView &view, const FloatingDivider &record) {
        if (FloatingViewFrames::follow(view, hosting->floatingDividerFrame(record)))
            view.update();
    };
    // The adapter is moved away here, so its callbacks must all be set before this line.
    installed.setAdapter(std::move(adapter));
    host.setDeleteSelectedRule(FloatingKind::divider,
                               [hosting] { return hosting->deleteSelected(); });
    return *hosting;
}

// Returns null when the host has no divider hosting among its direct children; deeper descendants
// are not searched.
DividerHosting *DividerHosting::of(const FloatingObjectHost &host)
{
    host.slot(FloatingKind::divider); // installs the kind on first need
    return host.findChild<DividerHosting *>(QString(), Qt::FindDirectChildrenOnly);
}

DividerHosting *DividerHosting::of(const MirvoTextView &textView)
{
    return of(floatingObjectHost(textView));
}

DividerHosting::DividerHosting(FloatingObjectHost &host, Slot &slot)
    : KindSlotHosting(host, slot, &host)
{
    // The rule is drawn in the note's text colour.
    connect(&host, &FloatingObjectHost::foregroundHexChanged, this,
            &DividerHosting::refreshFloatingDividerColors);
}

MirvoTextView &DividerHosting::textView() const
{
    return m_host.textView();
}

// Colour and frame are set before the view is shown, so its first paint already has both.
FloatingDividerView *DividerHosting::makeView(const FloatingDivider &record)
{
    auto *view = new FloatingDividerView(record, this, m_host.objectLayer());
    view->setForegroundHex(m_host.foregroundHex());
    view->setFrame(floatingDividerFrame(record));
    view->show();
    return view;
}

DividerGeometry::Span DividerHosting::textSpan() const
{
    return FloatingObjectsShared::contentBand(textView());
}

Rect DividerHosting::floatingDividerFrame(const FloatingDivider &record) const
{
    return DividerGeometry::frame(record, textSpan());
}

void DividerHosting::selectFloatingDivider(const std::optional<QUuid> &id)
{
    if (!id) {
        // Only the divider's own selection ends: select-all and the multi-selection stay.
        m_slot.setSelectedID(std::nullopt);
        return;
    }
    // Selecting the selected divider again still clears the others and takes the keys.
    m_slot.setSelectedID(std::nullopt);
    // The slot's selection was emptied just before, so choosing the same divider again is still a
    // change from none to this id.
    m_host.select(FloatingKind::divider, id);
    // A divider may have no live view at this moment; the window then takes the focus instead.
    if (FloatingDividerView *view = this->view(*id))
        view->setFocus(Qt::OtherFocusReason);
    else if (QWidget *window = asTextEdit(textView()).window())
        window->setFocus(Qt::OtherFocusReason);
}

// Stores a new position as one undo step. Without an x, as for an auto-resizing divider, the
// record keeps the x it has. An unknown id changes nothing and leaves no step behind.
void DividerHosting::moveFloatingDivider(const QUuid &id, std::optional<double> x, double y)
{
    QList<FloatingDivider> list = m_slot.records();
    const auto found = std::ranges::find(list, id, &FloatingDivider::id);
    if (found == list.end())
        return;
    found->y = y;
    if (x)
        found->x = x;
    apply(list, QStringLiteral("Move Divider"));
}

// Only a divider with a fixed width can be resized; one without widthPoints is left alone. A width
// of 25 is stored as 40, while 120 stays 120. The x is stored as given and is not shifted when the
// width is raised.
void DividerHosting::resizeFloatingDivider(const QUuid &id, std::optional<double> x, double width)
{
    QList<FloatingDivider> list = m_slot.records();
    const auto found = std::ranges::find(list, id, &FloatingDivider::id);
    if (found == list.end() || !found->widthPoints)
        return;
    found->widthPoints = std::max(width, DividerGeometry::minimumWidth);
    if (x)
        found->x = x;
    apply(list, QStringLiteral("Resize Divider"));
}

// A record without widthPoints resizes with the text. Locking stores the width the view has now,
// but at least 40, so the rule keeps its length; unlocking drops the stored width. The x stays as
// it is either way.
void DividerHosting::toggleFloatingDividerAutoResize(const QUuid &id, double currentWidth)
{
    QList<FloatingDivider> list = m_slot.records();
    const auto found = std::ranges::find(list, id, &FloatingDivider::id);
    if (found == list.end())
        return;
    if (!found->widthPoints) {
        found->widthPoints = std::max(currentWidth, DividerGeometry::minimumWidth);
        apply(list, QStringLiteral("Lock Divider Width"));
    } else {
        found->widthPoints.reset();
        apply(list, QStringLiteral("Auto-Resize Divider"));
    }
}

void DividerHosting::deleteFloatingDivider(const QUuid &id)
{
    if (!m_slot.record(id))
        return;
    MirvoTextView &text = textView();
    NoteUndo *history = noteUndo(text);
    // The divider and the reminders that go with it are one step.
    NoteUndoRegistration::beginGroup(*history);
    const QPointer<DividerHosting> self(this);
    const bool confirmed = FloatingSelection::of(text).confirmFloatingObjectDeletionOf(
        m_slot.deletionStatuses(QSet{id}));
    // The question runs its own event loop: the note may have gone meanwhile.
    if (self && confirmed) {
        QList<FloatingDivider> list = m_slot.records();
        list.removeIf([&id](const FloatingDivider &divider) { return divider.id == id; });
        // The selection must not go on naming a record that is about to leave the list, so it is
        // cleared before the shorter list is applied.
        if (m_slot.selectedID() == id)
            m_slot.setSelectedIDQuietly(std::nullopt);
        apply(list, QStringLiteral("Delete Divider"));
    }
    NoteUndoRegistration::endGroup(*history);
}

// True means that a divider was selected and the request was dealt with, even if the user then
// declined the deletion.
bool DividerHosting::deleteSelected()
{
    const std::optional<QUuid> id = m_slot.selectedID();
    if (!id)
        return false;
    deleteFloatingDivider(*id);
    return true;
}

void DividerHosting::refreshFloatingDividerColors()
{
    for (FloatingObjectView *view : m_slot.liveViews()) {
        // The slot is instantiated for FloatingDividerView and makeView builds nothing else, so
        // the cast holds.
        auto *divider = static_cast<FloatingDividerView *>(view);
        divider->setForegroundHex(m_host.foregroundHex());
        divider->update();
    }
}

// Runs during a move, before the record changes. The view's wrap rectangle comes from its live
// frame, so text can follow the drag although nothing has been stored yet.
void DividerHosting::viewMoved()
{
    m_host.refreshWrapAndContentHeight();
}

void DividerHosting::raiseForGesture(FloatingDividerView &view)
{
    FloatingObjectsShared::raiseForGesture(textView(), view);
}
