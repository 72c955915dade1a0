/*
 * Lists the program's visible top-level windows, front first, by one of two routes. If the probe
 * yields a stack, windows are matched to its entries by native id and take its order. Otherwise
 * windows known to be on another desktop are dropped and the rest are sorted by stamps that an
 * application-wide event filter gives out. The filter sees nothing before it is created, so
 * follow() has to run early for the second route to know the order.
 */
#include "widgets/VisibleWindows.h"

#include "platform/desktop/VirtualDesktops.h"
#include "platform/desktop/windows/WindowStackProbe.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <algorithm>

namespace {

// Counts windows coming forward, for a desktop that cannot tell its stacking order.
class FrontOrder final : public QObject
{
public:
    // Lives as long as the application object it watches.
    static FrontOrder &shared()
    {
        // The QPointer turns null when the application object deletes the filter, so a later call
        // creates a new one instead of using a dead pointer.
        static QPointer<FrontOrder> order;
        if (!order) {
            order = new FrontOrder;
            qApp->installEventFilter(order);
        }
        return *order;
    }

    // An unrecorded window yields 0, below the first stamp of 1, and so sorts last.
    quint64 stamp(const QWidget *window) const { return m_stamps.value(window); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::ZOrderChange)
            return false;
        auto *window = qobject_cast<QWidget *>(watched);
        if (!window || !window->isWindow())
            return false;
        // Connected once per window; dropping the entry keeps a new window at the same address
        // from inheriting an old stamp.
        if (!m_stamps.contains(window))
            connect(window, &QObject::destroyed, this,
                    [this](QObject *gone) { m_stamps.remove(gone); });
        m_stamps.insert(window, ++m_counter);
        return false;
    }

private:
    FrontOrder() : QObject(qApp) {}

    QHash<const QObject *, quint64> m_stamps;
    quint64 m_counter = 0;
};

QList<QWidget *> shownWindows()
{
    QList<QWidget *> shown;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            shown.append(window);
    }
    return shown;
}

} // namespace

namespace VisibleWindows {

QList<QWidget *> frontToBack()
{
    return frontToBack(WindowStackProbe::system(), VirtualDesktops::system());
}

QList<QWidget *> frontToBack(const WindowStackProbe &probe, const VirtualDesktops &desktops)
{
    QList<QWidget *> shown = shownWindows();
    if (const std::optional<WindowStack> stack = probe.isAvailable() ? probe.read() : std::nullopt) {
        QHash<quint64, QWidget *> byID;
        for (QWidget *window : std::as_const(shown)) {
            if (const QWindow *handle = window->windowHandle())
                byID.insert(quint64(handle->winId()), window);
        }
        QList<QWidget *> ordered;
        for (const StackedWindow &listed : stack->windows()) {
            if (listed.kind != StackedWindow::Kind::Own && listed.kind != StackedWindow::Kind::Ignored)
                continue;
            // Taking the entry out means an id listed twice adds its window once.
            if (QWidget *window = byID.take(listed.id))
                ordered.append(window);
        }
        return ordered;
    }
    shown.removeIf([&desktops](const QWidget *window) {
        const QWindow *handle = window->windowHandle();
        return handle && !desktops.isOnActiveDesktop(*handle);
    });
    const FrontOrder &order = FrontOrder::shared();
    // Stamps 7, 0, 9 come out as 9, 7, 0; windows with equal stamps keep their earlier order.
    std::stable_sort(shown.begin(), shown.end(), [&order](const QWidget *a, const QWidget *b) {
        return order.stamp(a) > order.stamp(b);
    });
    return shown;
}

void follow()
{
    FrontOrder::shared();
}

} // namespace VisibleWindows
