/*
 * Carries a drag or resize of a text box from its start to one stored step. beginGesture notes
 * where the box and the objects lying on it start, moveLive and resizeLive set view frames, and
 * endGesture writes the box's record and those of the linked objects. The starting points are
 * shared by these calls and are cleared by resetLinkedMove at both ends, so a gesture must begin
 * before it moves.
 */
#include "objects/text/TextBoxHosting.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/text/FloatingTextBoxView.h"

#include <QtCore/QCoreApplication>

namespace {

// The kinds a linking box carries, in the order their records are committed.
constexpr FloatingKind linkableKinds[] = {
    FloatingKind::image,      FloatingKind::file,        FloatingKind::video,
    FloatingKind::codeBlock,  FloatingKind::linkPreview, FloatingKind::contactCard,
    FloatingKind::clicker,    FloatingKind::progress,    FloatingKind::mindMap,
    FloatingKind::focusTimer, FloatingKind::countdown,   FloatingKind::shortcut,
    FloatingKind::textBox,
};

// Runs once per record type over the same ID list and fills one shared map. IDs of other types
// find no match, and with a duplicate ID the first record counts.
template<class Record>
void readStartPositions(const FloatingObjectHost &host, const QList<QUuid> &ids,
                        QHash<QUuid, Point> &positions)
{
    for (const Record &record : host.recordSlot<Record>().records())
        if (ids.contains(record.id) && !positions.contains(record.id))
            positions.insert(record.id, {record.x, record.y});
}

// Every linked record of the kind at its start position plus the offset, in one apply.
template<class Record>
void moveRecords(FloatingObjectHost &host, const QHash<QUuid, Point> &starts, Point offset,
                 const QString &actionName)
{
    // Positions are the start plus the whole offset, not the current value plus a step: a start of
    // (40, 60) and an offset of (10, -5) give (50, 55). A type without linked records is not
    // applied, so it adds no empty step.
    FloatingRecordSlot<Record> &slot = host.recordSlot<Record>();
    QList<Record> records = slot.records();
    bool found = false;
    QSet<QUuid> moved;
    for (Record &record : records) {
        const auto start = starts.constFind(record.id);
        if (start == starts.cend() || moved.contains(record.id))
            continue;
        moved.insert(record.id);
        record.x = start->x + offset.x;
        record.y = start->y + offset.y;
        found = true;
    }
    if (found)
        slot.apply(records, actionName);
}

// The step is a lambda whose record type cannot be deduced from arguments, so its call operator is
// named explicitly. The fold runs the types from left to right.
template<class... Records> void forEachLinkableRecordType(const auto &step)
{
    (step.template operator()<Records>(), ...);
}

// This list must match linkableKinds. A kind named just there would follow the drag on screen, but
// its records would not be moved at the end.
void forLinkableRecords(const auto &step)
{
    forEachLinkableRecordType<
        FloatingImage, FloatingFileAttachment, FloatingVideo, FloatingCodeBlock,
        FloatingLinkPreview, FloatingContactCard, FloatingClicker, FloatingProgress,
        FloatingMindMap, FloatingFocusTimer, FloatingCountdown, FloatingShortcut, FloatingTextBox>(
        step);
}

} // namespace

// The centre of an object's frame decides. On a box from x 0 to 200, an object from 150 to 240 is
// held (centre 195), while one from 160 to 260 is not (centre 210).
QList<QUuid> TextBoxHosting::containedLinkableObjectIDs(const Rect &rect,
                                                        const QUuid &excluded) const
{
    QList<QUuid> ids;
    for (const FloatingKind kind : linkableKinds) {
        for (const FloatingObjectView *view : m_host.slot(kind).liveViews()) {
            if (kind == FloatingKind::textBox && view->objectID() == excluded)
                continue;
            const Rect frame = view->frame();
            if (TextBoxGeometry::holds(rect, {frame.midX(), frame.midY()}))
                ids.append(view->objectID());
        }
    }
    return ids;
}

void TextBoxHosting::beginGesture(FloatingTextBoxView &view)
{
    // Raising the view may cover the note's title, so the title is raised right after it.
    view.raise();
    raiseTitle();
    // Clears what an unfinished gesture may have left, and comes before the resize check so that a
    // resize starts without linked objects.
    resetLinkedMove();
    if (view.isResizing())
        return;
    const FloatingTextBox *box = m_slot.record(view.boxID());
    if (!box || !box->linksContents)
        return;
    // The box's body is tested, without the badge strip, while the start below is the frame's
    // origin, because moveLive sets frames.
    const QList<QUuid> ids = containedLinkableObjectIDs(bodyFrame(view), view.boxID());
    m_linkedStartBoxOrigin = view.frame().origin;
    for (const QUuid &id : ids) {
        for (const FloatingKind kind : linkableKinds) {
            if (const FloatingObjectView *linked = m_host.slot(kind).liveView(id)) {
                m_linkedStartViewOrigins.insert(id, linked->frame().origin);
                break;
            }
        }
    }
    // Record positions are kept apart from view origins, since a frame's origin need not equal the
    // record's x and y.
    forLinkableRecords([&]<class Record>() {
        readStartPositions<Record>(m_host, ids, m_linkedStartModelPositions);
    });
    m_host.setLinkedDragInFlightIDs(QSet<QUuid>(ids.cbegin(), ids.cend()));
}

void TextBoxHosting::moveLive(FloatingTextBoxView &view, Point proposedOrigin)
{
    const Rect frame = view.frame();
    // The limit is applied to the body within the frame, and the size stays as it was.
    const Point origin = FloatingObjectsShared::clampedOrigin(
        proposedOrigin, view.body(), FloatingObjectsShared::contentBand(m_textView));
    view.setFrame({origin, frame.size});
    // The view has its own update taking a record, which hides the widget's, so the repaint is
    // called by class name.
    view.QWidget::update();
    if (m_linkedStartBoxOrigin) {
        // The offset is measured from the start and after the limit. If the box starts at x 100,
        // is asked to go to 400 and is held at 300, the linked objects move 200 too.
        const Point offset{origin.x - m_linkedStartBoxOrigin->x,
                           origin.y - m_linkedStartBoxOrigin->y};
        for (auto it = m_linkedStartViewOrigins.cbegin(); it != m_linkedStartViewOrigins.cend();
             ++it) {
            if (FloatingObjectView *linked = m_host.liveView(it.key())) {
                linked->setFrame({{it->x + offset.x, it->y + offset.y}, linked->frame().size});
                linked->update();
            }
        }
    }
    if (m_host.continueMultiDrag)
        m_host.continueMultiDrag(view.boxID());
    refreshWrap();
}

void TextBoxHosting::resizeLive(FloatingTextBoxView &view, const Rect &proposedFrame)
{
    view.setFrame(constrainedFrame(proposedFrame, view.badgeStripWidth()));
    view.QWidget::update();
    refreshWrap();
}

void TextBoxHosting::endGesture(FloatingTextBoxView &view, bool resized)
{
    // A resize skips the hook. For a move it runs before the record check, so a multi-drag is
    // ended even if the box was deleted meanwhile.
    const bool movedOthers = !resized && m_host.endMultiDrag && m_host.endMultiDrag(view.boxID());
    const Rect body = bodyFrame(view);
    if (!m_slot.record(view.boxID())) {
        resetLinkedMove();
        return;
    }
    const QString actionName = resized       ? QStringLiteral("Resize Text Box")
                               : movedOthers ? QStringLiteral("Move Items")
                                             : QStringLiteral("Move Text Box");
    const bool linked =
        !resized && !m_linkedStartModelPositions.isEmpty() && m_linkedStartBoxOrigin;
    NoteUndo *undo = m_host.undoManager();
    if (linked && undo)
        NoteUndoRegistration::beginGroup(*undo);
    const auto records = m_slot.changedRecords(view.boxID(), [&](FloatingTextBox &box) {
        box.x = body.minX();
        box.y = body.minY();
        box.width = body.width();
        // The caption band is worked out from the new width, which a resize may have changed.
        box.height = TextBoxGeometry::storedHeight(
            body.height(), TextBoxGeometry::captionBand(box.caption, body.width()));
    });
    // The linked records are written before the view's frame is set from the record again.
    const Point offset = linked ? Point{view.frame().minX() - m_linkedStartBoxOrigin->x,
                                        view.frame().minY() - m_linkedStartBoxOrigin->y}
                                : Point{};
    // The starts are copied and the offset computed before the reset, which empties the members
    // both depend on.
    const QHash<QUuid, Point> starts = m_linkedStartModelPositions;
    resetLinkedMove();
    apply(*records, actionName);
    if (linked) {
        commitLinkedObjectMove(offset, starts);
        if (undo) {
            // Each linked apply brings the name "Move Text Box", so the group is named last. That
            // keeps "Move Items" when other selected objects moved as well.
            NoteUndoRegistration::setActionName(
                *undo,
                QCoreApplication::translate("FloatingObjects", actionName.toUtf8().constData()));
            NoteUndoRegistration::endGroup(*undo);
        }
    }
}

void TextBoxHosting::commitLinkedObjectMove(Point offset, const QHash<QUuid, Point> &starts)
{
    if (starts.isEmpty())
        return;
    forLinkableRecords([&]<class Record>() {
        moveRecords<Record>(m_host, starts, offset, QStringLiteral("Move Text Box"));
    });
}

void TextBoxHosting::resetLinkedMove()
{
    m_linkedStartBoxOrigin.reset();
    m_linkedStartViewOrigins.clear();
    m_linkedStartModelPositions.clear();
    m_host.setLinkedDragInFlightIDs({});
}
