/*
 * Turns mouse input on a video or audio object into clicks, moves, corner resizes, drags out of
 * the note and a context menu. A press only records where it landed; the first move with the left
 * button held decides between resize and move, and the release either ends that gesture or counts
 * as a click. The hosting changes the records and frames, so a gesture does nothing once the
 * hosting is gone.
 */
#include "objects/media/PlainVideoView.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QMenu>

namespace {

// A corner matches when the point lies within `handle` of both of its edges, inside or outside the
// body. With a handle of 10 and a body from (0, 0) to (200, 100), (195, 92) is `se` and (195, 50)
// is none. On a body so small that corners overlap, the first test that passes wins, so `nw` comes
// first.
std::optional<Corner> videoCornerAt(const QRectF &body, const QPointF &point, double handle)
{
    const bool left = std::abs(point.x() - body.left()) <= handle;
    const bool right = std::abs(point.x() - body.right()) <= handle;
    const bool top = std::abs(point.y() - body.top()) <= handle;
    const bool bottom = std::abs(point.y() - body.bottom()) <= handle;
    if (top && left)
        return Corner::nw;
    if (top && right)
        return Corner::ne;
    if (bottom && left)
        return Corner::sw;
    if (bottom && right)
        return Corner::se;
    return std::nullopt;
}

} // namespace

void PlainVideoView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QRectF body = bodyRect();
    // The frame at the press stays the base of the whole resize, so live steps do not build on
    // each other's results.
    setDragStartFrame(frame());
    m_press = Press{event->position() - frameInWidget().topLeft(), mapToParent(event->position()),
                    body.width(), videoCornerAt(body, event->position(), resizeHandle),
                    event->modifiers().testFlag(Qt::ControlModifier)};
}

void PlainVideoView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_press || !(event->buttons() & Qt::LeftButton) || !m_hosting)
        return;
    // The view itself moves or grows during a gesture, so distances are measured in the parent's
    // coordinates, which stay still under it.
    const QPointF inParent = mapToParent(event->position());
    if (m_press->corner) {
        if (!isResizing()) {
            setResizing(true);
            m_hosting->beginGesture(*this);
        }
        // A west corner widens the body when the pointer goes left, hence the sign change: a press
        // at width 300 followed by a move 40 to the left proposes 340 from `nw` and 260 from `ne`.
        const double dx = inParent.x() - m_press->inParent.x();
        m_hosting->resizeLive(*this, *m_press->corner,
                              m_press->bodyWidth + (isWestCorner(*m_press->corner) ? -dx : dx),
                              dragStartFrame());
        return;
    }
    if (!isDragging()) {
        setDragging(true);
        m_hosting->beginGesture(*this);
    }
    // Leaving the note's window sideways takes the file out of the note instead.
    if (const QWidget *note = window(); event->globalPosition().x() < note->geometry().left() ||
                                        event->globalPosition().x() > note->geometry().right()) {
        // Cleared before the drag starts, so move and release events that arrive during or after
        // it find no press and start nothing.
        m_press.reset();
        setDragging(false);
        // The drag runs its own event loop, in which this view and its hosting may go.
        const QPointer self(this);
        const QPointer hosting = m_hosting;
        hosting->dragOutOfNote(*this);
        if (self && hosting)
            hosting->endGesture(*this);
        return;
    }
    m_hosting->moveLive(*this, Point::from(inParent - m_press->offset));
}

void PlainVideoView::mouseReleaseEvent(QMouseEvent *)
{
    // The press and the gesture flags are read before they are reset, and reset before the hosting
    // is called. The release after a double click finds no press, so it does not select a second
    // time.
    const auto press = std::exchange(m_press, std::nullopt);
    const bool gesture = isDragging() || isResizing();
    setDragging(false);
    setResizing(false);
    if (!m_hosting || !press)
        return;
    if (gesture)
        m_hosting->endGesture(*this);
    else
        m_hosting->selectFromView(*this, press->extendsSelection);
}

void PlainVideoView::mouseDoubleClickEvent(QMouseEvent *)
{
    withHosting([](VideoHosting &h, PlainVideoView &v) { h.openInDefaultApp(v); });
}

// The titles show the record as it is when the menu is built, while the operations run on whatever
// the view holds when an action is triggered. The caller owns the menu.
std::unique_ptr<QMenu> PlainVideoView::makeContextMenu()
{
    auto menu = std::make_unique<QMenu>();
    // Each action checks that the object and its hosting are still there.
    const auto add = [&](const QString &title, auto operation) {
        menu->addAction(title, [guard = QPointer(this), operation] {
            if (guard)
                guard->withHosting(operation);
        });
    };
    add(tr("Open"), [](VideoHosting &h, PlainVideoView &v) { h.openInDefaultApp(v); });
    add(tr("Show in File Manager"),
        [](VideoHosting &h, PlainVideoView &v) { h.revealInFileManager(v); });
    add(tr("Copy"), [](VideoHosting &h, PlainVideoView &v) { h.copy(v.videoID()); });
    menu->addSeparator();
    add(record().caption ? tr("Edit Caption") : tr("Add Caption"),
        [](VideoHosting &, PlainVideoView &v) { v.beginCaptionEditing(); });
    if (record().footnoteID)
        add(tr("Remove Footnote"),
            [](VideoHosting &h, PlainVideoView &v) { h.removeFootnote(v.videoID()); });
    else
        add(tr("Add Footnote"),
            [](VideoHosting &h, PlainVideoView &v) { h.insertFootnote(v.videoID()); });
    add(record().isOutlined ? tr("Remove Outline") : tr("Outline"),
        [](VideoHosting &h, PlainVideoView &v) { h.toggleOutline(v); });
    menu->addSeparator();
    add(isAudioOnly() ? tr("Delete Audio") : tr("Delete Video"),
        [](VideoHosting &h, PlainVideoView &v) { h.deleteVideo(v.videoID()); });
    return menu;
}

void PlainVideoView::contextMenuEvent(QContextMenuEvent *event)
{
    withHosting([](VideoHosting &h, PlainVideoView &v) { h.select(v.videoID()); });
    // Shown without an event loop of its own, so the object may go while it is open.
    QMenu *menu = makeContextMenu().release();
    // The menu was released from its owner and has no parent, so closing it is what frees it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
