#include "widgets/input/ApplicationEventMonitor.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsProxyWidget>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QWidget>
#include <algorithm>

namespace {

// Deliveries kept to recognise their later receivers; more than one, since a handler may run a
// nested event loop before its event goes on to the widget's parents.
constexpr qsizetype eventMonitorRecentDeliveries = 4;

// Keys that only change what the others mean: never a key down of their own.
bool eventMonitorIsModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

// The on-screen window of a widget, through the views of any graphics proxy it is shown in.
QWidget *eventMonitorWindowOfWidget(QWidget *widget)
{
    QWidget *window = widget->window();
    for (int depth = 0; depth < 8; ++depth) {
        const QGraphicsProxyWidget *proxy = window->graphicsProxyWidget();
        const QGraphicsScene *scene = proxy ? proxy->scene() : nullptr;
        if (!scene || scene->views().isEmpty())
            break;
        window = scene->views().constFirst()->window();
    }
    return window;
}

} // namespace

ApplicationEventMonitor &ApplicationEventMonitor::shared()
{
    // Lives as long as the program: monitors are removed by token, never by its end.
    static ApplicationEventMonitor *monitor = new ApplicationEventMonitor;
    return *monitor;
}

ApplicationEventMonitor::ApplicationEventMonitor()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

ApplicationEventMonitor::~ApplicationEventMonitor()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

ApplicationEventMonitor::Token ApplicationEventMonitor::add(QList<QEvent::Type> types,
                                                            Handler handler)
{
    auto entry = std::make_shared<Entry>();
    entry->token = m_nextToken++;
    entry->types = std::move(types);
    entry->handler = std::move(handler);
    m_entries.push_back(entry);
    refreshWantedTypes();
    return entry->token;
}

ApplicationEventMonitor::Token ApplicationEventMonitor::addKeyDown(KeyDownHandler handler)
{
    auto entry = std::make_shared<Entry>();
    entry->token = m_nextToken++;
    entry->keyDown = std::move(handler);
    m_entries.push_back(entry);
    refreshWantedTypes();
    return entry->token;
}

void ApplicationEventMonitor::remove(Token token)
{
    const auto found =
        std::ranges::find(m_entries, token, [](const auto &entry) { return entry->token; });
    if (found == m_entries.end())
        return;
    // A dispatch under way holds its own copy of the list and skips it from now on.
    (*found)->removed = true;
    m_entries.erase(found);
    refreshWantedTypes();
}

void ApplicationEventMonitor::refreshWantedTypes()
{
    m_wantedTypes.clear();
    for (const auto &entry : m_entries) {
        if (entry->keyDown)
            m_wantedTypes << QEvent::ShortcutOverride << QEvent::KeyPress;
        m_wantedTypes << entry->types;
    }
}

QWidget *ApplicationEventMonitor::windowOf(QObject *receiver)
{
    if (!receiver)
        return nullptr;
    if (receiver->isWidgetType())
        return eventMonitorWindowOfWidget(static_cast<QWidget *>(receiver));
    if (!receiver->isWindowType())
        return nullptr;
    const auto *window = static_cast<QWindow *>(receiver);
    const QList<QWidget *> topLevels = QApplication::topLevelWidgets();
    for (QWidget *topLevel : topLevels) {
        if (topLevel->windowHandle() == window)
            return topLevel;
    }
    return nullptr;
}

ApplicationEventMonitor::InputSignature ApplicationEventMonitor::signatureOf(const QEvent &event)
{
    InputSignature signature;
    signature.type = event.type();
    const auto &input = static_cast<const QInputEvent &>(event);
    signature.timestamp = input.timestamp();
    signature.modifiers = int(input.modifiers());
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride: {
        const auto &key = static_cast<const QKeyEvent &>(event);
        signature.key = key.key();
        signature.autoRepeat = key.isAutoRepeat();
        break;
    }
    case QEvent::Wheel: {
        const auto &wheel = static_cast<const QWheelEvent &>(event);
        signature.globalPosition = wheel.globalPosition();
        signature.angleDelta = wheel.angleDelta();
        signature.pixelDelta = wheel.pixelDelta();
        signature.buttons = int(wheel.buttons());
        break;
    }
    default:
        if (event.isSinglePointEvent()) {
            const auto &pointer = static_cast<const QSinglePointEvent &>(event);
            signature.globalPosition = pointer.globalPosition();
            signature.button = int(pointer.button());
            signature.buttons = int(pointer.buttons());
        }
        break;
    }
    return signature;
}

bool ApplicationEventMonitor::isRepeatDelivery(QObject *receiver, const QEvent &event)
{
    const InputSignature signature = signatureOf(event);
    // A window is where an event from the desktop starts; the same object delivered to a
    // receiver it already reached is a new event in a reused place.
    if (!receiver->isWindowType() && receiver->isWidgetType()) {
        QWidget *window = eventMonitorWindowOfWidget(static_cast<QWidget *>(receiver));
        for (Delivery &delivery : m_recentDeliveries) {
            if (delivery.signature != signature || delivery.window != window)
                continue;
            if (delivery.receivers.contains(receiver))
                break;
            delivery.receivers.append(receiver);
            return true;
        }
    }
    m_recentDeliveries.prepend({signature, windowOf(receiver), {receiver}});
    if (m_recentDeliveries.size() > eventMonitorRecentDeliveries)
        m_recentDeliveries.removeLast();
    return false;
}

bool ApplicationEventMonitor::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_wantedTypes.contains(event->type()))
        return false;
    if (event->isInputEvent() && isRepeatDelivery(watched, *event))
        return false;
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)
        return offerKey(static_cast<QKeyEvent &>(*event), watched);
    return offer(*event, watched);
}

bool ApplicationEventMonitor::offerKey(QKeyEvent &event, QObject *receiver)
{
    const OfferedKey key{event.key(), int(event.modifiers()), event.isAutoRepeat(),
                         event.timestamp()};
    bool offerToKeyDown = !eventMonitorIsModifierKey(event.key());
    if (event.type() == QEvent::KeyPress && m_offeredOverride) {
        // The press of a key already offered at its override: swallowed when it was taken.
        const OfferedOverride offered = *std::exchange(m_offeredOverride, std::nullopt);
        if (offered.key == key) {
            if (offered.consumed)
                return true;
            offerToKeyDown = false;
        }
    }
    // A press sent by the program rather than the desktop asks for its override while it is
    // being delivered, after it was offered itself.
    if (event.type() == QEvent::ShortcutOverride && m_offeredPress == key)
        offerToKeyDown = false;

    // Newest first; a copy, since handlers may add or remove monitors.
    const std::vector<std::shared_ptr<Entry>> entries = m_entries;
    bool consumed = false;
    bool consumedByKeyDown = false;
    for (auto it = entries.rbegin(); it != entries.rend() && !consumed; ++it) {
        const Entry &entry = **it;
        if (entry.removed)
            continue;
        if (entry.keyDown) {
            consumed = offerToKeyDown && entry.keyDown(event, receiver);
            consumedByKeyDown = consumed;
        } else if (entry.types.contains(event.type())) {
            consumed = entry.handler(event, receiver);
        }
    }

    if (event.type() == QEvent::KeyPress) {
        m_offeredPress = offerToKeyDown ? std::optional(key) : std::nullopt;
        return consumed;
    }
    if (offerToKeyDown)
        m_offeredOverride = OfferedOverride{key, consumedByKeyDown};
    // Accepted, so that no shortcut takes the key.
    if (consumed)
        event.accept();
    return consumed;
}

bool ApplicationEventMonitor::offer(QEvent &event, QObject *receiver)
{
    const std::vector<std::shared_ptr<Entry>> entries = m_entries;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const Entry &entry = **it;
        if (!entry.removed && !entry.keyDown && entry.types.contains(event.type()) &&
            entry.handler(event, receiver))
            return true;
    }
    return false;
}
