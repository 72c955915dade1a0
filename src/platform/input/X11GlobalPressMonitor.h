#pragma once

#include "platform/input/GlobalPressMonitor.h"

#include <QtCore/QAbstractNativeEventFilter>
#include <xcb/xcb.h>

class QSocketNotifier;

// Raw button presses, pointer activity and keys of the whole X display, read over a connection of its own so that Qt's
// event selection on the root window stays as Qt set it. A press is "elsewhere" when the
// window under the pointer is none of this program's. A raw press is read before Qt has seen
// the same press on its own connection, so the verdict waits for a marker message sent through
// the server to one of our windows: it reaches Qt after any press of ours.
class X11GlobalPressMonitor final : public GlobalPressMonitor, private QAbstractNativeEventFilter
{
public:
    // Unavailable without an X display or without XInput 2.2.
    explicit X11GlobalPressMonitor(QObject *parent = nullptr);
    ~X11GlobalPressMonitor() override;

    bool isAvailable() const override { return m_connection != nullptr; }
    void start() override;
    void stop() override;
    bool hasRawKeys() const override { return m_connection != nullptr; }
    void startKeys() override;
    void stopKeys() override;
    bool hasPointerActivity() const override { return m_connection != nullptr; }
    void startPointerActivity() override;
    void stopPointerActivity() override;
    QList<quint32> keycodesFor(quint32 keysym) const override;
    // Every press read while started, wherever it went.
    int pressesRead() const { return m_pressesRead; }

private:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    void select();
    void reportKey(const xcb_ge_generic_event_t &event);
    void judgeAfterQtCatchesUp();
    void readEvents();
    void reportUnlessOwnPress();
    bool pointerIsOverOwnWindow();

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_atom_t m_markerAtom = XCB_ATOM_NONE;
    quint8 m_inputOpcode = 0;
    QSocketNotifier *m_notifier = nullptr;
    int m_users = 0;
    int m_keyUsers = 0;
    int m_activityUsers = 0;
    int m_pressesRead = 0;
};
