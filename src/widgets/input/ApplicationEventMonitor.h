#pragma once

#include <QtCore/QEvent>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QKeyEvent;
class QWidget;

// Application-local event monitors: a handler sees the events of the kinds it asked for before
// any window or widget does, and consumes one by returning true; otherwise the event goes on
// unchanged. Each input event is offered once, at its first delivery, however many receivers
// it then passes through (its window, the widget, the widget's parents, a graphics proxy's
// widget). Deliveries are told apart by the event's kind, time stamp and contents, so two equal
// events sent one after the other to different widgets of one window need different time
// stamps. Handlers run newest first; they are removed by the token `add` gave, and removing one
// from inside a handler is safe. Main thread.
class ApplicationEventMonitor final : public QObject
{
    Q_OBJECT

public:
    using Token = quint64;
    // `receiver` is the object the event was first delivered to.
    using Handler = std::function<bool(QEvent &event, QObject *receiver)>;
    using KeyDownHandler = std::function<bool(const QKeyEvent &event, QObject *receiver)>;

    // The program's, installed on first use.
    static ApplicationEventMonitor &shared();

    // Filters the application's events for as long as it lives.
    ApplicationEventMonitor();
    ~ApplicationEventMonitor() override;

    Token add(QList<QEvent::Type> types, Handler handler);
    // Key presses, each offered once (auto-repeats too, like a first press; a modifier key
    // alone is no key down): at the shortcut override that comes before it when there is one,
    // so that a key the handler consumes never reaches a QAction shortcut or a line edit's own
    // handling; the key press that follows a consumed override is consumed too. Without an
    // override, at the key press.
    Token addKeyDown(KeyDownHandler handler);
    void remove(Token token);
    qsizetype handlerCount() const { return qsizetype(m_entries.size()); }

    // The top-level widget on screen that an event's receiver lies in: a widget's window, a
    // widget window's widget, and for a widget inside a graphics proxy the window of the view
    // showing it; none for a receiver in no widget.
    static QWidget *windowOf(QObject *receiver);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry
    {
        Token token = 0;
        QList<QEvent::Type> types;
        Handler handler;
        KeyDownHandler keyDown;
        bool removed = false;
    };
    // What tells one input event from another, whatever copy of it is being delivered.
    struct InputSignature
    {
        QEvent::Type type = QEvent::None;
        quint64 timestamp = 0;
        int key = 0;
        int modifiers = 0;
        bool autoRepeat = false;
        int button = 0;
        int buttons = 0;
        QPointF globalPosition;
        QPoint angleDelta;
        QPoint pixelDelta;
        bool operator==(const InputSignature &) const = default;
    };
    struct Delivery
    {
        InputSignature signature;
        QPointer<QWidget> window;
        QList<const QObject *> receivers;
    };
    // One key press, by what its override and its press share.
    struct OfferedKey
    {
        int key = 0;
        int modifiers = 0;
        bool autoRepeat = false;
        quint64 timestamp = 0;
        bool operator==(const OfferedKey &) const = default;
    };
    struct OfferedOverride
    {
        OfferedKey key;
        bool consumed = false;
    };

    static InputSignature signatureOf(const QEvent &event);
    // True when this delivery continues one already offered.
    bool isRepeatDelivery(QObject *receiver, const QEvent &event);
    bool offerKey(QKeyEvent &event, QObject *receiver);
    bool offer(QEvent &event, QObject *receiver);
    void refreshWantedTypes();

    std::vector<std::shared_ptr<Entry>> m_entries;
    QList<QEvent::Type> m_wantedTypes;
    Token m_nextToken = 1;
    QList<Delivery> m_recentDeliveries;
    // The last key offered to the key-down handlers at its override, and at its press.
    std::optional<OfferedOverride> m_offeredOverride;
    std::optional<OfferedKey> m_offeredPress;
};
