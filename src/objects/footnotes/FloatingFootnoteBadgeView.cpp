/*
 * Implements small round buttons that open something belonging to an object. The base class
 * handles press, release, cursor and accessibility, and the two badges add their texts and
 * painting. A left press sets the pressed look; the release clears it and runs onClick if the
 * pointer is still near. Assistive technology reaches the same onClick without the pressed state.
 */
#include "objects/footnotes/FloatingFootnoteBadgeView.h"

#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QAccessible>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QApplication>

namespace {

// Margin kept free around the circle, which the footnote badge fills with a pale ring.
constexpr double halo = 1.5;
// How far outside the widget a release still counts as a click.
constexpr double releaseSlop = 4;

// Assistive technology sees a badge as a button whose press runs its action.
class BadgeAccessible final : public QAccessibleWidget
{
public:
    explicit BadgeAccessible(FloatingBadgeView *badge)
        : QAccessibleWidget(badge, QAccessible::Button)
    {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            static_cast<FloatingBadgeView *>(widget())->accessibilityPerformPress();
    }
};

// Qt offers the factory objects of other classes too; null leaves those to the other factories.
QAccessibleInterface *badgeAccessible(const QString &, QObject *object)
{
    auto *badge = dynamic_cast<FloatingBadgeView *>(object);
    return badge ? new BadgeAccessible(badge) : nullptr;
}

const QColor &infoMarkColor()
{
    static const QColor color = QColor::fromRgbF(0.1f, 0.1f, 0.14f, 0.85f);
    return color;
}

} // namespace

FloatingBadgeView::FloatingBadgeView(const QString &name, const QString &help, QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(name);
    setAccessibleDescription(help);
    setToolTip(help);
    // The static initialiser runs once, so the factory is installed with the first badge and not
    // again for later ones.
    static const bool accessible = [] {
        QAccessible::installFactory(badgeAccessible);
        return true;
    }();
    Q_UNUSED(accessible);
}

// A widget of 19 by 19 leaves a square of 16 by 16.
QRectF FloatingBadgeView::square() const
{
    return QRectF(rect()).adjusted(halo, halo, -halo, -halo);
}

// For a widget 20 wide, x from -4 to 24 is inside.
bool FloatingBadgeView::holds(const QPointF &point) const
{
    return QRectF(rect())
        .adjusted(-releaseSlop, -releaseSlop, releaseSlop, releaseSlop)
        .contains(point);
}

std::optional<Qt::CursorShape> FloatingBadgeView::cursorAt(const QPointF &point) const
{
    return holds(point) ? std::optional(Qt::PointingHandCursor) : std::nullopt;
}

bool FloatingBadgeView::accessibilityPerformPress()
{
    if (!onClick)
        return false;
    onClick();
    return true;
}

void FloatingBadgeView::mousePressEvent(QMouseEvent *event)
{
    // Accepted even when the press is then ignored, so it does not travel on to the parent widget.
    event->accept();
    const auto focusClick = FloatingObjectsProcessState::firstMouseEventNumber();
    // The press that brought the note forward is not a click. It leaves m_pressed false, so its
    // release does nothing either.
    if (event->button() != Qt::LeftButton || (focusClick && *focusClick == event->timestamp()))
        return;
    if (!std::exchange(m_pressed, true))
        update();
}

void FloatingBadgeView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (!std::exchange(m_pressed, false))
        return;
    update();
    // The callback comes last, after the pressed state is cleared, and no member is used after it.
    if (holds(event->position()) && onClick)
        onClick();
}

FloatingFootnoteBadgeView::FloatingFootnoteBadgeView(QWidget *parent)
    : FloatingBadgeView(tr("Footnote"), tr("Opens this object's footnote"), parent),
      accent(QApplication::palette().color(QPalette::WindowText))
{}

void FloatingFootnoteBadgeView::drawBadgeCircle(QPainter &painter, const QColor &accent,
                                                bool pressed, const QRectF &square)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgbF(1, 1, 1, 0.85f));
    // Growing the square by the halo again brings the ring out to the edge of the widget.
    painter.drawEllipse(square.adjusted(-halo, -halo, halo, halo));
    QColor fill = accent;
    fill.setAlphaF(0.10f);
    QColor stroke = accent;
    stroke.setAlphaF(0.55f);
    painter.setBrush(fill);
    // The stroke grows with the badge but stays at least 1 wide: 1.12 for a square of 16, and 1
    // instead of 0.7 for a square of 10.
    painter.setPen(QPen(stroke, std::max(1.0, 0.07 * square.width())));
    painter.drawEllipse(square);
    painter.setPen(infoMarkColor());
    painter.setFont(Fonts::system(std::max(8.0, 0.7 * square.width()), QFont::Bold));
    painter.drawText(square, Qt::AlignCenter, QStringLiteral("i"));
    // The white veil goes on after the mark, so a press lightens the whole circle.
    if (pressed) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgbF(1, 1, 1, 0.42f));
        painter.drawEllipse(square);
    }
    painter.restore();
}

void FloatingFootnoteBadgeView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawBadgeCircle(painter, accent, pressed(), square());
}

FloatingReminderBadgeView::FloatingReminderBadgeView(QWidget *parent)
    : FloatingBadgeView(tr("Reminder"), tr("Opens this object's reminder settings"), parent)
{}

void FloatingReminderBadgeView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    FloatingObjectDrawing::drawReminderBadge(painter, square(), pressed());
}
