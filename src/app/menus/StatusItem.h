#pragma once

#include "model/preferences/PreferenceEnums.h"
#include "model/values/Geometry.h"
#include "platform/time/Clock.h"

#include <QtCore/QObject>
#include <QtGui/QIcon>
#include <memory>
#include <optional>

class MenuBarMenuController;
class QSystemTrayIcon;
class QTimer;
class Scheduler;

// The program's item in the desktop's tray. A click opens the status menu at the pointer; the
// click that closed the menu does not open it again.
class StatusItem : public QObject
{
    Q_OBJECT
public:
    // A click this soon after the menu closed is the click that closed it.
    static constexpr double reopenGuardSeconds = 0.25;
    static constexpr int openRetries = 3;

    StatusItem(MenuBarMenuController &menu, Scheduler &scheduler, QObject *parent = nullptr);
    ~StatusItem() override;

    // Creates the tray item once; later calls do nothing.
    void install();
    // Until the deferred install, what is asked of the item is only remembered: making the tray
    // item asks the session bus for a tray and may block. Opening the menu installs at once.
    void deferInstall() { m_installDeferred = true; }
    void finishDeferredInstall();
    bool isInstalled() const { return m_tray != nullptr; }
    bool isVisible() const;
    // Where the item stands, in the design's space; none while the tray does not say.
    std::optional<Rect> frame() const;

    void applyIcon(MenuBarIcon icon);
    // Hiding keeps the item; it only leaves the tray.
    void setVisible(bool visible);
    // Shows the item and opens its menu, as the onboarding tour and preferences ask.
    void openMenuFromCommand(int attempt = 0);
    void closeMenu();

    // Draws the eye during the tour: the icon's opacity swings between 1.0 and 0.35 every 1.58 s.
    // With reduced motion nothing moves.
    void startPulse();
    void stopPulse();
    bool isPulsing() const { return m_pulseTimer != nullptr; }
    static double pulseOpacity(double secondsSinceStart);

    // A click on the item, as the tray reports it.
    void handleClick();

private:
    void showIcon(const QIcon &icon);
    void drawIcon();
    void pulseTick();

    MenuBarMenuController &m_menu;
    Scheduler &m_scheduler;
    std::unique_ptr<QSystemTrayIcon> m_tray;
    // The icon asked for, drawn once the item exists: the launch paints its notes first.
    MenuBarIcon m_iconChoice = MenuBarIcon::MirvoN;
    QIcon m_icon;
    bool m_installDeferred = false;
    bool m_wantsVisible = false;
    QTimer *m_pulseTimer = nullptr;
    Clock::Instant m_pulseStart;
};
