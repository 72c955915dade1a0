/*
 * Watches input method events across the application and keeps a list of the widgets whose latest
 * one carried preedit text. It only observes: each event goes on to its receiver.
 */
#include "widgets/input/CompositionProbe.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QInputMethodEvent>
#include <QtWidgets/QWidget>

CompositionProbe::CompositionProbe()
{
    // The application object must exist by now.
    QCoreApplication::instance()->installEventFilter(this);
}

CompositionProbe &CompositionProbe::shared()
{
    // Parented to the application: it goes with it.
    static QPointer<CompositionProbe> probe;
    // The pointer clears itself when the application deletes the probe.
    if (!probe) {
        probe = new CompositionProbe;
        probe->setParent(QCoreApplication::instance());
    }
    return *probe;
}

bool CompositionProbe::isComposing(const QWidget *widget) const
{
    return widget && std::ranges::any_of(m_composing, [widget](const QPointer<QWidget> &w) {
               return w == widget;
           });
}

bool CompositionProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::InputMethod || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    const bool composing = !static_cast<QInputMethodEvent *>(event)->preeditString().isEmpty();
    // Removing the widget first keeps it listed at most once; entries of destroyed widgets go at
    // the same time.
    m_composing.removeIf([widget](const QPointer<QWidget> &w) { return !w || w == widget; });
    if (composing)
        m_composing.append(widget);
    return false;
}
