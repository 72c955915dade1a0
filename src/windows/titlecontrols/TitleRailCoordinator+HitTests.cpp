/*
 * Answers where one pointer position lies relative to a note's title and its rail, and whether the
 * window stack leaves that spot clear. Plain geometry comes from TitleRailGeometry, and
 * isUnoccluded adds a walk down the windows under the point. The approach tests serve a rail that
 * may still be hidden, while the near-rail, corridor and screen-edge tests need a visible panel.
 * Nothing here changes state, so the hover and visibility code can ask in any order.
 */
#include "windows/titlecontrols/TitleRailCoordinator.h"

#include "model/chrome/TravelCorridor.h"
#include "widgets/chips/StackPeekActionsPanel.h"
#include "windows/window/NoteWindow.h"
#include "windows/titlecontrols/TitleRailEnvironment.h"
#include "windows/titlecontrols/TitleRailGeometry.h"

bool TitleRailCoordinator::isPresentable() const
{
    // The 0.01 floor matches followParentAlpha, which takes the rail down once the note's alpha is
    // 0.01 or less.
    return m_parentWindow && m_parentWindow->isVisible() && m_parentWindow->alphaValue() > 0.01 &&
           m_parentWindow->isOnActiveOrEverySpace();
}

// The geometry comes before the window's state: asking for the desktop a window is on is a round
// trip to the window system, and every note is sampled ten times a second.
bool TitleRailCoordinator::pointerInApproachZone(Point p) const
{
    if (!m_active || !m_parentWindow)
        return false;
    const TitleRailGeometry::TitleHits hits = TitleRailGeometry::titleHits(parentFrame(), p);
    return (hits.inHitZone || hits.bandUnderCursor.has_value()) && isPresentable();
}

bool TitleRailCoordinator::approachTargetVisible(Point p) const
{
    if (!m_active || !m_parentWindow)
        return false;
    const Rect frame = parentFrame();
    const TitleRailGeometry::TitleHits hits = TitleRailGeometry::titleHits(frame, p);
    if ((!hits.inHitZone && !hits.bandUnderCursor) || !isPresentable())
        return false;
    // In the hit zone two points must be clear: the pointer itself and a point 4 units inside the
    // note's maxY edge at its middle. If either is covered, a band under the cursor can still
    // qualify through its own centre.
    if (hits.inHitZone && isUnoccluded(p) && isUnoccluded({frame.midX(), frame.maxY() - 4}))
        return true;
    if (hits.bandUnderCursor)
        return isUnoccluded({hits.bandUnderCursor->midX(), hits.bandUnderCursor->midY()});
    return false;
}

bool TitleRailCoordinator::pointerOverTitle(Point p) const
{
    const Rect frame = parentFrame();
    if (frame.isEmpty() || !isFinite(p))
        return false;
    if (const auto band = TitleRailGeometry::titleHits(frame, p).bandUnderCursor;
        band && isUnoccluded({band->midX(), band->midY()}))
        return true;
    return TitleRailGeometry::inTitleSideStrip(frame, p) && isUnoccluded(p);
}

bool TitleRailCoordinator::pointerPinnedAtScreenEdge(Point p) const
{
    if (!m_panel || !m_panel->isVisible())
        return false;
    const ScreenLayout layout = environment().screens();
    const Rect panel = m_panelFrame;
    const Point centre{panel.midX(), panel.midY()};
    std::optional<Rect> screen;
    // The rail's own centre picks the screen. With overlapping screens the last match wins,
    // because the loop does not stop at the first.
    for (const ScreenInfo &info : layout.screens)
        if (info.frame.contains(centre))
            screen = info.frame;
    // A rail whose centre lies on no screen falls back to the screen that holds the note's centre.
    if (!screen) {
        const Rect note = parentFrame();
        for (const ScreenInfo &info : layout.screens)
            if (info.frame.contains({note.midX(), note.midY()}))
                screen = info.frame;
    }
    if (!screen)
        return false;
    const auto probe = TitleRailGeometry::pinnedEdgeProbe(panel, *screen, m_railSitsLeft, p);
    if (!probe)
        return false;
    // A probe point that lands on a neighbouring screen means the pointer can travel on across
    // that edge, so it is not pinned.
    for (const ScreenInfo &info : layout.screens)
        if (info.frame != *screen && info.frame.contains(*probe))
            return false;
    return true;
}

bool TitleRailCoordinator::pointerNearRail(Point p) const
{
    // Negative insets grow the frame, so the rail counts as near up to nearRailMargin outside its
    // edges.
    if (!m_panel || !m_panel->isVisible() ||
        !m_panelFrame
             .insetBy(-TitleRailGeometry::nearRailMargin, -TitleRailGeometry::nearRailMargin)
             .contains(p))
        return false;
    return !pointerPinnedAtScreenEdge(p);
}

bool TitleRailCoordinator::pointerInTravelCorridor(Point p) const
{
    // A pointer that has not moved since it left the title is not on its way to the rail: a
    // jump off the title would otherwise hold the rail for as long as the pointer rests there.
    if (!m_travelCorridorOrigin || p == *m_travelCorridorOrigin || !m_panel ||
        !m_panel->isVisible() || pointerPinnedAtScreenEdge(p))
        return false;
    if (!travelCorridorContains(p, *m_travelCorridorOrigin, m_panelFrame,
                                TitleRailGeometry::nearRailMargin))
        return false;
    return m_parentWindow && isUnoccluded(p);
}

bool TitleRailCoordinator::isUnoccluded(Point p) const
{
    // While a drag runs or the note's stack animates, every point counts as covered, so the tests
    // built on this one fail without asking the window system.
    if (!canPresentRail())
        return false;
    // No answer at all counts as clear, whereas an empty list is an answer and is treated as bare
    // desktop further down.
    const auto windows = environment().windowsAt(p, occlusionWalkLimit);
    if (!windows)
        return true;
    QList<TitleRailGeometry::Surface> surfaces;
    // The walk goes from window to window until one would take the pointer. A click-through window
    // of ours over the note gives Ignored, Owner; a foreign window over the note gives Blocker
    // alone, and the note is never reached.
    for (const TitleRailEnvironment::StackedWindow &window : *windows) {
        if (!window.ours) {
            surfaces.append(window.desktop ? TitleRailGeometry::Surface::Desktop
                                           : TitleRailGeometry::Surface::Blocker);
            break;
        }
        if (window.ours == m_parentWindow) {
            surfaces.append(TitleRailGeometry::Surface::Owner);
            break;
        }
        if (window.ours->testAttribute(Qt::WA_TransparentForMouseEvents) ||
            window.ours->windowFlags().testFlag(Qt::WindowTransparentForInput)) {
            surfaces.append(TitleRailGeometry::Surface::Ignored);
            continue;
        }
        // The rail's own panel counts as Owner, so the rail does not hide itself from the pointer.
        surfaces.append(window.ours == m_panel ? TitleRailGeometry::Surface::Owner
                                               : TitleRailGeometry::Surface::Blocker);
        break;
    }
    if (windows->isEmpty())
        surfaces.append(TitleRailGeometry::Surface::Desktop);
    return TitleRailGeometry::unoccluded(surfaces);
}
