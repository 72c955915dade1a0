#pragma once

#include <QtCore/QEvent>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <functional>

class QKeyEvent;
class QWidget;

// Application-local event monitors: a handler sees the events of the kinds it asked for before
// any window or widget does, and consumes one by returning true; otherwise the event goes on
// unchanged. Each input event is offered once, at its first delivery, however many receivers
// it then passes through. Handlers are removed by the token `add` gave; removing one from
// inside a handler is safe. Main thread.
class ApplicationEventMonitor final : public QObject
{
    Q_OBJECT

public:
    using Token = quint64;
    // `receiver` is the object the event was first delivered to.
    using Handler = std::function<bool(QEvent &event, QObject *receiver)>;
    using KeyDownHandler = std::function<bool(const QKeyEvent &event, QObject *receiver)>;

    static ApplicationEventMonitor &shared();

    ApplicationEventMonitor();
    ~ApplicationEventMonitor() override;

    Token add(QList<QEvent::Type> types, Handler handler);
    // Key presses, each offered once: at the shortcut override that comes before it when there
    // is one, so that a key the handler consumes never reaches a QAction shortcut or a line
    // edit's own handling; the key press that follows a consumed override is consumed too.
    Token addKeyDown(KeyDownHandler handler);
    void remove(Token token);

    // The top-level widget of an event's receiver; none for a receiver in no widget.
    static QWidget *windowOf(QObject *receiver);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
