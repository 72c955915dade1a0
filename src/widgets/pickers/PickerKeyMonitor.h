#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>

class QWidget;

// Lets Up, Down, Return and keypad Enter steer a picker's list while the typing focus stays in
// its search field: an application event filter that takes those key presses while the
// host's window has the keyboard (the active window, or the open popup), whatever modifiers are
// held. Other keys, and all keys while another window has the keyboard, pass on untouched. The
// filter goes when the monitor does.
class PickerKeyMonitor : public QObject
{
    Q_OBJECT

public:
    struct Handlers
    {
        std::function<void()> onUp;
        std::function<void()> onDown;
        std::function<void()> onReturn;
    };

    PickerKeyMonitor(QWidget *host, Handlers handlers);
    ~PickerKeyMonitor() override;

    // The latest closures, so they always act on the current picker.
    void setHandlers(Handlers handlers) { m_handlers = std::move(handlers); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_host;
    Handlers m_handlers;
};
