/*
 * Keeps the selection of several floating objects in one text view and drags them as one. A left
 * press on the viewport either toggles the pressed object, with Ctrl held, or records where each
 * member starts. The object host then calls back through the hooks set at installation: each move
 * of the dragged object is carried over to the others, and the end of the drag either commits them
 * in one undo group or hands the start origins back. The leader and the start origins are shared
 * by these steps, so a press has to come before a move or an end.
 */
#include "editor/floating/FloatingSelection.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/floating/FloatingSelectionReach.h"
#include "editor/footnotes/FloatingFootnotes.h"
#include "editor/host/NoteWindowHost.h"
#include "editor/host/NoteWindowServices.h"
#include "editor/textview/reach/TextViewFloatingSelection.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewText.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "model/values/text/TextRange.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectView.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/input/FloatingHitRouter.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QTextEdit>

FloatingSelection &FloatingSelection::install(MirvoTextView &textView)
{
    // The text edit becomes the QObject parent and so owns the selection; the hooks below hold
    // only a bare pointer to it.
    auto *selection = new FloatingSelection(textView);
    FloatingObjectHost &host = floatingObjectHost(textView);
    host.continueMultiDrag = [selection](const QUuid &id) {
        selection->continueMultiDrag(id);
    };
    host.endMultiDrag = [selection](const QUuid &id) {
        return selection->endMultiDrag(id);
    };
    host.cancelMultiDrag = [selection](const QUuid &id) {
        return selection->cancelMultiDrag(id);
    };
    // This hook clears the other notes' selections; the members and the select-all flag of this
    // note stay as they are.
    host.onSingleSelection = [selection] {
        selection->clearFloatingSelectionInOtherNotes();
    };
    // Installed after the hit router, so it sees a press first.
    asTextEdit(textView).viewport()->installEventFilter(selection);
    return *selection;
}

FloatingSelection &FloatingSelection::of(const MirvoTextView &view)
{
    return floatingSelection(view);
}

QSet<QUuid> floatingMultiSelectedIDs(const MirvoTextView &view)
{
    return FloatingSelection::of(view).floatingMultiSelectedIDs();
}

bool isFloatingSelectAllActive(const MirvoTextView &view)
{
    return FloatingSelection::of(view).isFloatingSelectAllActive();
}

void deselectAllFloatingObjects(const MirvoTextView &view)
{
    FloatingSelection::of(view).deselectAllFloatingObjects();
}

void extendFloatingMultiSelection(const MirvoTextView &view, const QUuid &id)
{
    FloatingSelection::of(view).extendFloatingMultiSelection(id);
}

FloatingSelection::FloatingSelection(MirvoTextView &textView)
    : QObject(&asTextEdit(textView)), m_textView(textView)
{}

bool FloatingSelection::joinsMultiSelection(FloatingKind kind)
{
    return kind != FloatingKind::checklist && kind != FloatingKind::table;
}

std::optional<FloatingKind> FloatingSelection::kindOf(const FloatingObjectHost &host,
                                                      const QUuid &id)
{
    // An object with a record but no live view yields no kind, so it can be neither toggled nor
    // committed after a drag.
    for (const FloatingKindSlotBase *slot : host.installedSlots()) {
        if (slot->liveView(id))
            return slot->kind();
    }
    return std::nullopt;
}

FloatingObjectView *FloatingSelection::objectViewAt(const QPoint &viewportPoint) const
{
    const auto *router = asTextEdit(m_textView).viewport()->findChild<FloatingHitRouter *>();
    // The widget hit may lie deep inside an object's view, so the walk climbs through its parents
    // to the first object view. Without a router or a hit the loop never starts and the result is
    // null.
    for (QWidget *widget = router ? router->widgetAt(viewportPoint) : nullptr; widget;
         widget = widget->parentWidget()) {
        if (auto *view = qobject_cast<FloatingObjectView *>(widget))
            return view;
    }
    return nullptr;
}

bool FloatingSelection::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QObject::eventFilter(watched, event);
    const auto &press = static_cast<const QMouseEvent &>(*event);
    if (press.button() != Qt::LeftButton)
        return false;
    FloatingObjectView *view = objectViewAt(press.position().toPoint());
    if (!view)
        return false;
    const QUuid id = view->objectID();
    if (press.modifiers().testFlag(Qt::ControlModifier)) {
        const auto kind = kindOf(floatingObjectHost(m_textView), id);
        // A checklist or table lets the press travel on even with Ctrl held, and no multi-drag is
        // prepared for it.
        if (!kind || !joinsMultiSelection(*kind))
            return false;
        extendFloatingMultiSelection(id);
        // Consuming the press keeps it from the receivers behind this filter, so the toggle is its
        // only effect.
        return true;
    }
    // This only prepares a drag: the press goes on to the object's view, and nothing moves until
    // the host reports a move.
    beginMultiDrag(id);
    return false;
}

void FloatingSelection::beginMultiDrag(const QUuid &leader)
{
    const QSet<QUuid> members = m_multiSelectedIDs;
    // The last drag's state is dropped before the tests below, so a press outside the members
    // cannot leave an old leader behind.
    m_leader.reset();
    m_startOrigins.clear();
    if (members.size() < 2 || !members.contains(leader))
        return;
    const FloatingObjectHost &host = floatingObjectHost(m_textView);
    for (const QUuid &id : members) {
        // A member without a live view gets no start origin and so takes no part in the drag.
        if (const FloatingObjectView *view = host.liveView(id))
            m_startOrigins.insert(id, view->frame().origin);
    }
    // Set last, and only with a start origin at hand, so a leader can always be measured against
    // its own start.
    if (m_startOrigins.contains(leader))
        m_leader = leader;
}

void FloatingSelection::continueMultiDrag(const QUuid &dragged)
{
    // An empty leader also compares unequal to an id, so this covers the case of no multi-drag as
    // well.
    if (m_leader != dragged)
        return;
    const FloatingObjectHost &host = floatingObjectHost(m_textView);
    const FloatingObjectView *leader = host.liveView(dragged);
    if (!leader)
        return;
    const Point start = m_startOrigins.value(dragged);
    // The offset runs from the start of the drag, not from the last move. A leader going from
    // (100, 50) to (130, 40) gives (30, -10), so a follower that started at (200, 80) is proposed
    // at (230, 70). A follower held back by the band therefore returns to its place when the
    // leader does.
    const Point offset{leader->frame().origin.x - start.x, leader->frame().origin.y - start.y};
    const auto band = FloatingObjectsShared::contentBand(m_textView);
    for (auto it = m_startOrigins.cbegin(); it != m_startOrigins.cend(); ++it) {
        FloatingObjectView *follower = it.key() == dragged ? nullptr : host.liveView(it.key());
        if (!follower)
            continue;
        const Rect frame = follower->frame();
        // Subtracting the view's position in the widget makes the body relative to its view: a
        // body at (112, 58) in a view at (100, 50) becomes (12, 8).
        const QRectF body = follower->bodyRect().translated(-follower->frameInWidget().topLeft());
        const Point proposed{it.value().x + offset.x, it.value().y + offset.y};
        const Point origin = FloatingObjectsShared::clampedOrigin(proposed, Rect::from(body), band);
        // Only the view moves and its size is kept; the record stays unchanged until endMultiDrag.
        follower->setFrame(Rect{origin, frame.size});
        follower->update();
    }
}

bool FloatingSelection::endMultiDrag(const QUuid &dragged)
{
    if (!m_leader || m_leader != dragged)
        return false;
    // The drag state is emptied before any record is placed, so a call back into this class during
    // the commit finds no drag, and a second end for the same object returns false.
    m_leader.reset();
    const QList<QUuid> followers = m_startOrigins.keys();
    m_startOrigins.clear();
    FloatingObjectHost &host = floatingObjectHost(m_textView);
    NoteUndo *history = noteUndo(m_textView);
    NoteUndoRegistration::beginGroup(*history);
    host.beginLayoutBatch();
    // Each kind names its step; the group keeps the name of the last change.
    const QString moveItems = QStringLiteral("Move Items");
    for (const QUuid &id : followers) {
        // The dragged object is passed over, as its own move is not committed here. A follower
        // whose view has gone during the drag yields no kind and is skipped too, which is what
        // lets the view be dereferenced below.
        const auto kind = id == dragged ? std::nullopt : kindOf(host, id);
        if (!kind)
            continue;
        FloatingKindSlotBase &slot = host.slot(*kind);
        // The view's present origin is stored, so a follower held at the band's edge is committed
        // there.
        slot.placeRecord(id, slot.liveView(id)->frame().origin, moveItems);
    }
    host.endLayoutBatch();
    NoteUndoRegistration::endGroup(*history);
    return true;
}

QHash<QUuid, Point> FloatingSelection::cancelMultiDrag(const QUuid &dragged)
{
    if (!m_leader || m_leader != dragged)
        return {};
    m_leader.reset();
    // The origins are handed over and the member emptied in one step. No view is moved back here;
    // that is left to the caller.
    return std::exchange(m_startOrigins, {});
}

void FloatingSelection::selectAllFloatingObjects()
{
    // The members are not filled in here; the flag stands for them until
    // extendFloatingMultiSelection turns it into ids.
    m_selectAllActive = true;
    floatingObjectHost(m_textView).markAllSelected();
}

bool FloatingSelection::floatingSelectionIsActive() const
{
    return m_selectAllActive || !m_multiSelectedIDs.isEmpty() ||
           floatingObjectHost(m_textView).hasSelectedFloatingObject();
}

// Ends the group state only: the host's single selection stays and no view is refreshed, unlike in
// deselectAllFloatingObjects.
void FloatingSelection::endFloatingGroupSelection()
{
    m_selectAllActive = false;
    m_multiSelectedIDs.clear();
}

void FloatingSelection::deselectAllFloatingObjects()
{
    m_multiSelectedIDs.clear();
    m_selectAllActive = false;
    floatingObjectHost(m_textView).deselectAll();
}

void FloatingSelection::endFloatingSelectAllUnlessAllTextSelected()
{
    // Select All holds only while everything stays selected: a caret move ends it, so a later
    // deletion key cannot take every object unasked.
    if (m_selectAllActive && selectedRange(m_textView) != TextRange{0, textLength(m_textView)})
        deselectAllFloatingObjects();
}

// Toggles one object after gathering what was selected before. With A selected alone, toggling B
// gives {A, B}, and toggling A again leaves {B}; with A, B and C under Select All, toggling B
// leaves {A, C}. The kind of `id` is not tested here: eventFilter does that before it calls.
void FloatingSelection::extendFloatingMultiSelection(const QUuid &id)
{
    FloatingObjectHost &host = floatingObjectHost(m_textView);
    // Select All and a single selection become members; checklists and tables never join.
    for (const FloatingKind kind : allFloatingKinds) {
        if (!joinsMultiSelection(kind))
            continue;
        const FloatingKindSlotBase *slot = host.installedSlot(kind);
        if (!slot)
            continue;
        if (m_selectAllActive) {
            for (const FloatingObjectView *view : slot->liveViews())
                m_multiSelectedIDs.insert(view->objectID());
        }
        if (const auto selected = slot->selectedID())
            m_multiSelectedIDs.insert(*selected);
    }
    m_selectAllActive = false;
    // Every installed slot is cleared, so a selected checklist or table loses its selection
    // without becoming a member.
    for (FloatingKindSlotBase *slot : host.installedSlots())
        slot->setSelectedID(std::nullopt);
    // This must follow the gathering above, or an object that was selected alone would be added
    // again instead of removed.
    if (!m_multiSelectedIDs.remove(id))
        m_multiSelectedIDs.insert(id);
    host.refreshSelectedStates();
    clearFloatingSelectionInOtherNotes();
}

void FloatingSelection::clearFloatingSelectionInOtherNotes()
{
    const NoteWindowHost *noteWindow = NoteWindowHost::of(&asTextEdit(m_textView));
    // Without a note window or its services nothing happens.
    if (NoteWindowServices *services = noteWindow ? noteWindow->services() : nullptr)
        services->deselectFloatingObjectsInOtherNotes(&m_textView);
}

// True means the selected object took the request, even when no new footnote could be made; false
// means there was no suitable object.
bool FloatingSelection::insertOrOpenFootnoteForSelection()
{
    FloatingObjectHost &host = floatingObjectHost(m_textView);
    const auto selected = host.selectedObjectWithSlot();
    if (!selected)
        return false;
    const auto &[slot, kind, id] = *selected;
    // An image needs its view as well; the multi-selection is never consulted.
    if (!slot.carriesFootnotes() || !slot.recordIDs().contains(id) ||
        (kind == FloatingKind::image && !slot.liveView(id)))
        return false;
    if (const auto existing = slot.footnoteOf(id)) {
        // The balloon opens once the command that asked has finished.
        host.scheduleFootnoteBalloon(*existing);
        return true;
    }
    NoteUndo *history = noteUndo(m_textView);
    // Making the footnote and tying it to the object share one group, so a single undo takes back
    // both.
    NoteUndoRegistration::beginGroup(*history);
    if (const auto made = host.footnotes().createFootnote()) {
        slot.setFootnote(id, *made, QStringLiteral("Insert Footnote"));
        host.openFootnoteBalloon(*made);
    }
    NoteUndoRegistration::endGroup(*history);
    return true;
}

FloatingObjectView *FloatingSelection::selectedFloatingView() const
{
    // Code blocks come before videos here, unlike the keyboard's order; tables are left out.
    static constexpr FloatingKind selectedViewOrder[] = {
        FloatingKind::image,          FloatingKind::file,        FloatingKind::codeBlock,
        FloatingKind::video,          FloatingKind::textBox,     FloatingKind::checklist,
        FloatingKind::divider,        FloatingKind::shape,       FloatingKind::noteReference,
        FloatingKind::folderShortcut, FloatingKind::linkPreview, FloatingKind::contactCard,
        FloatingKind::clicker,        FloatingKind::progress,    FloatingKind::mindMap,
        FloatingKind::focusTimer,     FloatingKind::countdown,   FloatingKind::shortcut,
    };
    for (const FloatingKind kind : selectedViewOrder) {
        const FloatingKindSlotBase *slot = floatingObjectHost(m_textView).installedSlot(kind);
        if (!slot)
            continue;
        // The first kind with a selected id ends the search, even if that object has no live view;
        // the result is then null.
        if (const auto id = slot->selectedID())
            return slot->liveView(*id);
    }
    return nullptr;
}
