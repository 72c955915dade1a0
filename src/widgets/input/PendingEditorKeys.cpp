/*
 * Holds its own copies of key events as presses and later replays them into a widget within one
 * call.
 */
#include "widgets/input/PendingEditorKeys.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QWidget>
#include <utility>

PendingEditorKeys::PendingEditorKeys() = default;

PendingEditorKeys::~PendingEditorKeys() = default;

void PendingEditorKeys::keep(const QKeyEvent &key)
{
    if (key.type() == QEvent::KeyPress) {
        m_keys.emplace_back(key.clone());
        return;
    }
    // An event's type is fixed when it is made, so anything but a press is rebuilt as one, field
    // by field. The constructor takes no timestamp, which is why that is set afterwards.
    auto press = std::make_unique<QKeyEvent>(
        QEvent::KeyPress, key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
        key.nativeModifiers(), key.text(), key.isAutoRepeat(), key.count(), key.device());
    press->setTimestamp(key.timestamp());
    m_keys.push_back(std::move(press));
}

void PendingEditorKeys::deliverTo(QWidget &receiver)
{
    // Taken out first: a delivered key may take down the window that holds this list.
    const std::vector<std::unique_ptr<QKeyEvent>> keys = std::exchange(m_keys, {});
    const QPointer<QWidget> target(&receiver);
    for (const std::unique_ptr<QKeyEvent> &key : keys) {
        // Checked before each key, since the one before may have deleted the receiver; the keys
        // left are then dropped with the local list.
        if (!target)
            return;
        QCoreApplication::sendEvent(target, key.get());
    }
}

void PendingEditorKeys::clear()
{
    m_keys.clear();
}
