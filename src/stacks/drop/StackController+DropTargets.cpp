/*
 * Answers the questions about drop targets with fixed values, whatever the arguments: lists,
 * frames and window numbers come back empty, and no window counts as an eligible target. Only
 * overlapShowsNoteWindow answers yes. advanceDropIntent leaves the session and its phase as they
 * were.
 */
#include "stacks/StackController.h"

QList<StackDropSession::Target> StackController::collectDropTargets(const QUuid &) const
{
    return {};
}

std::optional<QUuid> StackController::noteBeneathDraggedWindow(const QUuid &, const Point &) const
{
    return std::nullopt;
}

bool StackController::overlapShowsNoteWindow(quint64, const QSet<quint64> &, const Rect &,
                                             const Rect &) const
{
    return true;
}

bool StackController::isEligibleDropTargetWindow(const QUuid &, bool) const
{
    return false;
}

std::optional<Rect> StackController::pileFrame(const NoteStack &) const
{
    return std::nullopt;
}

QList<Rect> StackController::pileColumnRects(const NoteStack &) const
{
    return {};
}

QSet<quint64> StackController::stackChromeWindowNumbers() const
{
    return {};
}

void StackController::advanceDropIntent(StackDropSession &,
                                        const std::optional<StackDropMath::Candidate> &, double,
                                        double)
{}
