/*
 * Decides when a press becomes a drag and builds the gesture policy for each kind of reference
 * card. The factories begin with the header's defaults or with another kind's policy and set what
 * differs, so a changed default reaches the kinds that leave that field alone. A change to link()
 * also reaches contact cards, and one to noteReference() reaches folder shortcuts.
 */
#include "objects/references/frame/ReferenceCardGesturePolicy.h"

namespace {

using Part = ReferenceCardPart;

const QList<Part> badgesZonesCornersBody{Part::reminderBadge, Part::footnoteBadge, Part::action,
                                         Part::corner,        Part::caption,       Part::body};

} // namespace

bool ReferenceCardGesturePolicy::isDrag(double dx, double dy) const
{
    // Settled before squaring: a negative threshold would otherwise turn positive, and a move of
    // 0, 0 would fail the strict comparison.
    if (dragThreshold <= 0)
        return true;
    // Squares are compared, so no root is needed. At threshold 4, a move of (4, 0) gives 16 > 16
    // and is no drag, while (3, 3) gives 18 and is. The inclusive threshold 8 already drags at (8,
    // 0).
    const double travelled = dx * dx + dy * dy;
    const double limit = dragThreshold * dragThreshold;
    return thresholdInclusive ? travelled >= limit : travelled > limit;
}

ReferenceCardGesturePolicy ReferenceCardGesturePolicy::link()
{
    ReferenceCardGesturePolicy policy;
    policy.copyKey = true;
    policy.deleteKeys = true;
    policy.primaryKeys = true;
    policy.hitOrder = badgesZonesCornersBody;
    return policy;
}

ReferenceCardGesturePolicy ReferenceCardGesturePolicy::noteReference()
{
    ReferenceCardGesturePolicy policy;
    policy.dragThreshold = 4;
    policy.pressGuard = true;
    policy.selection = Selection::never;
    policy.plainClick = PlainClick::primary;
    policy.focus = Qt::NoFocus;
    policy.hitOrder = badgesZonesCornersBody;
    return policy;
}

ReferenceCardGesturePolicy ReferenceCardGesturePolicy::contactCard()
{
    // Its pills are its action zones; otherwise it takes the pointer as the link card does.
    ReferenceCardGesturePolicy policy = link();
    policy.cornerReleaseCommits = true;
    return policy;
}

ReferenceCardGesturePolicy ReferenceCardGesturePolicy::fileAttachment()
{
    ReferenceCardGesturePolicy policy;
    policy.focus = Qt::NoFocus;
    // With no action, corner or caption listed, a press can go to a badge or the body and nowhere
    // else.
    policy.hitOrder = {Part::reminderBadge, Part::footnoteBadge, Part::body};
    return policy;
}

ReferenceCardGesturePolicy ReferenceCardGesturePolicy::folderShortcut()
{
    // Opens on a click past the same threshold and guard as a note embed.
    return noteReference();
}

ReferenceCardGesturePolicy ReferenceCardGesturePolicy::shortcut()
{
    ReferenceCardGesturePolicy policy;
    policy.dragThreshold = 8;
    policy.thresholdInclusive = true;
    policy.plainClick = PlainClick::primary;
    // The card has no copy command.
    policy.deleteKeys = true;
    policy.primaryKeys = true;
    policy.hitOrder = {Part::action, Part::corner, Part::body};
    return policy;
}
