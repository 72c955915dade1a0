/*
 * Turns mouse input into selection, editing, moving and resizing. hitTest() picks the widget that
 * should receive a point and sets the cursor on the way. A press is recorded in m_press with the
 * starting point and frame; moves are measured against that record, and the release closes the
 * gesture or, if nothing moved, settles the click. The gesture cursor is an application-wide
 * override, so each push has to be matched by one pop, also when the box is removed in the middle
 * of a drag.
 */
#include "objects/text/FloatingTextBoxView.h"

#include "objects/color/ObjectColorController.h"
#include "objects/footnotes/FloatingFootnoteBadgeView.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "objects/hosting/input/FloatingDragAutoScroll.h"
#include "objects/hosting/input/FloatingResizeCursorPosition.h"
#include "objects/text/FloatingTextBoxControlsView.h"
#include "objects/text/FloatingTextBoxEditor.h"
#include "objects/text/TextBoxHost.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtCore/QPointer>
#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QLineEdit>

namespace {

bool holds(const std::optional<Rect> &rect, Point point)
{
    return rect && TextBoxGeometry::holds(*rect, point);
}

// The shape follows from the centre of the corner's square and the centre of the body, so it suits
// the box's proportions and not just the corner's name.
Qt::CursorShape resizeCursor(const Rect &body, Corner corner)
{
    const Rect square = TextBoxGeometry::cornerSquare(body, corner);
    return FloatingResizeCursor::shape(FloatingResizeCursor::fromVector(
        true, {square.midX(), square.midY()}, {body.midX(), body.midY()}));
}

} // namespace

// The order of the tests is the stacking order: controls and badges come before resize corners,
// and those before caption, title and text. Null means that the point misses the box, for instance
// in the empty margin around the body.
QWidget *FloatingTextBoxView::hitTest(const QPointF &point)
{
    const Point p = toBox(point);
    setCursor(cursorAt(point).value_or(Qt::ArrowCursor));
    if (m_controls->isVisible() && m_controls->holdsPoint(m_controls->mapFrom(this, point)))
        return m_controls;
    if (holds(footnoteBadgeFrame(), p))
        return m_footnoteBadge;
    if (holds(reminderBadgeFrame(), p))
        return m_reminderBadge;
    if (isSelected() && resizeCorner(p))
        return this;
    if (m_editingCaption && m_captionEditor->geometry().contains(point.toPoint()))
        return m_captionEditor;
    if (TextBoxGeometry::holds(captionRect(), p))
        return this;
    if (!TextBoxGeometry::holds(body(), p))
        return nullptr;
    if (m_editingTitle && m_titleEditor->geometry().contains(point.toPoint()))
        return m_titleEditor;
    // Until editing starts, the box itself takes clicks on the text, so that they can select or
    // drag it. The title strip keeps doing so during editing and remains a handle for moving.
    if (m_record.isBehindText || !m_editingMode || TextBoxGeometry::holds(titleStripRect(), p))
        return this;
    // The viewport is returned because a QTextEdit receives its mouse events there and not on its
    // frame.
    if (m_editor->geometry().contains(point.toPoint()))
        return m_editor->viewport();
    return this;
}

std::optional<Qt::CursorShape> FloatingTextBoxView::cursorAt(const QPointF &point) const
{
    const Point p = toBox(point);
    const Rect b = body();
    if (isSelected())
        if (const auto corner = resizeCorner(p))
            return resizeCursor(b, *corner);
    if (m_record.title && !m_editingTitle) {
        const QFontMetricsF metrics(Fonts::system(15, QFont::DemiBold));
        using namespace TextBoxGeometry;
        // Measures the drawn title so that the text cursor appears over the words only, with 4
        // units to spare on each side; a long title is capped at the body's inner width.
        const double width =
            std::min(std::ceil(metrics.horizontalAdvance(m_record.title->trimmed())),
                     b.width() - 2 * editorMargin);
        const Rect text{b.minX() + editorMargin - 4, b.minY() + editorMargin - 4, width + 8,
                        titleHeight + 8};
        if (holds(text, p))
            return Qt::IBeamCursor;
    }
    if (m_editingMode) {
        if (holds(titleStripRect(), p))
            return Qt::OpenHandCursor;
        return std::nullopt;
    }
    if (holds(b, p))
        return Qt::OpenHandCursor;
    return std::nullopt;
}

void FloatingTextBoxView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        press(*event, 1);
}

void FloatingTextBoxView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        press(*event, 2);
}

void FloatingTextBoxView::press(QMouseEvent &event, int clickCount)
{
    const Point p = toBox(event.position());
    const QPointF inParent = mapToParent(event.position());
    const auto firstMouse = FloatingObjectsProcessState::firstMouseEventNumber();
    // The timestamp identifies the click recorded as the first mouse event. Such a click neither
    // changes the selection nor starts editing on release, though it can still begin a drag.
    const bool focusClick = firstMouse && *firstMouse == event.timestamp();
    if (isSelected()) {
        // Tested before the click count, so a double-click on a corner of a selected box resizes
        // and does not open an editor.
        if (const auto corner = resizeCorner(p)) {
            beginResize(*corner, inParent);
            return;
        }
    }
    if (!m_record.isBehindText && clickCount >= 2) {
        if (clickCount == 2 && !m_editingCaption && TextBoxGeometry::holds(captionRect(), p))
            beginCaptionEditing();
        else if (m_record.title &&
                 (TextBoxGeometry::holds(titleRect(), p) || holds(titleStripRect(), p)))
            beginTitleEditing();
        else
            enterEditingMode();
        return;
    }
    if (m_host)
        m_host->focusNote();
    const bool leads = m_host && m_host->leadsMultiSelection(boxID());
    // Stored before the early returns below, since a drag may follow in each of those cases. When
    // the box leads a multi-selection, the selection is left whole until the release shows whether
    // it was a drag or a click.
    m_press = Press{inParent, frame(), focusClick, leads, std::nullopt};
    if (focusClick || leads)
        return;
    if (isSelected() && !event.modifiers().testFlag(Qt::ControlModifier))
        return;
    if (m_host)
        m_host->selectFromView(*this, event.modifiers().testFlag(Qt::ControlModifier));
}

void FloatingTextBoxView::beginResize(Corner corner, const QPointF &inParent)
{
    m_press = Press{inParent, frame(), false, false, corner};
    setResizing(true);
    pushGestureCursor(resizeCursor(body(), corner));
    if (m_host)
        m_host->beginGesture(*this);
}

void FloatingTextBoxView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_press || !(event->buttons() & Qt::LeftButton))
        return;
    const QPointF q = mapToParent(event->position());
    // Measured from the press in the parent's coordinates, because the box moves under the pointer
    // and its own coordinates shift with it. Applying the total to the starting frame also keeps
    // rounding from building up over many moves.
    Point delta = Point::from(q - m_press->inParent);
    if (isResizing()) {
        if (m_press->corner && m_host)
            m_host->resizeLive(*this,
                               TextBoxGeometry::resizedFrame(m_press->frame, badgeStripWidth(),
                                                             *m_press->corner, delta));
        return;
    }
    if (!isDragging()) {
        // Small jitters stay a click: dragging begins once the threshold is passed, and the host
        // hears beginGesture() once per drag.
        if (!TextBoxGeometry::passesMoveThreshold(delta))
            return;
        setDragging(true);
        pushGestureCursor(Qt::ClosedHandCursor);
        if (m_host)
            m_host->beginGesture(*this);
    }
    if (event->modifiers().testFlag(Qt::ShiftModifier))
        delta = TextBoxGeometry::axisLocked(delta);
    if (m_host)
        m_host->moveLive(*this, {m_press->frame.minX() + delta.x, m_press->frame.minY() + delta.y});
    // The callback shifts the frame by the distance scrolled. It holds a weak pointer because the
    // box may be deleted while scrolling goes on.
    FloatingDragAutoScroll::shared().begin(*this, event->position(),
                                           [weak = QPointer(this)](double scrolled) {
                                               if (!weak)
                                                   return;
                                               Rect moved = weak->frame();
                                               moved.origin.y += scrolled;
                                               weak->setFrame(moved);
                                           });
}

void FloatingTextBoxView::mouseReleaseEvent(QMouseEvent *event)
{
    // Read before the flags are reset below. The cleanup then runs even if there was no press or
    // the host is gone, so cursor and scrolling cannot stay stuck.
    const bool resized = isResizing();
    const bool moved = isDragging() || resized;
    const auto press = std::exchange(m_press, std::nullopt);
    setDragging(false);
    setResizing(false);
    popGestureCursor();
    FloatingDragAutoScroll::shared().stop();
    if (!press || !m_host)
        return;
    if (moved) {
        m_host->endGesture(*this, resized);
        return;
    }
    // A click without movement on the leading box narrows the selection to that box.
    if (press->leadsMultiSelection) {
        m_host->selectFromView(*this, false);
        return;
    }
    // A single click opens an empty box for typing; one that holds text needs a double-click.
    if (!press->focusClick && !m_record.isBehindText && !m_editingMode &&
        m_editor->plainText().isEmpty() &&
        TextBoxGeometry::holds(editorArea(), toBox(event->position())))
        enterEditingMode();
}

void FloatingTextBoxView::pushGestureCursor(Qt::CursorShape shape)
{
    // One flag guards the override stack, so a second push during a gesture adds nothing that a
    // single pop would leave behind.
    if (m_pushedCursor)
        return;
    m_pushedCursor = true;
    QGuiApplication::setOverrideCursor(shape);
}

void FloatingTextBoxView::popGestureCursor()
{
    if (!std::exchange(m_pushedCursor, false))
        return;
    QGuiApplication::restoreOverrideCursor();
}

void FloatingTextBoxView::aboutToBeRemoved()
{
    // Ends the colour session, the cursor override and the scrolling before the base class carries
    // on, as no release event may arrive to do it.
    closeColorSession();
    popGestureCursor();
    if (isDragging() || isResizing())
        FloatingDragAutoScroll::shared().stop();
    FloatingObjectView::aboutToBeRemoved();
}
