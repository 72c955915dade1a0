/*
 * Draws a small square icon button whose colours follow a hover fade and whose click runs a
 * replaceable action. The fade's amount, from 0 to 1, drives both iconColor and paintEvent, so
 * icon, fill and outline change in step. The look can be replaced at any time; the texts are then
 * passed on to Qt and the button repaints.
 */
#include "library/deleted/DeletedNoteActionButton.h"

#include "model/values/TimingCurves.h"
#include "platform/time/Scheduler.h"
#include "widgets/CardSymbols.h"
#include "widgets/buttons/HoverFade.h"
#include "widgets/painting/ColorMixing.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

constexpr double deletedActionHoverSeconds = 0.12;
constexpr double deletedActionIconPoints = 13;
constexpr double deletedActionCornerRadius = 6;
// This opacity and the outline's are the values at full hover. paintEvent multiplies them by the
// fade's amount, so halfway through the fill has 0.07 and the outline 0.14.
constexpr double deletedActionFillOpacity = 0.14;
constexpr double deletedActionOutlineOpacity = 0.28;
constexpr double deletedActionOutlineWidth = 0.75;

} // namespace

DeletedNoteActionButton::DeletedNoteActionButton(Look look, std::function<void()> action,
                                                 QWidget *parent)
    : QAbstractButton(parent), m_action(std::move(action)),
      m_hover(new HoverFade(*this, Scheduler::main(), deletedActionHoverSeconds, easeOutCurve()))
{
    setFixedSize(side, side);
    // A click leaves the keyboard focus where it was, and Tab passes the button by.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setLook(std::move(look));
    connect(this, &QAbstractButton::clicked, this, [this] {
        // Copied: the action may rebuild the card that owns this button.
        if (const auto action = m_action)
            action();
    });
}

DeletedNoteActionButton::~DeletedNoteActionButton() = default;

void DeletedNoteActionButton::setLook(Look look)
{
    m_look = std::move(look);
    setToolTip(m_look.label);
    setAccessibleName(m_look.label);
    // Setting the tool tip and the accessible name does not redraw the icon, so the new symbol and
    // colours need their own repaint.
    update();
}

bool DeletedNoteActionButton::isHovered() const
{
    return m_hover->isHovered();
}

double DeletedNoteActionButton::hoverProgress() const
{
    return m_hover->amount();
}

QColor DeletedNoteActionButton::iconColor() const
{
    // An amount of 0 gives the resting colour and 1 the full tint.
    return ColorMixing::mixed(m_look.restingForeground, m_look.tint, m_hover->amount());
}

void DeletedNoteActionButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square(0, 0, side, side);
    const double hover = m_hover->amount();
    // At rest neither fill nor outline is drawn, and the icon stands alone.
    if (hover > 0) {
        // A stroke lies half on each side of its path. Moved in by 0.375, the path runs from 0.375
        // to 27.625 and the outline ends exactly at the edges, 0 and 28, instead of being cut off.
        const double inset = deletedActionOutlineWidth / 2;
        QPainterPath shape;
        shape.addRoundedRect(square.adjusted(inset, inset, -inset, -inset),
                             deletedActionCornerRadius, deletedActionCornerRadius);
        painter.fillPath(shape,
                         ColorMixing::withOpacity(m_look.tint, deletedActionFillOpacity * hover));
        QPen outline(ColorMixing::withOpacity(m_look.tint, deletedActionOutlineOpacity * hover),
                     deletedActionOutlineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        outline.setMiterLimit(10);
        painter.strokePath(shape, outline);
    }
    // Drawn last so that the icon lies on top of the tinted fill.
    CardSymbols::draw(painter, m_look.symbolName, square.center(), deletedActionIconPoints,
                      iconColor());
}
