/*
 * Runs the background hooks of each installed kind over its live views. release, dropRenderCaches
 * and resume do so at once through forEachView, while resumeSteps returns closures for the caller
 * to run later. Because views and slots can disappear in between, those closures check that both
 * still exist.
 */
#include "objects/hosting/FloatingBackground.h"

#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/views/FloatingViewReach.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace {

// The pointer to member lets one loop serve hooks of different signatures; args are passed on
// unchanged to the call for each view.
template<class Hook, class... Args>
void forEachView(const FloatingObjectHost &host, Hook FloatingKindSlotBase::*hook,
                 const Args &...args)
{
    // An uninstalled kind has no views to suspend or resume.
    for (FloatingKindSlotBase *slot : host.installedSlots()) {
        const Hook &run = slot->*hook;
        if (!run)
            continue;
        for (FloatingObjectView *view : slot->liveViews())
            run(*view, args...);
    }
}

} // namespace

namespace FloatingBackground {

void release(const FloatingObjectHost &host, const FloatingBackgroundRelease &how)
{
    forEachView(host, &FloatingKindSlotBase::releaseForBackground, how);
}

void dropRenderCaches(const FloatingObjectHost &host)
{
    forEachView(host, &FloatingKindSlotBase::dropRenderCaches);
}

void resume(const FloatingObjectHost &host)
{
    forEachView(host, &FloatingKindSlotBase::resumeAfterBackground);
}

QList<std::function<void()>> resumeSteps(const FloatingObjectHost &host,
                                         const std::function<bool(FloatingObjectView &)> &include)
{
    QList<std::function<void()>> steps;
    for (FloatingKindSlotBase *installed : host.installedSlots()) {
        FloatingKindSlotBase &slot = *installed;
        if (!slot.resumeAfterBackground)
            continue;
        for (FloatingObjectView *view : slot.liveViews()) {
            // The filter is asked now, while the list is built, not when the step runs.
            if (!include(*view))
                continue;
            // The view or its whole slot may be gone by the time the step runs.
            steps.append([view, weakView = QPointer(floatingViewWidget(view)),
                          weakSlot = QPointer(slot.lifetime()), &slot] {
                // The raw view and slot are touched only after both weak pointers hold; the hook
                // is tested again because it may have been cleared since.
                if (weakView && weakSlot && slot.resumeAfterBackground)
                    slot.resumeAfterBackground(*view);
            });
        }
    }
    return steps;
}

} // namespace FloatingBackground
