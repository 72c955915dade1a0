/*
 * Runs an action once no visible modal window is left among the application's top-level windows,
 * checking again at intervals for a limited time. With none up at the first check, the action runs
 * before the call returns.
 */
#include "stacks/PerformAfterSheetsClose.h"

#include "platform/time/Scheduler.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <algorithm>

namespace {

constexpr double checkInterval = 0.12;
constexpr int maximumWaits = 8;

bool isSheetUp()
{
    const QList<QWindow *> windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWindow *window) {
        return window->isVisible() && window->modality() != Qt::NonModal;
    });
}

void runWhenNoSheet(Scheduler &scheduler, QObject *context, std::function<void()> action, int waits)
{
    if (!isSheetUp()) {
        action();
        return;
    }
    // The scheduler is captured by reference and must outlive the wait. The lambda is mutable so
    // that the action can be moved on to the next round.
    scheduler.schedule(Clock::seconds(checkInterval), context,
                       [&scheduler, context, action = std::move(action), waits]() mutable {
                           // The eighth wait, about 0.96 seconds in, runs the action without
                           // another check, so a window that stays open delays it but cannot block
                           // it.
                           if (waits + 1 >= maximumWaits)
                               action();
                           else
                               runWhenNoSheet(scheduler, context, std::move(action), waits + 1);
                       });
}

} // namespace

void performAfterSheetsClose(Scheduler &scheduler, QObject *context, std::function<void()> action)
{
    runWhenNoSheet(scheduler, context, std::move(action), 0);
}
