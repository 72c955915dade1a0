#pragma once

#include "model/objects/cards/ReferenceCardGeometry.h"
#include "model/values/Geometry.h"

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

struct FloatingObjectColorSelection;
class ReferenceCardFrameView;

// What a reference card's hosting does for its frame view; each does nothing while unset.
struct ReferenceCardFrameHost
{
    std::function<void(ReferenceCardFrameView &)> clickSelect;
    // A step of a move or resize: the proposed frame origin, or frame.
    std::function<void(ReferenceCardFrameView &, Point proposedOrigin)> move;
    std::function<void(ReferenceCardFrameView &, const Rect &proposedFrame)> resize;
    // The frame values a resize step holds the body within, for a kind whose record or
    // note moves its limits; the kind's own values while unset.
    std::function<ReferenceCardFrame(const ReferenceCardFrameView &)> resizeLimits;
    // The release after a drag (false) or a resize (true).
    std::function<void(ReferenceCardFrameView &, bool resized)> commit;
    // The first step of a drag or resize: the card comes to the front, and a card leading a
    // multi-selection marks where its companions start.
    std::function<void(ReferenceCardFrameView &, bool leadsMultiSelection)> gestureBegan;
    // Whether the card belongs to a multi-selection of two or more.
    std::function<bool(const ReferenceCardFrameView &)> inMultiSelection;
    // The note's reminders panel for the card, labelled with its caption (empty without).
    std::function<void(ReferenceCardFrameView &, const QString &caption)> openReminder;
    // The card's reminder, enabled or silenced; none without one. Removing it is undoable.
    std::function<std::optional<QUuid>(const ReferenceCardFrameView &)> reminder;
    std::function<void(ReferenceCardFrameView &, const QUuid &reminderID)> removeReminder;
    std::function<void(ReferenceCardFrameView &)> presentFootnote;
    std::function<void(ReferenceCardFrameView &)> toggleFootnote;
    std::function<void(ReferenceCardFrameView &, const std::optional<QString> &)> setCaption;
    std::function<void(ReferenceCardFrameView &, const FloatingObjectColorSelection &,
                       const QString &actionName)>
        setColor;
};
