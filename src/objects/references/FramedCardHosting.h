#pragma once

#include "model/note/ReminderAnchor.h"
#include "objects/hosting/KindSlotHosting.h"

#include <functional>
#include <optional>

class FloatingObjectHost;
struct ReferenceCardFrameHost;

// What the hostings of contact and link cards share on a note's text view: the kind's slot,
// whose views sit a 6-point margin around their body with a badge strip to the right (an
// enabled reminder, a footnote); a changed card stored whole as one named undo step; the copy,
// the Delete key and the footnote's removal. Each kind adds its frame, its content and its
// gestures.
template<class Record, class View> class FramedCardHosting : public KindSlotHosting<Record, View>
{
public:
    using Slot = typename KindSlotHosting<Record, View>::Slot;

    static constexpr double margin = 6;

    // The footnote and the reminder badges a card shows: 0 to 2.
    int badgeCount(const Record &card) const;

    // A card changed in its content under the action name; one no longer there changes nothing.
    void update(const Record &card, const QString &actionName);

    // The card and its footnote on the clipboard.
    void copy(const QUuid &id);
    // The Delete key's: false when no card of the kind is selected.
    bool deleteSelected();
    virtual void deleteCard(const QUuid &id) = 0;
    virtual void insertFootnote(const QUuid &id) = 0;
    void removeFootnote(const QUuid &id);
    // Marks every card view for redrawing (the note's colours changed).
    void redrawViews();

    // Whether an enabled reminder of the note points at a card; tests lend their own.
    std::function<bool(const QUuid &cardID)> hasAnchoredReminder;

protected:
    FramedCardHosting(FloatingObjectHost &host, Slot &slot, QObject *parent,
                      ReminderAnchor::Kind reminderKind);

    // The live gestures move only the view's frame; the commit reads that frame.
    virtual void dragView(View &view, Point proposedOrigin) = 0;
    virtual void resizeView(View &view, const Rect &proposedFrame) = 0;
    virtual void commitGesture(View &view, bool resized) = 0;
    // What the card views' frames ask of the hosting: selection, colour, reminders, the
    // gestures and the footnote; the kind adds what it has besides.
    ReferenceCardFrameHost frameHost();

    std::optional<Record> card(const QUuid &id) const;
    // The view origin for a body of `bodySize` proposed at `origin`, held inside the band
    // objects may lie in.
    Point clampedOrigin(Point origin, Size bodySize) const;

    using KindSlotHosting<Record, View>::m_host;
    using KindSlotHosting<Record, View>::m_slot;

private:
    ReminderAnchor::Kind m_reminderKind;
};
