/*
 * Shows one shared tooltip panel for whichever watched control the pointer is over. Each tracker
 * filters its control's events and hands text and control to the shared controller, which fills
 * the panel, places it and remembers the control as owner. Ownership decides who may hide the
 * panel: if the pointer enters a second control before the first reports its leave, the first
 * one's late hide no longer matches and the panel stays.
 */
#include "library/notecard/LibraryReminderTooltip.h"

#include "model/values/AssignIfChanged.h"
#include "platform/desktop/ScreenSpace.h"
#include "widgets/popovers/ChipTooltipPanel.h"

#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

LibraryReminderTooltipController &LibraryReminderTooltipController::shared()
{
    // Kept for the life of the process, like its panel.
    static auto *controller = new LibraryReminderTooltipController;
    return *controller;
}

// Here y grows upwards. For a view spanning x 100 to 200 with minY 300, an 80 by 20 panel lands at
// x 110 and y 275.
Rect LibraryReminderTooltipController::placed(const Rect &view, Size panel,
                                              const std::optional<Rect> &visibleFrame)
{
    double x = view.midX() - panel.width / 2;
    double y = view.minY() - panel.height - viewGap;
    if (visibleFrame) {
        const Rect &limit = *visibleFrame;
        const double left = limit.minX() + screenMargin;
        // The inner max keeps the upper bound from falling below the left one, so a panel too wide
        // for the screen stays at the left margin and runs over on the right.
        x = std::min(std::max(x, left), std::max(left, limit.maxX() - panel.width - screenMargin));
        // With the screen's bottom at 0, a view at minY 20 and a panel 30 high, y would be -15,
        // below the margin of 4, so the panel goes above the view, capped at the top margin.
        if (y < limit.minY() + screenMargin)
            y = std::min(limit.maxY() - panel.height - screenMargin, view.maxY() + viewGap);
    }
    return {x, y, panel.width, panel.height};
}

void LibraryReminderTooltipController::show(const QString &text, QWidget *view)
{
    if (text.isEmpty() || !view || !view->isVisible())
        return;
    m_owner = view;
    if (!m_panel)
        m_panel = new ChipTooltipPanel;
    // The text goes in before placing, because the frame below is computed from the panel's size.
    m_panel->setWrappingText(text, maxTextWidth);

    const Rect anchor =
        ScreenSpace::fromQt(QRectF(view->mapToGlobal(QPointF(0, 0)), QSizeF(view->size())));
    QScreen *screen = view->screen() ? view->screen() : QGuiApplication::primaryScreen();
    const std::optional<Rect> limit =
        screen ? std::optional(ScreenSpace::visibleFrameOf(*screen)) : std::nullopt;
    const Rect frame = placed(anchor, {double(m_panel->width()), double(m_panel->height())}, limit);
    m_panel->move(ScreenSpace::toQt(frame).topLeft().toPoint());
    m_panel->setWindowOpacity(1);
    m_panel->show();
}

void LibraryReminderTooltipController::hide(const QWidget *view)
{
    if (!m_owner || m_owner != view)
        return;
    m_owner = nullptr;
    if (m_panel)
        m_panel->hide();
}

ChipTooltipPanel *LibraryReminderTooltipController::panel() const
{
    return m_panel;
}

bool LibraryReminderTooltipController::isShown() const
{
    return m_panel && m_panel->isVisible();
}

LibraryReminderTooltipTracker::LibraryReminderTooltipTracker(QWidget &control)
    : QObject(&control), m_control(control)
{
    control.installEventFilter(this);
}

LibraryReminderTooltipTracker::~LibraryReminderTooltipTracker()
{
    pointerLeft();
}

void LibraryReminderTooltipTracker::setText(const QString &text)
{
    // An unchanged text stops here, so repeated renders do not place the panel again.
    if (!assignIfChanged(m_text, text))
        return;
    if (m_pointerInside)
        LibraryReminderTooltipController::shared().show(m_text, &m_control);
}

bool LibraryReminderTooltipTracker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_control)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        m_pointerInside = true;
        LibraryReminderTooltipController::shared().show(m_text, &m_control);
        break;
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::ParentAboutToChange:
        pointerLeft();
        break;
    default:
        break;
    }
    // Returning false lets the event go on to the control.
    return false;
}

void LibraryReminderTooltipTracker::pointerLeft()
{
    if (!m_pointerInside)
        return;
    m_pointerInside = false;
    LibraryReminderTooltipController::shared().hide(&m_control);
}
