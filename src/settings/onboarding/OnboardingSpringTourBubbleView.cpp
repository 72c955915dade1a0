/*
 * Paints one round Spring bubble and, when it has been given an action, lets it work as a button.
 * The style fixes colours and glyph, while the hovered, pressed and expanded flags vary the look,
 * each change asking for a repaint. Whether an action is set decides the rest: without one the
 * view shows no hover, passes mouse presses on and describes itself as a plain bubble. With one, a
 * press darkens nothing yet but the glyph, and the action runs on release.
 */
#include "settings/onboarding/OnboardingSpringTourBubbleView.h"

#include "model/values/AssignIfChanged.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace {

// In the view's top-left space.
const QRectF circle(0.5, 14.3, 52.2, 52.2);
// The circle grown by half a point on each side (0.5 - 0.5 = 0, 52.2 + 1 = 53.2). Its corners
// count as inside, but the parts of the badge above 13.8 or right of 53.2 don't.
const QRectF hitSquare(0, 13.8, 53.2, 53.2);
// Shares the circle's centre, (26.6, 40.4), so a change to one rectangle needs the same shift in
// the other.
const QRectF glyphBox(15.6, 29.4, 22, 22);
const QRectF badge(41.2, 5.8, 20, 20);

struct Colours
{
    QColor fill;
    QColor stroke;
};

Colours paletteColours(OnboardingSpringTourBubbleView::Palette palette)
{
    using Palette = OnboardingSpringTourBubbleView::Palette;
    switch (palette) {
    case Palette::Gold:
        return {QColor::fromRgbF(0.30f, 0.25f, 0.08f, 0.98f),
                QColor::fromRgbF(0.91f, 0.72f, 0.22f)};
    case Palette::Green:
        return {QColor::fromRgbF(0.08f, 0.27f, 0.17f, 0.98f),
                QColor::fromRgbF(0.31f, 0.78f, 0.48f)};
    case Palette::Blue:
        break;
    }
    // Blue leaves the switch to land here, which also gives the function a result for a value
    // outside the enum.
    return {QColor::fromRgbF(0.08f, 0.23f, 0.29f, 0.98f), QColor::fromRgbF(0.30f, 0.77f, 0.88f)};
}

QColor towardWhite(const QColor &colour, double amount)
{
    return QColor::fromRgbF(float(colour.redF() + (1 - colour.redF()) * amount),
                            float(colour.greenF() + (1 - colour.greenF()) * amount),
                            float(colour.blueF() + (1 - colour.blueF()) * amount));
}

} // namespace

OnboardingSpringTourBubbleView::OnboardingSpringTourBubbleView(Style style,
                                                               std::function<void()> action,
                                                               QWidget *parent)
    : QWidget(parent), m_style(style)
{
    setObjectName(QStringLiteral("onboarding-spring-tour-bubble"));
    setFixedSize(side, side);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setAction(std::move(action));
}

void OnboardingSpringTourBubbleView::setAction(std::function<void()> action)
{
    // Stored first, since the hover attribute and the description below both depend on whether
    // there is an action.
    m_action = std::move(action);
    setAttribute(Qt::WA_Hover, hasAction());
    refreshDescription();
}

void OnboardingSpringTourBubbleView::setExpanded(bool expanded)
{
    if (!assignIfChanged(m_isExpanded, expanded))
        return;
    refreshDescription();
    update();
}

QString OnboardingSpringTourBubbleView::glyphName() const
{
    switch (m_style.kind) {
    case Style::Kind::Note:
        return QStringLiteral("note.text");
    case Style::Kind::Stack:
        return QStringLiteral("square.3.layers.3d.top.filled");
    case Style::Kind::Spring:
        break;
    }
    // Only the Spring's own bubble gets here, so the expanded state never changes a note's or
    // stack's glyph.
    return m_isExpanded ? QStringLiteral("chevron.down") : QStringLiteral("chevron.up");
}

// A bubble with an action reads as the Spring's button, one without as a picture.
void OnboardingSpringTourBubbleView::refreshDescription()
{
    const QString label = !hasAction()   ? tr("Bubble")
                          : m_isExpanded ? tr("Collapse Spring")
                                         : tr("Expand Spring");
    setAccessibleName(label);
    setToolTip(hasAction() ? label : QString());
}

void OnboardingSpringTourBubbleView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The Spring's bubble ignores the palette: its grey fill lightens under the pointer, where the
    // others change only their ring.
    const bool spring = m_style.kind == Style::Kind::Spring;
    const Colours colours =
        spring ? Colours{QColor::fromRgbF(m_isHovered ? 0.20f : 0.14f, m_isHovered ? 0.20f : 0.14f,
                                          m_isHovered ? 0.20f : 0.14f, 0.98f),
                         QColor::fromRgbF(0.88f, 0.72f, 0.28f)}
               : paletteColours(m_style.palette);
    // The circle's shadow, drawn once below it; the ring has none.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    // Reaches from 14.8 down to 70 while the circle spans 14.3 to 66.5, so once the fill covers it
    // the shadow shows mainly along the lower edge.
    painter.drawEllipse(circle.translated(0, 2).adjusted(-1.5, -1.5, 1.5, 1.5));
    painter.setBrush(colours.fill);
    painter.drawEllipse(circle);
    QColor ring = colours.stroke;
    ring.setAlphaF(m_isHovered ? 0.98f : 0.8f);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ring, m_isHovered ? 1.6 : 1.2));
    painter.drawEllipse(circle);

    QColor tint =
        spring ? QColor::fromRgbF(0.96f, 0.96f, 0.96f) : towardWhite(colours.stroke, 0.22);
    tint.setAlphaF(m_isPressed ? 0.65f : 1.0f);
    const double scale = m_isPressed ? 0.9 : 1.0;
    // Scaled about the centre, so a pressed glyph shrinks in place: at 0.9 it is 19.8 wide and
    // starts 9.9 left of and above the centre.
    const QRectF glyph(glyphBox.center() - QPointF(11 * scale, 11 * scale),
                       QSizeF(22 * scale, 22 * scale));
    SymbolRegistry::draw(painter, glyphName(), glyph, tint);

    // Painted last because the badge overlaps the circle's upper right and must cover the ring
    // there.
    if (spring) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.stroke);
        painter.drawEllipse(badge);
        QFont font = painter.font();
        font.setPixelSize(10);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor::fromRgbF(0.1f, 0.1f, 0.1f));
        painter.drawText(badge, Qt::AlignCenter, QString::number(m_style.count));
    }
}

void OnboardingSpringTourBubbleView::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    if (!hasAction())
        return;
    m_isHovered = true;
    update();
}

void OnboardingSpringTourBubbleView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_isHovered = false;
    m_isPressed = false;
    update();
}

void OnboardingSpringTourBubbleView::mousePressEvent(QMouseEvent *event)
{
    // Ignoring the event hands it to the parent widget; an accepted press instead keeps the mouse
    // with this view until release, even outside it.
    if (!hasAction()) {
        event->ignore();
        return;
    }
    m_isPressed = true;
    update();
}

void OnboardingSpringTourBubbleView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!hasAction()) {
        event->ignore();
        return;
    }
    // The release can therefore come from anywhere, and sliding off the bubble before letting go
    // cancels the click.
    const bool inside = hitSquare.contains(event->position());
    m_isPressed = false;
    update();
    // Runs after the pressed look is cleared, so the action finds the view already back at rest.
    if (inside)
        m_action();
}
