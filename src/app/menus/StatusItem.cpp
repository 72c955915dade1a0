/*
 * Puts the program's icon in the tray and opens the status menu from it. What is asked before the
 * tray item exists is kept in fields, the icon choice and the wanted visibility, and applied once
 * install() has run. Clicks pass through handleClick(), which weighs the menu's open state and
 * last close time, while openMenuFromCommand() shows the item first and posts the popup through
 * the scheduler. The pulse redraws the base icon m_icon at a changing opacity, and stopPulse()
 * puts the base icon back.
 */
#include "app/menus/StatusItem.h"

#include "app/menus/MenuBarMenuController.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/time/Scheduler.h"
#include "widgets/menus/MenuGlyphs.h"

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPalette>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSystemTrayIcon>
#include <chrono>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr double pulsePeriodSeconds = 1.58;
// Integer division makes this 33 ms, close to 30 frames a second.
constexpr auto pulseInterval = std::chrono::milliseconds(1000 / 30);

QIcon withOpacity(const QIcon &icon, double opacity)
{
    QIcon faded;
    for (const int size : {16, 32, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setOpacity(opacity);
        painter.drawPixmap(0, 0, icon.pixmap(size, size));
        // The painter must let go of the pixmap before the icon takes it.
        painter.end();
        faded.addPixmap(pixmap);
    }
    return faded;
}

} // namespace

StatusItem::StatusItem(MenuBarMenuController &menu, Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_menu(menu), m_scheduler(scheduler)
{}

// Defined here, where QSystemTrayIcon is a complete type, because the header only forward-declares
// what m_tray owns.
StatusItem::~StatusItem() = default;

void StatusItem::install()
{
    if (m_tray)
        return;
    m_tray = std::make_unique<QSystemTrayIcon>();
    m_tray->setToolTip(tr("Mirvo: sticky notes"));
    // Our own menu at the pointer for either button, rather than the tray's context menu.
    connect(m_tray.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::Context)
                    handleClick();
            });
    // An icon chosen before the item existed stays, drawn in the palette of now.
    drawIcon();
    showIcon(m_icon);
}

void StatusItem::finishDeferredInstall()
{
    // The flag is cleared before setVisible() runs, since setVisible() only records the wish while
    // it is set. A second call, or one after openMenuFromCommand() has already installed the item,
    // does nothing.
    if (!std::exchange(m_installDeferred, false))
        return;
    install();
    setVisible(m_wantsVisible);
}

bool StatusItem::isVisible() const
{
    return m_tray && m_tray->isVisible();
}

std::optional<Rect> StatusItem::frame() const
{
    const QRect geometry = m_tray ? m_tray->geometry() : QRect();
    if (geometry.isEmpty())
        return std::nullopt;
    return ScreenSpace::fromQt(QRectF(geometry));
}

void StatusItem::applyIcon(MenuBarIcon icon)
{
    m_iconChoice = icon;
    if (!m_tray)
        return;
    drawIcon();
    // A running pulse goes on with the new icon.
    if (!isPulsing())
        showIcon(m_icon);
}

void StatusItem::drawIcon()
{
    m_icon = menuGlyphIcon(trayIconGlyph(m_iconChoice),
                           QGuiApplication::palette().color(QPalette::WindowText));
}

void StatusItem::showIcon(const QIcon &icon)
{
    if (m_tray)
        m_tray->setIcon(icon);
}

void StatusItem::setVisible(bool visible)
{
    m_wantsVisible = visible;
    if (m_installDeferred)
        return;
    if (visible) {
        install();
        m_tray->show();
        return;
    }
    closeMenu();
    if (m_tray)
        m_tray->hide();
}

void StatusItem::handleClick()
{
    if (m_menu.isOpen())
        return;
    if (const auto closedAt = m_menu.lastClosedAt()) {
        // With a guard of 0.25 s, a click 0.10 s after the close is ignored and one at exactly
        // 0.25 s opens the menu. A negative difference does not count as recent.
        const auto sinceClose = m_scheduler.clock().monotonicNow() - *closedAt;
        if (sinceClose >= Clock::Duration::zero() &&
            sinceClose < Clock::seconds(reopenGuardSeconds))
            return;
    }
    m_menu.menu()->popup(QCursor::pos());
}

void StatusItem::openMenuFromCommand(int attempt)
{
    // Ending the deferral first makes setVisible() install the item, so m_tray is not null below.
    m_installDeferred = false;
    setVisible(true);
    if (m_menu.isOpen())
        return;
    const QRect itemGeometry = m_tray->geometry();
    // Some trays place the item a moment after it is shown.
    if (!itemGeometry.isValid() && attempt < openRetries) {
        // Attempts 0, 1 and 2 post another try; attempt 3 goes on with whatever position there is.
        m_scheduler.post(this, [this, attempt] { openMenuFromCommand(attempt + 1); });
        return;
    }
    // Trays that never tell where the item is still get the menu, at the pointer.
    const QPoint at = itemGeometry.isValid() ? itemGeometry.bottomLeft() : QCursor::pos();
    // The menu may have opened between posting and running, so its state is asked again inside.
    m_scheduler.post(this, [this, at] {
        if (!m_menu.isOpen())
            m_menu.menu()->popup(at);
    });
}

void StatusItem::closeMenu()
{
    m_menu.menu()->hide();
}

double StatusItem::pulseOpacity(double secondsSinceStart)
{
    const double phase = std::fmod(secondsSinceStart, pulsePeriodSeconds) / pulsePeriodSeconds;
    // The middle is 0.675 and the swing 0.325: at 0 s the cosine is 1 and the result 1.0, at 0.79
    // s it is -1 and the result 0.35.
    return 0.675 + 0.325 * std::cos(2 * std::numbers::pi * phase);
}

void StatusItem::startPulse()
{
    if (isPulsing() || !m_tray || AccessibilitySettings::reduceMotion())
        return;
    m_pulseStart = m_scheduler.clock().monotonicNow();
    m_pulseTimer = new QTimer(this);
    m_pulseTimer->setInterval(pulseInterval);
    connect(m_pulseTimer, &QTimer::timeout, this, &StatusItem::pulseTick);
    m_pulseTimer->start();
}

void StatusItem::pulseTick()
{
    const double seconds =
        std::chrono::duration<double>(m_scheduler.clock().monotonicNow() - m_pulseStart).count();
    // Opacity follows the elapsed time rather than a count of ticks, so late ticks do not slow the
    // pulse. Fading starts from m_icon each time, so the fades do not add up.
    showIcon(withOpacity(m_icon, pulseOpacity(seconds)));
}

void StatusItem::stopPulse()
{
    // Nulling the pointer makes isPulsing() false; without a running pulse the delete has no
    // effect.
    delete std::exchange(m_pulseTimer, nullptr);
    showIcon(m_icon);
}
