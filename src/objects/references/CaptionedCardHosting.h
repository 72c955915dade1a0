#pragma once

#include "model/objects/cards/ReferenceCardGeometry.h"
#include "objects/references/ReferenceCardHosting.h"

class QWidget;

// The reference cards the user may resize and caption (folder shortcuts, note embeds): a body
// `margin` inside the frame, with the caption strip below it and a strip of badges to its
// right (one for an enabled reminder, one for a footnote), that opens on a click; a corner
// resize within the frame the kind allows; the commit of a move or a resize, which stores the
// body's size too; and the caption.
template<class Record> class CaptionedCardHosting : public ReferenceCardHosting<Record>
{
public:
    using Slot = typename ReferenceCardHosting<Record>::Slot;

    static constexpr double margin = 8;

    // The end of a drag (the kind's move name, or "Move Items" when it led several) or of a
    // resize (the kind's resize name).
    void commitGesture(ReferenceCardView &view, bool resized);
    // An empty caption removes it ("Remove Caption"), any other sets it ("Edit Caption");
    // either way no floating object stays selected.
    void setCaption(const QUuid &id, const std::optional<QString> &caption);
    // The strip right of the body that the frame counts: 18 points a badge, 8 between two,
    // then the kind's end; none without a badge.
    double badgeStripWidth(int badgeCount) const;

    // The caption prompt tests lend (none when cancelled).
    std::function<std::optional<QString>(QWidget *parent, const QString &current)> askCaption;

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
    // The card's frame around a body of that size at the record's corner, held inside the band
    // objects may lie in.
    Rect frameAround(const Record &record, Size body) const;
    ReferenceCardView::Layout cardLayout(const Record &record) const;
    // The frame a corner resize of the card may take for the one the pointer asks for.
    virtual Rect resizedFrame(const ReferenceCardView &view, const Rect &proposed) const = 0;
    // A card for the record as makeCard makes it, resizable and opening on a click, its resize
    // and commit the ones above.
    ReferenceCardView *makeCaptionedCard(const Record &record,
                                         ReferenceCardView::Delegate delegate);
    // A new record placed at a free spot of the visible text for a card of `area`, as one step
    // under the action name, selected and scrolled to.
    QUuid insertAtFreeSpot(Record record, Size area, const QString &actionName);
    void editCaption(const QUuid &id);

private:
    int badgeCount(const Record &record) const;

    CardKind m_kind;
};
