#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

enum class FloatingKind;
class Date;
class FloatingObjectHost;
class MirvoTextView;
class QObject;
template<class Record, class View> class FloatingKindSlot;

namespace PlainCards {

// Brings a just-inserted card's frame, with a 16-point margin, into sight when the scroll
// guard allows; out of the template, so the card kinds need not know the guard.
void revealInserted(MirvoTextView &view, const Rect &frame);
// The note's clock, which stamps a card when it is added.
Date now(const MirvoTextView &view);
// Where the view of a card whose body is proposed at `bodyOrigin` goes, its body kept in the
// text view's band; out of the template, so the card kinds need not know the band.
Point clampedViewOrigin(const MirvoTextView &view, Point bodyOrigin, Size body, double margin);

} // namespace PlainCards

// What every card kind does the same way on the note's text view: select, store a changed
// record, remove one by its card or by the Delete key, drag live within the band, insert at a
// free spot, and install the slot's view adapter. Every stored change goes through the slot's
// apply, so it is one named undo step that reaches the note. The steps are in
// PlainCardKindImpl.h, which each card kind's own source includes and instantiates once, so the
// kind's includers need neither the slot, the host nor the text view.
template<class Record, class View> class PlainCardKind
{
public:
    using Slot = FloatingKindSlot<Record, View>;
    using Records = QList<Record>;
    // The transparent margin around a card's body.
    static constexpr double margin = 6;

    // Makes the kind's slot and installs it on the host in place of the default one.
    PlainCardKind(FloatingObjectHost &host, FloatingKind kind);

    FloatingObjectHost &host() const { return m_host; }
    Slot &slot() const { return *m_slot; }
    // The kind's records, one of them by id, and its live card; through these the kind's
    // includers read the slot without knowing it.
    const Records &records() const;
    const Record *record(const QUuid &id) const;
    View *view(const QUuid &id) const;
    // Lives as long as the slot (the kind's hosting is made its child).
    QObject *lifetime() const;

    // Views made by `make`, laid out by `frameFor` unless the user holds them; a gesture still
    // under way when the note's edits are swept lands as it stands; the Delete key removes
    // the selected card with `removeSelected`.
    template<class Owner>
    void installViews(Owner *owner, std::function<View *(const Record &)> make,
                      std::function<Rect(const Record &)> frameFor,
                      std::function<bool()> removeSelected);

    void select(const std::optional<QUuid> &id) const;

    // The list as one undo step under the action name.
    void apply(const Records &records, const std::optional<QString> &actionName) const;
    // Stores the list without an undo step (changes that are not the user's edits).
    void applyWithoutUndo(const Records &records) const;

    // The record with the same id replaced; an unknown id changes nothing. Without undo the
    // action name is ignored.
    void replace(const Record &record, const std::optional<QString> &actionName,
                 bool registersUndo = true) const;

    // The card's own delete: the kind's selection ends even when another card held it.
    void remove(const QUuid &id, const QString &actionName) const;

    // The Delete key's: false when no card of the kind is selected.
    bool removeSelected(const QString &actionName) const;

    // The widest a card's body is drawn: the layout width + 18, never below 80.
    double widestBody() const;

    // The view origin a body at `bodyOrigin` of `body` size is shown at, inside the band.
    Point clampedViewOrigin(Point bodyOrigin, Size body) const;
    Rect frameAround(Point bodyOrigin, Size body) const;
    // The frame of a card drawn at `scale` times its base body, narrowed to the widest body
    // but keeping its proportions.
    Rect scaledFrameAround(Point bodyOrigin, Size baseBody, double scale) const;

    // A step of a drag: the card moves within the band, the multi-selection follows; the
    // record stays.
    void drag(View &view, Point proposedOrigin) const;

    // Ends the multi-selection drag the card led; true when it committed followers.
    bool endGroupDrag(const View &view) const;

    // The end of a drag: the card's place as one step under the action name, once the
    // followers of a multi-selection it led have landed.
    void commitMove(const View &view, const QString &actionName) const;
    // The end of a corner resize of a card that scales: its place and its new scale.
    void commitScale(const View &view, double scale, const QString &actionName) const requires
        requires(Record &record)
    {
        record.scale = 1.0;
    };

    // The card's record with its body where the view now shows it; none once it is gone.
    std::optional<Record> placedRecord(const View &view) const;

    // The body corner of a new card whose view has `frameSize`: a free spot of the visible
    // text, within ±1,000,000.
    Point insertionBodyOrigin(Size frameSize) const;

    // A new card with a body of `bodySize` at a free spot of the visible text, under a fresh id
    // and stamped with the note's clock, inserted under the insert's name.
    QUuid insertNew(Record record, Size bodySize, const QString &actionName) const;

    // Appends the record under the insert's name, selects it and brings it into view.
    QUuid insert(const Record &record, const QString &actionName) const;

    void redrawViews() const;

    MirvoTextView &textView() const;

private:
    Records without(const QUuid &id) const;

    FloatingObjectHost &m_host;
    FloatingKind m_kind;
    Slot *m_slot;
};
