/*
 * Turns note events and menu closings into rail changes. The connections made in
 * installMenuTrackingObservers filter by note and start or stop menu tracking, drags and collapse
 * handling. While a menu is tracked the rail is held, and either the popover's closing or the hide
 * of a menu releases it. After a release the hover is sampled again, because the pointer may have
 * moved anywhere in the meantime.
 */
#include "windows/titlecontrols/TitleRailCoordinator.h"

#include "platform/time/Scheduler.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/window/NoteChromeEvents.h"
#include "windows/window/NoteWindow.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/titlecontrols/TitleRailHub.h"

#include <QtCore/QEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

// Sees every menu of the program close while it watches: the end of a menu's tracking. An
// application filter sees every event of the program, so it watches only while its rail tracks a
// menu: twenty open notes no longer put twenty filters in front of each event.
class TitleRailMenuEndWatch : public QObject
{
public:
    // The parent owns the watch, and the callback runs inside event delivery.
    TitleRailMenuEndWatch(std::function<void()> ended, QObject *parent)
        : QObject(parent), m_ended(std::move(ended))
    {}

    void setWatching(bool watching)
    {
        // Qt keeps a filter once per object, so repeated calls with true do not stack up and one
        // call with false ends the watch.
        if (watching)
            qApp->installEventFilter(this);
        else
            qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The hide of any QMenu counts, including a submenu or another note's menu. The callback
        // therefore has to check whether its own tracking is really over.
        if (event->type() == QEvent::Hide && qobject_cast<QMenu *>(watched))
            m_ended();
        // Returning false lets the event continue to the menu.
        return false;
    }

private:
    std::function<void()> m_ended;
};

void TitleRailCoordinator::installMenuTrackingObservers()
{
    NoteWindowManager *manager = windowManager();
    // The connections are made once. Without a manager the list stays empty, so a later call can
    // still make them.
    if (!m_menuConnections.isEmpty() || !manager)
        return;
    NoteChromeEvents &events = manager->chromeEvents();
    m_menuConnections << connect(&events, &NoteChromeEvents::contextMenuWillOpen, this,
                                 [this](const QUuid &id) {
                                     if (id == m_noteID)
                                         beginParentMenuTracking();
                                 })
                      << connect(&events, &NoteChromeEvents::contextPopoverDidOpen, this,
                                 [this](const QUuid &id) {
                                     if (id != m_noteID)
                                         return;
                                     // A popover can open with no rail up. Tracking may present
                                     // the rail at once, so m_isShown is read a second time before
                                     // the layout.
                                     if (!m_isShown)
                                         beginParentMenuTracking();
                                     if (m_isShown) {
                                         layoutRestFrame();
                                         updatePopoverAvoidance();
                                     }
                                 })
                      << connect(&events, &NoteChromeEvents::contextPopoverDidClose, this,
                                 [this](const QUuid &id) {
                                     if (id != m_noteID)
                                         return;
                                     // The popover's avoidance is lifted even when no tracking
                                     // runs, or the rail would stay hidden for a popover that has
                                     // gone.
                                     setRailHiddenForPopover(false);
                                     if (!m_isTrackingParentMenu)
                                         return;
                                     // The hold ends before hover is sampled. In the other order
                                     // updateVisibility would still see the menu and keep the
                                     // rail.
                                     endParentMenuTracking();
                                     syncHoverWithPointer();
                                     updateVisibility();
                                     if (m_isShown)
                                         layoutRestFrame();
                                 })
                      << connect(&events, &NoteChromeEvents::keywordPopoverMoved, this,
                                 [this](const QUuid &id) {
                                     if (id != m_noteID)
                                         return;
                                     if (m_isShown)
                                         layoutRestFrame();
                                     updatePopoverAvoidance();
                                 })
                      << connect(&events, &NoteChromeEvents::dragDidBegin, this,
                                 [this](const QUuid &id) {
                                     // A drag of this note goes through its own drag handling,
                                     // while a drag of any other note dismisses this rail.
                                     if (id == m_noteID)
                                         setDragInProgress(true);
                                     else
                                         dismissForOtherDrag();
                                 })
                      << connect(&events, &NoteChromeEvents::dragDidEnd, this,
                                 [this](const QUuid &id) {
                                     if (id == m_noteID)
                                         setDragInProgress(false);
                                 })
                      << connect(&events, &NoteChromeEvents::collapseDidBegin, this,
                                 [this](NoteWindow *window) {
                                     if (window != m_parentWindow)
                                         return;
                                     // The rail goes without animation, and a later check decides
                                     // whether it returns to the collapsed note.
                                     hideRail(false);
                                     scheduleCollapseRevealCheck();
                                 });
}

void TitleRailCoordinator::beginParentMenuTracking()
{
    if (!m_active || !isPresentable())
        return;
    // The flag must be set before presentRail, because it makes isHeldByMenu true. The reveal is
    // then forced and needs no pointer on the title.
    m_isTrackingParentMenu = true;
    if (!m_menuEndWatch)
        m_menuEndWatch = new TitleRailMenuEndWatch([this] { parentMenuDidEndTracking(); }, this);
    m_menuEndWatch->setWatching(true);
    cancelHoverIntent();
    // A hide already counting down would otherwise fire under the open menu.
    m_hideWork.cancel();
    presentRail();
}

void TitleRailCoordinator::parentMenuDidEndTracking()
{
    if (!m_isTrackingParentMenu)
        return;
    // A context popover still open for this note keeps the hold, and its own closing signal ends
    // it later.
    if (NoteWindowManager *manager = windowManager();
        manager && manager->contextPopovers.value(m_noteID))
        return;
    endParentMenuTracking();
    // Posted because this runs inside the menu's hide event; the hover is read once that event has
    // been delivered.
    m_hub.scheduler().post(this, [this] {
        syncHoverWithPointer();
        updateVisibility();
    });
}

void TitleRailCoordinator::endParentMenuTracking()
{
    m_isTrackingParentMenu = false;
    // The application filter comes off with the hold, so an idle note adds no work to the
    // program's events.
    if (m_menuEndWatch)
        m_menuEndWatch->setWatching(false);
}

void TitleRailCoordinator::scheduleCollapseRevealCheck()
{
    // A new request restarts the wait. updateVisibility asks again while the collapse still runs,
    // so the check repeats every collapseRecheckSeconds until the animation is over.
    m_collapseRevealWork.cancel();
    m_collapseRevealWork =
        m_hub.scheduler().schedule(Clock::seconds(collapseRecheckSeconds), this, [this] {
            m_collapseRevealWork = {};
            syncHoverWithPointer();
            updateVisibility();
        });
}
