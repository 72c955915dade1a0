#pragma once

#include "model/values/Geometry.h"
#include "objects/hosting/KindSlotHosting.h"

#include <QtCore/QPointer>
#include <functional>
#include <memory>
#include <optional>

class FloatingObjectHost;
struct AlertRequest;
struct ReferenceCardFrameHost;

// What the hostings of file cards, folder shortcuts and note embeds share on a note's text
// view: the kind's slot, whose views the kind makes and lays out, their frames held while the
// user drags, resizes or types on them and set only when they move by half a point; changes of
// one record as one named undo step; deletion after its question, the footnotes and the
// alerts. Each kind adds its frame, its content and its operations.
template<class Record, class View> class ReferenceCardHosting : public KindSlotHosting<Record, View>
{
public:
    using Slot = typename KindSlotHosting<Record, View>::Slot;

    virtual Rect frameFor(const Record &record) const = 0;

    void insertFootnote(const QUuid &id);
    void removeFootnote(const QUuid &id);

    // Where the kind's alerts go; tests lend their own. Unset, the note window's alert queue.
    std::function<void(const AlertRequest &)> presentAlert;

protected:
    ReferenceCardHosting(FloatingObjectHost &host, Slot &slot);

    // Gives the slot this hosting's views, and the records' footnotes go with them; once,
    // right after the hosting is made.
    void hostViews();

    // None when the kind cannot show the record yet. A card made is given the frame host,
    // laid out and framed before it shows.
    virtual View *makeView(const Record &record) = 0;
    virtual void layOut(View &view, const Record &record) = 0;
    // What every card of the kind asks of its hosting.
    virtual ReferenceCardFrameHost frameHost() = 0;
    // While true the card's frame is the user's: a gesture or an edit is under way.
    virtual bool holdsFrame(const View &view) const;

    // The record changed as `change` says, applied under the action name; false without one.
    bool update(const QUuid &id, const std::function<void(Record &)> &change,
                const QString &actionName);
    void deleteAfterConfirmation(const QUuid &id, const QString &actionName);
    void showAlert(const AlertRequest &alert) const;

    using KindSlotHosting<Record, View>::m_host;
    using KindSlotHosting<Record, View>::m_slot;
};
