/*
 * Draws a countdown's title and time left, and redraws them about once a second while the card is
 * visible. Show, hide and parent changes restart the visibility tracker, whose callback cancels
 * the pending tick and arms a new one only if the card can be seen. Each repaint reads the record
 * and the delegate's clock afresh, so a new record needs no new tick. The painted strings are the
 * accessible ones. Gestures and the menu go to the delegate, and callbacks that are not set are
 * skipped.
 */
#include "objects/cards/FloatingCountdownView.h"

#include "model/objects/CountdownFinish.h"
#include "objects/hosting/FloatingObjectVisibility.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QPointer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QMenu>
#include <cmath>

namespace {

// The text counts whole minutes, so a tick each second lets it turn over close to the real minute.
constexpr double tickSeconds = 1;

} // namespace

// The tracker's callback touches m_tick, which is declared after m_visibility, so it must not run
// until construction is over.
FloatingCountdownView::FloatingCountdownView(const FloatingCountdown &countdown, Delegate delegate,
                                             Scheduler &scheduler)
    : ScaledCardView(countdown.id, {{baseBodyWidth, baseBodyHeight}, minimumScale, maximumScale}),
      m_countdown(countdown), m_scheduler(scheduler),
      m_visibility(
          std::make_unique<FloatingObjectVisibility>(*this, [this] { visibilityChanged(); })),
      m_delegate(std::move(delegate))
{
    setCursor(Qt::ArrowCursor);
}

FloatingCountdownView::~FloatingCountdownView()
{
    m_tick.cancel();
}

bool FloatingCountdownView::event(QEvent *event)
{
    // Moving to a window, or out of one, starts the tracker anew.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show ||
        event->type() == QEvent::Hide)
        m_visibility->start();
    return FloatingObjectView::event(event);
}

void FloatingCountdownView::visibilityChanged()
{
    // Dropping the pending tick first keeps a single chain running if the tracker reports visible
    // twice.
    m_tick.cancel();
    if (m_visibility->isVisible())
        armTick();
    update();
}

void FloatingCountdownView::armTick()
{
    m_tick = m_scheduler.schedule(Clock::seconds(tickSeconds), this, [this] {
        update();
        updateAccessibility();
        // Each tick arms the next, so cancelling m_tick ends the chain.
        armTick();
    });
}

void FloatingCountdownView::setCountdown(const FloatingCountdown &countdown)
{
    if (countdown == m_countdown)
        return;
    m_countdown = countdown;
    update();
    updateAccessibility();
}

QString FloatingCountdownView::timeLeftText(double secondsLeft)
{
    if (!std::isfinite(secondsLeft) || secondsLeft <= 0)
        return tr("Finished");
    // Rounds up, so a positive time left never shows 0 minutes: 61 s gives 2 minutes. The cap at
    // 1e12 s keeps the cast to qint64 in range.
    const qint64 minutes = qint64(std::ceil(std::min(secondsLeft, 1e12) / 60));
    // 90,000 s is 1,500 minutes: 1 day and 25 % 24 = 1 hour. Minutes are left out once there are
    // days.
    const qint64 days = minutes / (24 * 60);
    const qint64 hours = minutes / 60 % 24;
    if (days > 0)
        return tr("%n day(s)", nullptr, int(std::min<qint64>(days, 1'000'000'000))) +
               QLatin1Char(' ') + tr("%n hour(s)", nullptr, int(hours));
    if (hours > 0)
        return tr("%n hour(s)", nullptr, int(hours)) + QLatin1Char(' ') +
               tr("%n minute(s)", nullptr, int(minutes % 60));
    return tr("%n minute(s)", nullptr, int(minutes));
}

QString FloatingCountdownView::accessibleLabel() const
{
    const QString title = m_countdown.title.value_or(QString());
    return title.isEmpty() ? tr("Countdown") : tr("Countdown %1").arg(title);
}

QString FloatingCountdownView::accessibleValue() const
{
    // An empty value also leaves the card's bottom line blank, since paintCard draws this string.
    const auto finish = CountdownFinish::of(m_countdown);
    if (!finish || !m_delegate.now)
        return {};
    return timeLeftText(finish->target.secondsSinceReference() -
                        m_delegate.now().secondsSinceReference());
}

QList<FloatingObjectView::AccessibleAction> FloatingCountdownView::accessibleActions() const
{
    // The action can be run after the card is gone, hence the QPointer; the cast is there because
    // the delegate takes a mutable card.
    QPointer<FloatingCountdownView> self(const_cast<FloatingCountdownView *>(this));
    return {{tr("Delete Countdown"), [self] {
                 if (self && self->m_delegate.remove)
                     self->m_delegate.remove(*self);
             }}};
}

void FloatingCountdownView::paintCard(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = cardBodyRect();
    QPainterPath card;
    card.addRoundedRect(body, 14, 14);
    painter.fillPath(card, palette().base());
    painter.setPen(QPen(isSelected() ? palette().highlight().color() : palette().mid().color(),
                        isSelected() ? 2 : 1));
    painter.drawPath(card);
    painter.setPen(palette().text().color());
    // A body of 205 by 102 leaves 181 by 82, shared by the title at the top and the time at the
    // bottom.
    const QRectF inner = body.adjusted(12, 10, -12, -10);
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, accessibleLabel());
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignBottom, accessibleValue());
    if (isSelected())
        drawResizeHandles(painter, palette().highlight().color());
}

void FloatingCountdownView::gestureSelect()
{
    if (m_delegate.select)
        m_delegate.select(*this);
}

void FloatingCountdownView::gestureMove(QPointF proposedOrigin)
{
    if (m_delegate.move)
        m_delegate.move(*this, proposedOrigin);
}

void FloatingCountdownView::gestureCommitMove()
{
    if (m_delegate.commitMove)
        m_delegate.commitMove(*this);
}

void FloatingCountdownView::gestureCommitResize(double scale)
{
    if (m_delegate.commitResize)
        m_delegate.commitResize(*this, scale);
}

void FloatingCountdownView::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_delegate.select)
        m_delegate.select(*this);
    QMenu menu;
    QAction *remove = menu.addAction(tr("Delete Countdown"));
    QPointer<FloatingCountdownView> self(this);
    // A dismissed menu returns null, which never equals remove.
    const QAction *chosen = menu.exec(event->globalPos());
    // The menu ran its own event loop: the card may be gone.
    if (self && chosen == remove && m_delegate.remove)
        m_delegate.remove(*this);
}
