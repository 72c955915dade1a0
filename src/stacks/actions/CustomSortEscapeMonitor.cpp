#include "stacks/actions/CustomSortEscapeMonitor.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>

namespace {

bool isPlainEscape(const QEvent &event)
{
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::ShortcutOverride)
        return false;
    const auto &key = static_cast<const QKeyEvent &>(event);
    constexpr Qt::KeyboardModifiers blocking =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return key.key() == Qt::Key_Escape && !(key.modifiers() & blocking);
}

} // namespace

CustomSortEscapeMonitor::CustomSortEscapeMonitor(std::function<bool()> wouldHandle,
                                                 std::function<bool()> handle, QObject *parent)
    : QObject(parent), m_wouldHandle(std::move(wouldHandle)), m_handle(std::move(handle))
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

CustomSortEscapeMonitor::~CustomSortEscapeMonitor()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void CustomSortEscapeMonitor::retire()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
    m_wouldHandle = nullptr;
    m_handle = nullptr;
    // It may be retired from inside its own handler.
    deleteLater();
}

bool CustomSortEscapeMonitor::eventFilter(QObject *, QEvent *event)
{
    // An open menu or pop-up closes on its own Escape.
    if (!event || !isPlainEscape(*event) || QApplication::activePopupWidget() || !m_wouldHandle ||
        !m_wouldHandle())
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepted, the check keeps the key from the shortcuts and its press comes here.
        event->accept();
        return true;
    }
    // The handler may retire the monitor.
    const std::function<bool()> handle = m_handle;
    return handle && handle();
}
