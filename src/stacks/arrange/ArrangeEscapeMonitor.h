#pragma once

#include <QtCore/QObject>
#include <functional>
#include <optional>

class QEvent;

// Watches the whole program, ahead of every window, for what ends the undo of an arrangement:
// key presses (and the shortcut check Qt sends before each) and left-button presses. The
// handler says whether an event is consumed. A consumed shortcut check also keeps its key
// press from the focused window, even when the handler retired the monitor meanwhile.
class ArrangeEscapeMonitor final : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<bool(const QEvent &event)>;

    ArrangeEscapeMonitor(Handler handler, QObject *parent);
    ~ArrangeEscapeMonitor() override;

    // No event reaches the handler any more; the monitor goes once no key press is held back.
    void retire();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool filter(QEvent &event);
    void leaveWhenRetired();

    Handler m_handler;
    bool m_retired = false;
    bool m_handling = false;
    // The key whose press follows a consumed shortcut check.
    std::optional<int> m_heldKey;
};
