/*
 * Paints a card from a stored layout and content, and turns pointer, menu and keyboard input into
 * calls on its delegate. One body rectangle, worked out from the frame and the layout, places all
 * the painted parts. Clicks, drags, resizes and commits reach the delegate through the gestures
 * given to the base class; opening, the context menu and a drag beside the window are handled
 * here.
 */
#include "objects/references/ReferenceCardView.h"

#include "editor/textview/EnclosingTextView.h"
#include "editor/textview/MirvoTextView.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "platform/desktop/Fonts.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <cmath>
#include <utility>

namespace {

constexpr double cardBadgeSide = 18;
constexpr double cardBadgeGap = 8;
// Pointer travel below this is still a click.
constexpr double cardClickSlop = 3;

} // namespace

// The base class is built before m_delegate, so drag, resize and commit have been moved into the
// gestures by the time m_delegate takes the rest: do not call those three through it. click is
// passed without a move because contextMenuEvent calls it too.
ReferenceCardView::ReferenceCardView(const QUuid &id, Opening opening, bool resizable,
                                     Delegate delegate)
    : StandInCardView(id,
                      Gestures::forCard<ReferenceCardView>(delegate.click, std::move(delegate.drag),
                                                           std::move(delegate.resize),
                                                           std::move(delegate.commit)),
                      {.resizable = resizable,
                       .clickSlop = cardClickSlop,
                       .shiftKeepsToAxis = true,
                       .onlyLeftReleaseCommits = true}),
      m_opening(opening), m_resizable(resizable), m_delegate(std::move(delegate))
{}

void ReferenceCardView::setCardLayout(const Layout &layout)
{
    if (layout == m_layout)
        return;
    m_layout = layout;
    update();
}

void ReferenceCardView::setContent(const Content &content)
{
    if (content == m_content)
        return;
    m_content = content;
    update();
    // The label falls back to the title and the value holds the caption, so new content changes
    // what is read out.
    updateAccessibility();
}

Rect ReferenceCardView::bodyInFrame() const
{
    const Size size = frame().size;
    // A 200 by 100 frame with margin 6, strip 30 and a caption gives a body at 6, 6 that is 164
    // wide (200 - 6 - 30) and 68 high (100 - 12 - 20). The right side loses the strip alone, so
    // stripWidth has to include any margin wanted there.
    const double caption = m_layout.captioned ? captionStrip : 0;
    return {m_layout.margin, m_layout.margin,
            std::max(size.width - m_layout.margin - m_layout.stripWidth, 0.0),
            std::max(size.height - 2 * m_layout.margin - caption, 0.0)};
}

QRectF ReferenceCardView::bodyRect() const
{
    return bodyInFrame().toQRectF().translated(frameInWidget().topLeft());
}

void ReferenceCardView::paintObject(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = bodyRect();
    FloatingObjectDrawing::drawPlainCardBody(painter, *this, body, m_content.ownColor,
                                             isSelected());
    const QRectF inner = body.adjusted(8, 6, -8, -6);
    const QColor ink = palette().color(QPalette::Text);
    painter.setPen(ink);
    painter.setFont(Fonts::system(13, QFont::Medium));
    // A body under 16 points wide makes the inner width negative; the text is then elided to 0.
    const int lineWidth = std::max(0, int(inner.width()));
    // Elided to twice the line width because the title wraps, which gives it about two lines.
    painter.drawText(
        inner, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
        painter.fontMetrics().elidedText(m_content.title, Qt::ElideMiddle, lineWidth * 2));
    if (!m_content.subtitle.isEmpty()) {
        QColor secondary = ink;
        secondary.setAlphaF(0.6f);
        painter.setPen(secondary);
        painter.setFont(Fonts::system(11));
        painter.drawText(
            inner, Qt::AlignLeft | Qt::AlignBottom,
            painter.fontMetrics().elidedText(m_content.subtitle, Qt::ElideRight, lineWidth));
    }
    if (m_layout.captioned) {
        // Starts 2 points under the body and is 16 high, leaving 2 points of the strip free below.
        const QRectF caption(body.left(), body.bottom() + 2, body.width(), captionStrip - 4);
        painter.setPen(ink);
        painter.setFont(Fonts::system(12));
        painter.drawText(caption, Qt::AlignHCenter | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(m_content.caption, Qt::ElideRight,
                                                          int(caption.width())));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(floatingObjectAccentColor(*this));
    // Badges start 4 points right of the body and step by 18 + 8 = 26, so two of them reach 48
    // points past it.
    for (int badge = 0; badge < m_layout.badgeCount; ++badge)
        painter.drawEllipse(QRectF(body.right() + 4 + badge * (cardBadgeSide + cardBadgeGap),
                                   body.top() + 4, cardBadgeSide, cardBadgeSide));
    if (isSelected() && m_resizable)
        FloatingObjectDrawing::drawCornerHandles(painter, palette().highlight().color(), body, 8);
}

bool ReferenceCardView::dragLeavesCard(const QMouseEvent &event)
{
    if (!m_delegate.dragOut || !isBesideWindow(event.globalPosition()))
        return false;
    // The card's own drag ends here, back where it began; the hosting drags files instead.
    abandonGesture();
    m_delegate.dragOut(*this);
    return true;
}

bool ReferenceCardView::isBesideWindow(const QPointF &global) const
{
    const QWidget *top = window();
    // A card without a window around it is its own window(), so it has nothing to lie beside.
    if (!top || top == this)
        return false;
    const QRect outer = top->frameGeometry();
    // QRect's right() is the last pixel inside: a window at x 100 and 400 wide has right() 499, so
    // 500 still counts as within and 500.5 as beside.
    return global.x() < outer.left() || global.x() > outer.right() + 1;
}

void ReferenceCardView::gestureClicked()
{
    if (m_opening == Opening::click && m_delegate.open)
        m_delegate.open(*this);
}

void ReferenceCardView::mousePressEvent(QMouseEvent *event)
{
    // A card that opens on a click ignores the click that closed a panel over it.
    if (m_opening == Opening::click) {
        // The grace is measured on the text view's own clock where there is one. A press within it
        // is not passed to the base class, so it starts no gesture.
        const MirvoTextView *text = enclosingTextView(*this);
        const Scheduler &scheduler = text ? text->scheduler() : Scheduler::main();
        if (FloatingObjectsProcessState::isWithinPanelDismissalGrace(scheduler.clock()))
            return;
    }
    StandInCardView::mousePressEvent(event);
}

// Qt's default handler would pass the second press on to mousePressEvent; this one does not.
void ReferenceCardView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_opening == Opening::doubleClick && m_delegate.open)
        m_delegate.open(*this);
}

std::unique_ptr<QMenu> ReferenceCardView::makeContextMenu()
{
    return m_delegate.menu ? m_delegate.menu(*this) : std::make_unique<QMenu>();
}

// The click is reported first, so the menu is made from the state the click leaves behind.
void ReferenceCardView::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_delegate.click)
        m_delegate.click(*this);
    // Shown without an event loop of its own, so the card may go while it is open; its actions
    // check that it is still there.
    QMenu *menu = makeContextMenu().release();
    // The menu outlives this function and release() gave up its ownership, so closing has to
    // delete it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

QString ReferenceCardView::accessibleLabel() const
{
    return m_delegate.accessibleLabel ? m_delegate.accessibleLabel(*this) : m_content.title;
}

QString ReferenceCardView::accessibleValue() const
{
    QStringList parts;
    if (!m_content.caption.isEmpty())
        parts.append(m_content.caption);
    if (isSelected())
        parts.append(tr("Selected"));
    return parts.join(QStringLiteral(", "));
}

QList<FloatingObjectView::AccessibleAction> ReferenceCardView::accessibleActions() const
{
    // The query is const, but the actions work on the card itself.
    auto *self = const_cast<ReferenceCardView *>(this);
    return m_delegate.accessibleActions ? m_delegate.accessibleActions(*self)
                                        : QList<AccessibleAction>();
}

// Opens whichever way m_opening asks for with the pointer; a preview request does nothing.
void ReferenceCardView::activateFromKeyboard(bool preview)
{
    if (!preview && m_delegate.open)
        m_delegate.open(*this);
}
