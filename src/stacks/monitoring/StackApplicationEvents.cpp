/*
 * Condenses events from all over the application into a few signals about presses, exposure,
 * sheets, activation and screens. The filter sits on the application object and sees events for
 * many kinds of receiver, so each case first narrows the receiver to a window or widget. Presses
 * are reported during delivery, because the listener's answer decides whether delivery goes on;
 * screen changes are posted through the scheduler instead.
 */
#include "stacks/monitoring/StackApplicationEvents.h"

#include "platform/time/Scheduler.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

StackApplicationEvents::StackApplicationEvents(Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_scheduler(scheduler)
{
    // Windows already open are recorded as they are now, so their next expose event counts only if
    // the state differs. A window created later has no entry, and its first expose event is
    // reported either way.
    for (QWindow *window : QGuiApplication::topLevelWindows())
        m_exposed.insert(window, window->isExposed());
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        for (QScreen *screen : QGuiApplication::screens())
            watchScreen(screen);
        connect(application, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
            watchScreen(screen);
            noteScreenChange();
        });
        connect(application, &QGuiApplication::screenRemoved, this,
                &StackApplicationEvents::noteScreenChange);
        connect(application, &QGuiApplication::primaryScreenChanged, this,
                &StackApplicationEvents::noteScreenChange);
        connect(application, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state == Qt::ApplicationActive)
                        Q_EMIT applicationBecameActive();
                });
        application->installEventFilter(this);
    }
}

StackApplicationEvents::~StackApplicationEvents()
{
    // The waiting report captures this object, so it is withdrawn before the object goes.
    m_screenReport.cancel();
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

void StackApplicationEvents::watchScreen(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, &StackApplicationEvents::noteScreenChange);
}

void StackApplicationEvents::noteScreenChange()
{
    // Later changes join the report that waits: a screen removed, a new primary screen and a
    // resize in one turn make three calls but one post.
    if (m_screenReport.isPending())
        return;
    m_screenReport = m_scheduler.post(this, [this] { Q_EMIT screenParametersChanged(); });
}

bool StackApplicationEvents::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // A press reaches the top-level window before the widget under it; a second click
        // comes again as a double click, which follows its press.
        auto *window = qobject_cast<QWindow *>(watched);
        auto *press = static_cast<QMouseEvent *>(event);
        if (!window || press->button() != Qt::LeftButton)
            return false;
        // The listener writes its answer into this local by reference, so it has to be connected
        // directly; a queued call would come after the return. With no listener the press goes on
        // to its window.
        bool swallow = false;
        Q_EMIT leftPressed(window, *press, swallow);
        return swallow;
    }
    case QEvent::MouseButtonRelease:
        // Once, at the top-level window, as for presses.
        if (qobject_cast<QWindow *>(watched) &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            Q_EMIT leftReleased();
        return false;
    case QEvent::Expose:
        if (auto *window = qobject_cast<QWindow *>(watched); window && window->isTopLevel())
            handleExpose(*window);
        return false;
    case QEvent::Hide:
        if (auto *widget = qobject_cast<QWidget *>(watched);
            widget && widget->isWindow() && widget->windowModality() == Qt::WindowModal)
            Q_EMIT sheetEnded();
        return false;
    default:
        return false;
    }
}

void StackApplicationEvents::handleExpose(QWindow &window)
{
    const bool exposed = window.isExposed();
    const auto known = m_exposed.find(&window);
    // A repaint of a window already exposed is no change.
    if (known != m_exposed.end() && *known == exposed)
        return;
    // With windows A and B both unexposed, exposing A finds no other exposed window and sends both
    // signals. Exposing B next finds A exposed and sends only the first.
    bool othersExposed = false;
    const QList<QWindow *> current = QGuiApplication::topLevelWindows();
    for (auto entry = m_exposed.begin(); entry != m_exposed.end();) {
        // Windows gone since are forgotten; their pointers may come back for new ones.
        if (!current.contains(const_cast<QWindow *>(entry.key()))) {
            entry = m_exposed.erase(entry);
            continue;
        }
        othersExposed = othersExposed || (entry.key() != &window && *entry);
        ++entry;
    }
    // Inserted after the walk, since an insert can rehash and invalidate its iterators, and before
    // the signals, so that an expose event they cause is compared with the new state.
    m_exposed.insert(&window, exposed);
    Q_EMIT windowExposureChanged();
    if (exposed && !othersExposed)
        Q_EMIT applicationBecameVisible();
}
