#pragma once

#include <QtCore/QObject>

class QWindow;

// Keeps the program's ordinary windows (normal windows and dialogs, not tool panels or popups)
// out of the taskbar while asked to, with the window manager's _NET_WM_STATE_SKIP_TASKBAR
// over xcb. A window is told as soon as it is mapped, and again after each re-map, since the
// state is the window manager's to forget on unmap. Elsewhere it is unavailable and does
// nothing.
class TaskbarPresence final : public QObject
{
    Q_OBJECT

public:
    explicit TaskbarPresence(QObject *parent = nullptr);
    ~TaskbarPresence() override;

    // An X11 window manager that honours the hint.
    static bool isAvailable();
    // Whether the window manager currently keeps the window out of the taskbar.
    static bool skipsTaskbar(const QWindow &window);

    void setHidden(bool hidden);
    bool isHidden() const { return m_hidden; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool isOrdinary(const QWindow &window);
    void apply(QWindow &window);

    bool m_hidden = false;
};
