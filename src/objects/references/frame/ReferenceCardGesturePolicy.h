#pragma once

#include <Qt>
#include <QtCore/QList>

// The parts of a reference card a point can fall on, in frame coordinates.
enum class ReferenceCardPart { reminderBadge, footnoteBadge, action, corner, caption, body };

// How one kind of reference card takes the pointer and the keyboard: its frame's drag
// threshold and press guard, when a press selects, what a plain click does, whether it takes
// the keyboard and which keys it answers, and the order its parts are tried in. Every view of
// the kind follows its one policy.
struct ReferenceCardGesturePolicy
{
    enum class Selection {
        onPress, // a press selects the card (Ctrl adds it to the multi-selection)
        never,   // the card opens on a click and is never selected by one
    };
    enum class PlainClick {
        nothing, // the card's actions are its zones, keys and menu
        primary, // a release on the body that did not drag performs the card's primary action
    };

    // Pointer travel before a press becomes a drag; 0: the first move drags. With
    // `thresholdInclusive` a travel of exactly the threshold drags, else it must go beyond.
    double dragThreshold = 0;
    bool thresholdInclusive = false;
    // A single press on the body shortly after a panel closed is the dismissing click (the
    // 0.18 s of FloatingObjectsProcessState) and does nothing.
    bool pressGuard = false;
    // A press on a corner commits a resize at its release even when the pointer did not
    // move, so a card shown within limits its record breaks is stored as shown.
    bool cornerReleaseCommits = false;
    Selection selection = Selection::onPress;
    PlainClick plainClick = PlainClick::nothing;
    // Link, contact and shortcut cards take the keyboard; the others leave it with the text.
    Qt::FocusPolicy focus = Qt::ClickFocus;
    bool copyKey = false;
    bool deleteKeys = false;
    bool primaryKeys = false;
    // A press goes to the first part that holds the point; a point no part holds goes through.
    QList<ReferenceCardPart> hitOrder;

    // Whether a press that travelled `dx`, `dy` is a drag by now.
    bool isDrag(double dx, double dy) const;

    static ReferenceCardGesturePolicy link();
    static ReferenceCardGesturePolicy noteReference();
    static ReferenceCardGesturePolicy contactCard();
    static ReferenceCardGesturePolicy fileAttachment();
    static ReferenceCardGesturePolicy folderShortcut();
    static ReferenceCardGesturePolicy shortcut();
};
