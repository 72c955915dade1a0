/*
 * A round button that shows one status badge and reports the chosen action through actionChosen,
 * leaving the work to whoever listens. Left clicks go through QAbstractButton, with hitButton()
 * limiting them to the circle; right clicks build a menu from the badge's items. Pointer moves
 * drive a fader whose value feeds the label's painting, so hover eases while the pressed look
 * switches at once.
 */
#include "windows/chrome/StatusBadgeButton.h"

#include "model/values/AssignIfChanged.h"
#include "widgets/opacity/OpacityFader.h"
#include "windows/window/reach/NoteWindowTitleBand.h"

#include <QtCore/QPointer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>

namespace {

// The pressed look of a menu-style button.
constexpr double pressedOpacity = 0.65;
constexpr double pressedScale = 0.985;

} // namespace

StatusBadgeButton::StatusBadgeButton(QWidget *parent)
    : QAbstractButton(parent), m_hover(new OpacityFader(0, this))
{
    setAttribute(Qt::WA_NoSystemBackground);
    // Without tracking, moves would arrive only while a button is held and hover would not follow
    // the pointer.
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
    setProperty(noteWindowOwnsRightClickProperty, true);
    setFixedSize(int(StatusBadgeLabel::frameSide), int(StatusBadgeLabel::frameSide));
    connect(m_hover, &OpacityFader::valueChanged, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::pressed, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::released, this, qOverload<>(&QWidget::update));
    // Reads the badge at the time of the click, so setBadge() needs no new connection.
    connect(this, &QAbstractButton::clicked, this, [this] { Q_EMIT actionChosen(m_badge.click); });
}

void StatusBadgeButton::setBadge(const TitleStatusBadge &badge)
{
    if (!assignIfChanged(m_badge, badge))
        return;
    setToolTip(badge.toolTip);
    setAccessibleName(badge.accessibleName);
    // The value comes before the hint with a full stop between them; without a value the hint
    // stands alone.
    setAccessibleDescription(badge.accessibleValue.isEmpty()
                                 ? badge.accessibleHint
                                 : badge.accessibleValue + u". " + badge.accessibleHint);
    update();
}

void StatusBadgeButton::setOpacity(double opacity)
{
    if (assignIfChanged(m_opacity, opacity))
        update();
}

double StatusBadgeButton::hoverProgress() const
{
    return m_hover->value();
}

void StatusBadgeButton::setHovered(bool hovered)
{
    // Only a change starts a fade, so further moves inside the circle don't restart the 150 ms.
    if (assignIfChanged(m_hovered, hovered))
        m_hover->animateTo(hovered ? 1 : 0, 150, QEasingCurve::OutQuad);
}

bool StatusBadgeButton::hitButton(const QPoint &pos) const
{
    // Tests the middle of the pixel. In the 28-point frame pixel (4, 4) becomes (4.5, 4.5), 13.4
    // from the centre and inside the radius of 14, while (3, 3) lies 14.8 away and is outside.
    return StatusBadgeLabel::hitTest(rect(), QPointF(pos) + QPointF(0.5, 0.5));
}

void StatusBadgeButton::mouseMoveEvent(QMouseEvent *event)
{
    setHovered(hitButton(event->position().toPoint()));
    QAbstractButton::mouseMoveEvent(event);
}

void StatusBadgeButton::leaveEvent(QEvent *event)
{
    setHovered(false);
    QAbstractButton::leaveEvent(event);
}

void StatusBadgeButton::contextMenuEvent(QContextMenuEvent *event)
{
    // An ignored event goes on to the parent widget, so a right click outside the circle isn't
    // used up here.
    if (m_badge.menu.isEmpty() || !hitButton(event->pos())) {
        event->ignore();
        return;
    }
    event->accept();
    // popup() returns while the menu is still open, so the menu lives on the heap and deletes
    // itself when it closes.
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const TitleBadgeMenuItem &item : m_badge.menu) {
        // The badge may be rebuilt while the menu is open: the item keeps its own action.
        const QPointer<StatusBadgeButton> self(this);
        menu->addAction(item.title, this, [self, action = item.action] {
            if (self)
                Q_EMIT self->actionChosen(action);
        });
    }
    menu->popup(event->globalPos());
}

void StatusBadgeButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    double opacity = m_opacity;
    const QRectF frame = rect();
    if (isDown()) {
        opacity *= pressedOpacity;
        // Moves the origin to the middle and back around the scaling, so the badge shrinks about
        // its centre and not towards the top left corner.
        painter.translate(frame.center());
        painter.scale(pressedScale, pressedScale);
        painter.translate(-frame.center());
    }
    painter.setOpacity(opacity);
    m_badge.label.paint(painter, frame, m_hover->value());
}
