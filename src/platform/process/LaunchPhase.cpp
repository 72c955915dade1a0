/*
 * Holds work back while a launch paints: afterLaunchPaint() queues it in one shared list while
 * g_painting is set, and finish(), called directly or by the destructor, clears the flag and then
 * runs the list in order.
 */
#include "platform/process/LaunchPhase.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <utility>

namespace {

struct WaitingWork
{
    QPointer<QObject> context;
    std::function<void()> work;
};

bool g_painting = false;

QList<WaitingWork> &waiting()
{
    static QList<WaitingWork> list;
    return list;
}

} // namespace

LaunchPhase::Painting::Painting()
{
    g_painting = true;
}

LaunchPhase::Painting::~Painting()
{
    finish();
}

void LaunchPhase::Painting::finish()
{
    // The destructor calls finish() again after an explicit call, and this makes the second call
    // do nothing.
    if (std::exchange(m_finished, true))
        return;
    g_painting = false;
    // Work run here may ask for more; it runs at once, as the launch has painted.
    const QList<WaitingWork> due = std::exchange(waiting(), {});
    // The context is tested just before each piece runs, since an earlier piece may have deleted
    // it.
    for (const WaitingWork &item : due)
        if (item.context)
            item.work();
}

bool LaunchPhase::isPainting()
{
    return g_painting;
}

void LaunchPhase::afterLaunchPaint(QObject *context, std::function<void()> work)
{
    if (!g_painting) {
        work();
        return;
    }
    waiting().append({context, std::move(work)});
}
