#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <functional>
#include <optional>

class QMouseEvent;
class QWidget;
class QWindow;

// Turns left clicks on a sealed note into its three gestures: a click on the body unlocks, a
// double-click on the title band collapses the note, a single click on a collapsed note's
// band expands it. It watches the window's mouse events without taking them, so the buttons,
// badges and drag surface on the face still get every click of their own.
class LockedUnlockPressTracker : public QObject
{
    Q_OBJECT

public:
    struct Settings
    {
        QSizeF zoneSize;
        // Zones whose presses never count, in the area's coordinates.
        std::optional<QRectF> closeXZone;
        std::optional<QRectF> badgeZone;
        // Presses this close to the top never unlock.
        double titleBandHeight = 0;
        // Where collapse gestures count; 0 turns them off.
        double collapseBandHeight = 0;
        bool isCollapsed = false;
    };

    // A press that moves further than this is no click.
    static constexpr double movementThreshold = 8;

    // `area` is the face whose coordinates the settings use; the tracker follows its window.
    explicit LockedUnlockPressTracker(QWidget *area);
    ~LockedUnlockPressTracker() override;

    void setSettings(const Settings &settings) { m_settings = settings; }
    // Called one event-loop turn after the pressed state changed, never inside the event.
    std::function<void(bool pressed)> onPressChange;
    std::function<void()> onUnlock;
    std::function<void()> onToggleCollapse;

    // Watches the area's window now; called again whenever the area may have moved to
    // another window.
    void followWindow();
    bool isPressed() const { return m_pressed; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Kind { Down, Dragged, Up };
    void handle(Kind kind, const QMouseEvent &event, int clickCount);
    bool handleCollapse(Kind kind, const QMouseEvent &event, int clickCount, const QPointF &p);
    bool isActive(const QPointF &p) const;
    bool isBlocked(const QPointF &p) const;
    bool inBand(const QPointF &p) const;
    static bool movedTooFar(const QPointF &from, const QPointF &to);
    void reportPressed(bool pressed);
    double ignoreWindowMs() const;

    QPointer<QWidget> m_area;
    QPointer<QWindow> m_window;
    Settings m_settings;
    bool m_pressed = false;
    QPointF m_pressStartScreen;
    bool m_collapsePressed = false;
    QPointF m_collapsePressStartScreen;
    // Band presses before this event time belong to the double-click that just toggled.
    quint64 m_ignoreCollapseUntil = 0;
};
