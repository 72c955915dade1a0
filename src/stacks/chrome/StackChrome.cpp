/*
 * Rebuilds the chrome of one pile from its present state: it makes the bar and rail if needed,
 * styles and places the bar, then brings the strips up to date. The steps build on each other,
 * since the bar's size depends on its orientation and recall button, and its place depends on that
 * size. Each full pass ends with the bar hidden and the hover poll started. Slides are tweens
 * parented to the bar, so they go when it goes.
 */
#include "stacks/chrome/StackChrome.h"

#include "model/note/NoteFolder.h"
#include "model/preferences/AppPreferences.h"
#include "model/stacks/StackBarPlacement.h"
#include "model/values/Rgb.h"
#include "model/values/ScreenLayout.h"
#include "model/values/TimingCurves.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/actions/CustomSortSession.h"
#include "stacks/chrome/ChromePanelUpkeep.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/chrome/StackChromePeers.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/geometry/PileGeometry.h"
#include "stacks/hover/PileHover.h"
#include "store/NoteStore.h"
#include "widgets/ScheduledTween.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "widgets/stackbar/StackBarView.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QSet>
#include <QtCore/QSizeF>
#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>
#include <algorithm>

namespace {

// A recall change alone slides the bar this long.
constexpr double recallSlideSeconds = 0.28;
// Looked up among the bar's direct children to find a running slide; a fade uses another name, so
// the two can run side by side.
constexpr auto frameTweenName = "stackBarFrame";

// The window of the only tucked member with one open; none when more or fewer have one.
QWidget *soleTuckedWindow(const NoteStack &stack, const StackWindowServices &windows)
{
    // With three members, one peeked out and one without a window, the third one's window is
    // returned; if two tucked members have windows, the answer is null.
    QWidget *sole = nullptr;
    for (const QUuid &noteID : stack.orderedNoteIDs) {
        if (stack.peekedOutIDs.contains(noteID) || !windows.hasNoteWindow(noteID))
            continue;
        if (sole)
            return nullptr;
        sole = windows.noteWindowWidget(noteID);
    }
    return sole;
}

StackBarPanel &ensureBar(StackChromePeers &peers, StackWindowServices &windows, NoteStack &stack)
{
    if (StackBarPanel *bar = stack.chrome.stackBarPanel)
        return *bar;
    // The unique_ptr gives up the bar here, so the connection below is what frees it if the stack
    // goes first.
    StackBarPanel *bar = peers.makeStackBarPanel(stack).release();
    // Kept while the stack lives unless the chrome is taken down first.
    QObject::connect(&stack, &QObject::destroyed, bar, &QObject::deleteLater);
    ChromePanelUpkeep::giveBehaviour(windows, *bar, ChromePanelUpkeep::barAsMade);
    stack.chrome.stackBarPanel = bar;
    return *bar;
}

// Converts from y-up screen space and rounds to whole pixels, so that a target can be compared
// exactly with the widget's geometry.
QRect qtFrame(const Rect &frame)
{
    return ScreenSpace::toQt(frame).toRect();
}

void stopSliding(StackBarPanel &bar)
{
    delete bar.findChild<ScheduledTween *>(QLatin1String(frameTweenName),
                                           Qt::FindDirectChildrenOnly);
}

// A new slide starts from where a running one has brought the bar.
void slideBar(StackBarPanel &bar, const QRect &to, double seconds, Scheduler &scheduler)
{
    stopSliding(bar);
    // If a slide from x 100 to 200 is replaced at 150, the new one starts at 150. Each step is
    // computed from this fixed start and rounded only at the end, so rounding errors do not add
    // up.
    const QRectF from(bar.geometry());
    const QPointer<StackBarPanel> panel(&bar);
    auto *tween = new ScheduledTween(
        scheduler,
        [panel, from, to = QRectF(to)](double t) {
            if (panel)
                panel->setGeometry(QRectF(from.x() + (to.x() - from.x()) * t,
                                          from.y() + (to.y() - from.y()) * t,
                                          from.width() + (to.width() - from.width()) * t,
                                          from.height() + (to.height() - from.height()) * t)
                                       .toRect());
        },
        &bar);
    tween->setObjectName(QLatin1String(frameTweenName));
    tween->start(0, 1, seconds, slideCurve(), [tween] { tween->deleteLater(); });
}

} // namespace

StackChrome::StackChrome(const StackRoom &room, StackChromePeers &peers)
    : room(room), m_peers(peers)
{}

void StackChrome::refreshStackChrome(NoteStack &stack, double duration, bool immediate)
{
    // A custom sort made for other members, or for a pile that cannot be sorted now, ends before
    // the chrome is rebuilt around it.
    room.registry.customSortSession().validateCustomSort(stack);
    // A collapsed pile keeps its chrome as it is; only the custom sort check above has run.
    if (stack.isCollapsed)
        return;
    // One note is not a pile, so its chrome goes. This must come before ensureBar, which would
    // otherwise make a bar just to discard it.
    if (stack.orderedNoteIDs.size() < 2) {
        removeStackChrome(stack);
        return;
    }

    StackBarPanel &bar = ensureBar(m_peers, room.windows, stack);
    ChromePanelUpkeep::giveBehaviour(
        room.windows, bar, ChromePanelUpkeep::panelBehaviour(stack.membersShowOnAllSpaces));
    const std::optional<Rect> pile = room.registry.pileGeometry().pileFrame(stack, false);
    if (!pile)
        return;
    // Bar and rail may stay attached only to this window; with several tucked windows it is null
    // and no parent is kept.
    QWidget *const sole = soleTuckedWindow(stack, room.windows);
    const bool peeked = !stack.peekedOutIDs.isEmpty();

    if (StackActionRailPanel *rail = stack.chrome.stackActionRailPanel)
        ChromePanelUpkeep::detachUnlessParentIs(*rail, sole);
    m_peers.ensureActionRailPanel(stack);
    // Dereferenced without a check, so ensureActionRailPanel must have left a panel in the stack's
    // field.
    const StackActionRailPanel &rail = *stack.chrome.stackActionRailPanel;
    // Only a rail that is shown and not on its way out flies with the pile. A rail already
    // coordinating a reflow skips the flight but is still repositioned; in the other cases it is
    // synced to the pile's present frame.
    if (!immediate && rail.isVisible() && !stack.chrome.stackActionRailIsHiding) {
        if (!rail.isCoordinatingPileReflow())
            room.registry.stackActionRails().followPileWithRail(stack, duration);
        room.registry.stackActionRails().repositionActionRail(stack);
    } else {
        room.registry.stackActionRails().syncActionRailWithPile(stack, std::nullopt, true);
    }

    const AppPreferences &preferences = room.windows.store().preferences();
    // The ID alone is not enough: a stack whose folder is no longer in the preferences counts as
    // outside one.
    const bool inFolder =
        stack.folderID && std::ranges::any_of(preferences.folders, [&](const NoteFolder &folder) {
            return folder.id == *stack.folderID;
        });
    StackBarView &view = bar.barView();
    view.applyStyle(Rgb::fromQColor(QGuiApplication::palette().color(QPalette::WindowText)),
                    Rgb::fromQColor(stackBarTintColor(stack)), isDarkAppearance(), inFolder,
                    !preferences.chromeBadgesOnLeft);
    ChromePanelUpkeep::detachUnlessParentIs(bar, sole);

    const std::optional<ScreenInfo> screen = room.registry.pileGeometry().screenForStack(stack);
    // Only the orientation is taken from this first placement; the origin comes from the second,
    // once the recall button is settled.
    const bool vertical =
        stackBarPlacement(bar, screen, stack.drag.stackBarDragLocksVertical, *pile).vertical;
    // Must be worked out before the view is changed below, as it compares the view's old state
    // with the new one. An immediate refresh after the first note peeks out finds isRecallShown()
    // false and `peeked` true, so a visible bar that keeps its orientation slides for 0.28 s,
    // unless motion is reduced.
    const bool atOnce = !bar.isVisible() || (immediate && view.isRecallShown() == peeked) ||
                        room.flights.reduceMotion() || view.isVertical() != vertical;
    view.setVertical(vertical);
    stack.chrome.stackBarPlacedVertical = vertical;
    // The recall button changes the bar's length: the bar is placed again at its new size.
    view.setRecallShown(peeked);
    const StackBarPlacement::Placement placement =
        stackBarPlacement(bar, screen, stack.drag.stackBarDragLocksVertical, *pile);
    const QSizeF size = view.cachedFittingSize(placement.vertical);
    const QRect target = qtFrame(Rect(placement.origin, Size{size.width(), size.height()}));
    if (atOnce) {
        // Needed even when the bar already stands at the target, or a running slide would carry it
        // off again.
        stopSliding(bar);
        if (target != bar.geometry())
            bar.setGeometry(target);
    } else if (target != bar.geometry()) {
        slideBar(bar, target, immediate ? recallSlideSeconds : duration, room.windows.scheduler());
    }

    // The bar hover poll shows the bar; a refresh always leaves it away and click-through.
    ChromePanelUpkeep::stow(bar);
    bar.setWindowOpacity(0);
    bar.setIgnoresMouseEvents(true);

    room.registry.stackStrips().updateHandleStrip(stack, duration, immediate);
    room.registry.stackStrips().updateMemberStrips(stack, duration, immediate);
    // Comes after the bar, rail and strips have been handled, so panels made during this refresh
    // exist by now.
    m_peers.applyChromeSpacesBehaviour(stack);
    // The bar was just made invisible, and without the poll nothing here would bring it back.
    room.registry.pileHover().startBarHoverPoll();
}
