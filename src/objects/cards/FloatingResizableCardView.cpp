/*
 * Gives a card its handles, resizing, hit testing and keyboard exits. Two spaces meet here: card
 * coordinates, where a scaled card keeps its base size, and widget coordinates, joined by
 * cardTransform. A resize runs through beginCardResize, continueCardResize and endCardResize, and
 * each step is worked out from the start body and mouse position saved by the first. The frame
 * follows the drag at once, but commitCardResize runs only at the end and only if the body
 * changed.
 */
#include "objects/cards/FloatingResizableCardView.h"

#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/EnclosingTextView.h"
#include "editor/textview/reach/TextViewFocus.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewTitle.h"
#include "editor/title/TitleStripForObjects.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/input/FloatingResizeCursorPosition.h"
#include "platform/input/CursorStack.h"
#include "platform/input/KeyCodeMap.h"
#include "platform/input/StoredKeys.h"

#include <QtCore/QSizeF>
#include <QtGui/QCursor>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double margin = FloatingResizableCardView::handleMargin;

Rect insetByMargin(const Rect &frame)
{
    return {frame.minX() + margin, frame.minY() + margin, frame.width() - 2 * margin,
            frame.height() - 2 * margin};
}

} // namespace

FloatingResizableCardView::FloatingResizableCardView(const QUuid &objectID)
    : FloatingObjectView(objectID)
{
    // Handles reach 9 pt from the body's corners, 3 pt past the margin.
    setOutset(handleReach - handleMargin + 1);
}

FloatingResizableCardView::~FloatingResizableCardView()
{
    // Covers a card destroyed in mid-resize, whose cursor would otherwise stay on the stack.
    popResizeCursor();
}

double FloatingResizableCardView::cardScale() const
{
    const double baseWidth = cardBaseSize().width;
    if (!resizesByScale() || !(baseWidth > 0))
        return 1;
    // With a margin of 6, a frame 422 wide and a base of 205 give 410 / 205 = 2. The floor of 0.01
    // keeps the transform invertible and the divisions by the scale finite.
    return std::max((frame().width() - 2 * margin) / baseWidth, 0.01);
}

QTransform FloatingResizableCardView::cardTransform() const
{
    const double scale = cardScale();
    const QPointF origin = frameInWidget().topLeft();
    QTransform transform;
    // Keeps the margin unscaled: at scale 2 and margin 6 the shift is 6 - 12 = -6, and card x 6
    // lands at -6 + 12 = 6 from the frame's edge.
    transform.translate(origin.x() + margin - margin * scale, origin.y() + margin - margin * scale);
    transform.scale(scale, scale);
    return transform;
}

QPointF FloatingResizableCardView::cardPoint(const QPointF &widgetPoint) const
{
    return cardTransform().inverted().map(widgetPoint);
}

QRectF FloatingResizableCardView::handleLayoutRect() const
{
    const Size base = cardBaseSize();
    // A scaled card keeps its base size here, because cardTransform does the scaling; a width-only
    // card has scale 1 and takes its real width.
    if (resizesByScale())
        return {margin, margin, base.width, base.height};
    return {margin, margin, std::max(frame().width() - 2 * margin, 0.0), base.height};
}

QRectF FloatingResizableCardView::cardBodyRect() const
{
    return handleLayoutRect();
}

QRectF FloatingResizableCardView::bodyRect() const
{
    return frameInWidget().adjusted(margin, margin, -margin, -margin);
}

QList<QPointF> FloatingResizableCardView::resizeHandlePoints() const
{
    const QRectF body = handleLayoutRect();
    if (resizesByScale())
        return {body.topLeft(), body.topRight(), body.bottomLeft(), body.bottomRight()};
    return {{body.left(), body.center().y()}, {body.right(), body.center().y()}};
}

std::optional<QPointF> FloatingResizableCardView::resizeHandle(const QPointF &cardPoint) const
{
    if (!showsResizeHandles())
        return std::nullopt;
    // Divided by the scale so that the reach stays the same on screen: 9 pt at scale 3 is 3 card
    // units.
    const double reach = handleReach / cardScale();
    for (const QPointF &handle : resizeHandlePoints()) {
        if (std::abs(cardPoint.x() - handle.x()) <= reach &&
            std::abs(cardPoint.y() - handle.y()) <= reach)
            return handle;
    }
    return std::nullopt;
}

std::optional<Qt::CursorShape>
FloatingResizableCardView::resizeCursor(const QPointF &cardPoint) const
{
    const auto handle = resizeHandle(cardPoint);
    if (!handle)
        return std::nullopt;
    if (!resizesByScale())
        return Qt::SizeHorCursor;
    const QPointF centre = handleLayoutRect().center();
    return FloatingResizeCursor::shape(
        FloatingResizeCursor::fromVector(true, Point::from(*handle), Point::from(centre)));
}

void FloatingResizableCardView::drawResizeHandles(QPainter &painter,
                                                  const QColor &strokeColor) const
{
    const double scale = cardScale();
    // The painter must be in card coordinates, as paintObject sets it up, so sizes are divided by
    // the scale to look alike at each scale.
    const double radius = handleDiameter / scale / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(strokeColor, 1.5 / scale));
    for (const QPointF &handle : resizeHandlePoints())
        painter.drawEllipse(handle, radius, radius);
    painter.restore();
}

bool FloatingResizableCardView::beginCardResize(const QMouseEvent &event)
{
    const QPointF pressed = cardPoint(event.position());
    const auto handle = resizeHandle(pressed);
    if (!handle || !parentWidget())
        return false;
    m_resizeCorner = handle;
    m_resizeStartBody = insetByMargin(frame());
    // Taken in the parent's coordinates, because the widget itself moves and grows during the
    // drag.
    m_resizeStartMouse = mapToParent(event.position());
    setResizing(true);
    if (MirvoTextView *text = hostTextView()) {
        // Comes before the strip is raised; the other way round the card would cover it.
        raise();
        // The note's title strip stays above every object.
        TitleStripForObjects &titleStrip = titleStripForObjects(*text);
        titleStrip.raiseEmbeddedTitleViews();
        titleStrip.layoutEmbeddedTitle(visibleTop(*text));
    }
    // The flag pairs this push with one pop, whichever path ends the resize.
    if (const auto cursor = resizeCursor(pressed); cursor && !m_pushedResizeCursor) {
        CursorStack::push(QCursor(*cursor));
        m_pushedResizeCursor = true;
    }
    return true;
}

bool FloatingResizableCardView::continueCardResize(const QMouseEvent &event)
{
    if (!isResizing() || !m_resizeCorner || !parentWidget())
        return false;
    const QPointF mouse = mapToParent(event.position());
    const double dx = mouse.x() - m_resizeStartMouse.x();
    const double dy = mouse.y() - m_resizeStartMouse.y();
    const Rect &start = m_resizeStartBody;
    const QRectF layout = handleLayoutRect();
    // Exact comparison works because the layout's left and top edges stay at the margin. A
    // width-only handle sits at mid-height, so top is false for it.
    const bool left = m_resizeCorner->x() == layout.left();
    const bool top = m_resizeCorner->y() == layout.top();
    const double fixedX = left ? start.maxX() : start.minX();
    const double fixedY = top ? start.maxY() : start.minY();

    // The body may overhang the text column by 9 pt on the side it grows to.
    double widest = widestBody;
    std::optional<double> topLimit;
    MirvoTextView *text = hostTextView();
    if (text) {
        const double inset = textContainerInset(*text).width();
        const double layoutWidth = std::max(floatingLayoutWidth(*text), 0.0);
        // With an inset of 20, a column of 600 and a fixed left edge at 100, the body may grow to
        // 20 + 600 + 9 - 100 = 529.
        widest = left ? fixedX - inset + 9 : inset + layoutWidth + 9 - fixedX;
        topLimit = FloatingObjectsShared::floatingContentTopInset(*text, -7, 0) - 8;
    }
    const double signedDx = left ? -dx : dx;
    const double signedDy = top ? -dy : dy;
    double width = 0;
    double height = start.height();
    if (resizesByScale()) {
        const Size base = cardBaseSize();
        // For a base of 200 by 100 the aspect is 0.5: a drag of 50 right and 25 down adds (50 +
        // 12.5) / 1.25 = 50 to the width, while 50 right alone adds 40.
        const double aspect = base.height / base.width;
        const auto [lowestScale, highestScale] = cardScaleRange();
        // Only the drag's part along the card's diagonal counts.
        const double proposed =
            start.width() + (signedDx + aspect * signedDy) / (aspect * aspect + 1);
        double upper = std::min(widest, base.width * highestScale);
        // A top corner is also held by the room above: fixedY - topLimit is the greatest height,
        // and dividing by the aspect turns it into a width.
        if (top && topLimit)
            upper = std::min(upper, (fixedY - *topLimit) / aspect);
        upper = std::max(upper, 1.0);
        // Keeps lower within upper, as std::clamp requires. Short room wins over the scale range:
        // 205 at 0.75 asks for 153.75, but an upper of 120 gives 120.
        const double lower = std::min(upper, base.width * lowestScale);
        width = std::clamp(proposed, lower, upper);
        height = base.height * width / base.width;
    } else {
        const double upper = std::max(std::min(widest, widestBody), 1.0);
        const double lower = std::min(upper, narrowestWidthOnlyBody);
        width = std::clamp(start.width() + signedDx, lower, upper);
    }
    const double x = left ? fixedX - width : fixedX;
    const double y = top && resizesByScale() ? fixedY - height : start.minY();
    // Puts the margin back around the body, and comes before the wrap is refreshed so that the
    // text flows around the new frame.
    setFrame({x - margin, y - margin, width + 2 * margin, height + 2 * margin});
    update();
    if (text)
        floatingObjectHost(*text).refreshWrapAndContentHeight();
    return true;
}

bool FloatingResizableCardView::endCardResize()
{
    if (!isResizing())
        return false;
    // Cleared before the commit, so commitCardResize already sees the resize as over.
    setResizing(false);
    m_resizeCorner.reset();
    popResizeCursor();
    if (insetByMargin(frame()) != m_resizeStartBody)
        commitCardResize();
    return true;
}

void FloatingResizableCardView::popResizeCursor()
{
    // The flag is cleared as it is read, so a second call cannot pop a cursor pushed by someone
    // else.
    if (std::exchange(m_pushedResizeCursor, false))
        CursorStack::pop();
}

void FloatingResizableCardView::aboutToBeRemoved()
{
    // A resize under way is dropped: the frame it reached never reaches the record.
    setResizing(false);
    m_resizeCorner.reset();
    popResizeCursor();
    FloatingObjectView::aboutToBeRemoved();
}

QWidget *FloatingResizableCardView::hitTest(const QPointF &point)
{
    const QPointF inCard = cardPoint(point);
    // Handles come first because they reach past the body; elsewhere in the margin the answer is
    // nullptr.
    if (const auto cursor = resizeCursor(inCard)) {
        setCursor(*cursor);
        return this;
    }
    if (!bodyRect().contains(point))
        return nullptr;
    setCursor(cardCursor(inCard));
    return this;
}

Qt::CursorShape FloatingResizableCardView::cardCursor(const QPointF &) const
{
    return Qt::ArrowCursor;
}

void FloatingResizableCardView::paintObject(QPainter &painter)
{
    painter.save();
    // true combines with the painter's present transform instead of replacing it.
    painter.setTransform(cardTransform(), true);
    paintCard(painter);
    painter.restore();
}

void FloatingResizableCardView::paintCard(QPainter &) {}

// Shift alone is no chord, so Shift+Tab still moves the focus back.
bool FloatingResizableCardView::holdsChord(const QKeyEvent &event)
{
    constexpr quint64 chordBits =
        KeyCodeMap::commandBit | KeyCodeMap::optionBit | KeyCodeMap::controlBit;
    return KeyCodeMap::fromQtModifiers(event.modifiers()) & chordBits;
}

void FloatingResizableCardView::keyPressEvent(QKeyEvent *event)
{
    const bool chord = holdsChord(*event);
    const int key = event->key();
    if (!chord && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
        // Used up even where there is nowhere to go.
        moveKeyboardFocus(key == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        event->accept();
        return;
    }
    const auto stored = KeyCodeMap::fromQt(event->keyCombination());
    MirvoTextView *text = hostTextView();
    // Without a text view to return to, Escape goes on to QWidget like other keys.
    if (!chord && stored && stored->keyCode == StoredKeys::escape && text) {
        deselectAllFloatingObjects(*text);
        focusTextView(*text, Qt::OtherFocusReason);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool FloatingResizableCardView::event(QEvent *event)
{
    // Tab is the card's own: QWidget would hand it to the text view, which keeps it for typing.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return FloatingObjectView::event(event);
}

void FloatingResizableCardView::moveKeyboardFocus(bool forward)
{
    // The next widget of the window that takes focus by Tab, as the window's own key view loop
    // would pick it.
    for (QWidget *candidate = forward ? nextInFocusChain() : previousInFocusChain();
         candidate && candidate != this;
         candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain()) {
        // TabFocus is one bit of the policy, so it is masked, not compared: StrongFocus passes
        // too. If no widget fits, the loop comes back to this card and the focus stays.
        if (candidate->window() == window() && candidate->isVisible() && candidate->isEnabled() &&
            (candidate->focusPolicy() & Qt::TabFocus)) {
            candidate->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

MirvoTextView *FloatingResizableCardView::hostTextView() const
{
    return enclosingTextView(*this);
}
