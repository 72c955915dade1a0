/*
 * Computes scroll values for sidebar rows and applies them to the list, either at once or through
 * a short tween. Centring runs pending layouts, finds the row's widget, stops a running tween and
 * jumps. The drag's edge scrolling clamps its target to the scroll bar's range and animates there,
 * or jumps when motion is reduced. Both paths share a single tween per list, so one movement
 * replaces another instead of competing with it. A row without a widget, or outside the list's
 * content, leaves the scroll position alone.
 */
#include "library/sidebar/drag/SidebarScrolling.h"

#include "library/sidebar/SidebarCategories.h"
#include "library/sidebar/SidebarHost.h"
#include "library/sidebar/SidebarState.h"
#include "widgets/ScheduledTween.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEasingCurve>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <algorithm>
#include <cmath>

namespace {

constexpr double sidebarScrollingStepSeconds = 0.1;
constexpr auto sidebarScrollingTweenName = "sidebarScrollTween";

enum class SidebarScrollAnchor { top, centre, bottom };

// The scroll value that puts `row` at `anchor` of the visible list; none for a row outside
// the list's content.
std::optional<int> sidebarScrollingValue(QScrollArea &list, const QWidget &row,
                                         SidebarScrollAnchor anchor)
{
    // mapTo below needs the content to be an ancestor of the row, so a row that is not inside it
    // is refused first.
    QWidget *content = list.widget();
    if (!content || !content->isAncestorOf(&row))
        return std::nullopt;
    // Measured in the content widget, so the result does not depend on how far the list is
    // scrolled now.
    const int top = row.mapTo(content, QPoint(0, 0)).y();
    const int visible = list.viewport()->height();
    // The values are not limited to the scroll bar's range. For a row 40 high at 500 in a 400 high
    // viewport, top gives 500, centre 500 + (40 - 400) / 2 = 320 and bottom 500 + 40 - 400 = 140;
    // the first row of a list gives a negative centre.
    switch (anchor) {
    case SidebarScrollAnchor::top:
        return top;
    case SidebarScrollAnchor::centre:
        return top + (row.height() - visible) / 2;
    case SidebarScrollAnchor::bottom:
        return top + row.height() - visible;
    }
    return std::nullopt;
}

// Creates the list's tween on first use and finds it again by object name afterwards. The list
// owns it, so it goes away with the list and no separate field has to hold it.
ScheduledTween &sidebarScrollingTween(SidebarHost &host)
{
    QScrollArea &list = host.listScrollArea();
    if (auto *tween = list.findChild<ScheduledTween *>(QLatin1StringView(sidebarScrollingTweenName),
                                                       Qt::FindDirectChildrenOnly))
        return *tween;
    QScrollBar *bar = list.verticalScrollBar();
    // The callback keeps a plain pointer to the bar, so the list must keep this same vertical
    // scroll bar for as long as the tween lives.
    auto *tween = new ScheduledTween(
        host.scheduler(), [bar](double value) { bar->setValue(int(std::lround(value))); }, &list);
    tween->setObjectName(QLatin1StringView(sidebarScrollingTweenName));
    return *tween;
}

// Rows made on this turn (a new folder) have their place only once the layouts ran.
void sidebarScrollingCentre(SidebarHost &host, const LibrarySection &section)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QWidget *row = host.rowWidget(section);
    if (!row)
        return;
    QScrollArea &list = host.listScrollArea();
    if (const std::optional<int> value =
            sidebarScrollingValue(list, *row, SidebarScrollAnchor::centre)) {
        // A tween left running would overwrite the centred position at its next step. The value
        // needs no clamping here because QScrollBar limits it to its own range.
        sidebarScrollingTween(host).stop();
        list.verticalScrollBar()->setValue(*value);
    }
}

} // namespace

namespace SidebarScrolling {

void centreCategory(SidebarHost &host, const QString &categoryID)
{
    if (const SidebarCategories::Category *category = SidebarCategories::categoryById(categoryID))
        sidebarScrollingCentre(host, category->section);
}

void centreFolder(SidebarHost &host, const QUuid &folderID)
{
    SidebarState &state = host.sidebarState();
    // The request is used up before the scroll and even if the row has no widget, so later renders
    // don't pull the list back to it. A request for another folder stays.
    if (state.pendingScrollFolderID == folderID)
        state.pendingScrollFolderID.reset();
    sidebarScrollingCentre(host, LibrarySection::folder(folderID));
}

void followScrollRequest(SidebarHost &host, const FolderScrollRequest &request)
{
    QWidget *row = host.rowWidget(LibrarySection::folder(request.target));
    if (!row)
        return;
    QScrollArea &list = host.listScrollArea();
    const std::optional<int> value = sidebarScrollingValue(
        list, *row, request.toTop ? SidebarScrollAnchor::top : SidebarScrollAnchor::bottom);
    if (!value)
        return;
    QScrollBar *bar = list.verticalScrollBar();
    // Clamped here so that the comparison below recognises a list already at its end: a target of
    // 900 with a maximum of 620 becomes 620, and nothing is animated once the bar stands there.
    const int target = std::clamp(*value, bar->minimum(), bar->maximum());
    ScheduledTween &tween = sidebarScrollingTween(host);
    if (host.reduceMotion() || target == bar->value()) {
        tween.stop();
        bar->setValue(target);
        return;
    }
    // Starts from where the bar stands now, so a request that arrives in the middle of a step
    // carries on without a jump.
    tween.start(bar->value(), target, sidebarScrollingStepSeconds, QEasingCurve::Linear);
}

} // namespace SidebarScrolling
