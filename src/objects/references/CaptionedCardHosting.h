#pragma once

#include "model/objects/cards/ReferenceCardGeometry.h"
#include "objects/references/ReferenceCardHosting.h"

// The reference cards the user may resize and caption, which open on a click (folder
// shortcuts, note embeds): a body `margin` inside the frame, with the caption strip below it
// and a strip of badges to its right (one for an enabled reminder, one for a footnote); what
// their frame view asks of its host (a live move or corner resize within the frame the kind
// allows, the commit that stores the body's size too, the caption, the footnote, the colour).
template<class Record, class View>
class CaptionedCardHosting : public ReferenceCardHosting<Record, View>
{
public:
    using Slot = typename ReferenceCardHosting<Record, View>::Slot;

    static constexpr double margin = 8;

    // The end of a drag (the kind's move name, or "Move Items" when it led several) or of a
    // resize (the kind's resize name).
    void commitGesture(View &view, bool resized);
    // An empty caption removes it ("Remove Caption"), any other sets it ("Edit Caption");
    // either way no floating object stays selected.
    void setCaption(const QUuid &id, const std::optional<QString> &caption);
    // The strip right of the body that the frame counts beyond the margin: 18 points a badge,
    // 8 between two, then the kind's end; none without a badge.
    double badgeStripWidth(int badgeCount) const;

protected:
    // What the kinds' cards differ in: the undo names of their gestures, and their frame's
    // values.
    struct CardKind
    {
        QString moveAction;
        QString resizeAction;
        ReferenceCardFrame frame;
    };

    CaptionedCardHosting(FloatingObjectHost &host, Slot &slot, CardKind kind);

    static bool hasCaption(const Record &record);
    int badgeCount(const Record &record) const;
    // The card's frame around a body of that size at the record's corner, held inside the band
    // objects may lie in.
    Rect frameAround(const Record &record, Size body) const;
    // The frame a corner resize of the card may take for the one the pointer asks for.
    virtual Rect resizedFrame(const View &view, const Rect &proposed) const = 0;
    ReferenceCardFrameHost frameHost() override;
    // The marks the hosting knows of and the card does not: an enabled reminder.
    void markReminder(View &view, const Record &record) const;
    bool holdsFrame(const View &view) const override;
    // A new record placed at a free spot of the visible text for a card of `area`, as one step
    // under the action name, selected and scrolled to.
    QUuid insertAtFreeSpot(Record record, Size area, const QString &actionName);

private:
    CardKind m_kind;
};
