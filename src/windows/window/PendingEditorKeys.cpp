#include "windows/window/PendingEditorKeys.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QWidget>
#include <utility>

PendingEditorKeys::PendingEditorKeys() = default;

PendingEditorKeys::~PendingEditorKeys() = default;

void PendingEditorKeys::keep(const QKeyEvent &key)
{
    m_keys.emplace_back(key.clone());
}

void PendingEditorKeys::deliverTo(QWidget &receiver)
{
    // Taken out first: a delivered key may take down the window that holds this list.
    const std::vector<std::unique_ptr<QKeyEvent>> keys = std::exchange(m_keys, {});
    const QPointer<QWidget> target(&receiver);
    for (const std::unique_ptr<QKeyEvent> &key : keys) {
        if (!target)
            return;
        QCoreApplication::sendEvent(target, key.get());
    }
}
