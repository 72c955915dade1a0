/*
 * Turns what the user does to a captioned card into record changes, and records into frames.
 * Records hold the corner of the body, views hold the frame around it, and `margin` converts
 * between the two in both directions. `frameHost` wires the view's requests to this class: moves
 * and resizes change only the live view until `commitGesture` writes the result through `update`,
 * while captions and insertions are stored directly. The reminder mark and the badge count are
 * both worked out from the slot's deletion status.
 */
#include "objects/references/CaptionedCardHosting.h"

#include "editor/floating/FloatingObjectDeletion.h"
#include "editor/floating/FloatingSelectionReach.h"
#include "editor/floating/NoteRemindersForObjects.h"
#include "editor/textview/reach/TextViewObjectCommands.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "model/objects/cards/FloatingFolderShortcut.h"
#include "model/objects/cards/FloatingNoteReference.h"
#include "model/values/FieldRules.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/references/ReferenceCardSteps.h"
#include "objects/references/folders/FloatingFolderShortcutView.h"
#include "objects/references/frame/SharedFrameHost.h"
#include "objects/references/notes/FloatingNoteReferenceView.h"
#include "platform/time/Scheduler.h"

#include <type_traits>

template<class Record, class View>
CaptionedCardHosting<Record, View>::CaptionedCardHosting(FloatingObjectHost &host, Slot &slot,
                                                         CardKind kind)
    : ReferenceCardHosting<Record, View>(host, slot), m_kind(std::move(kind))
{}

template<class Record, class View>
bool CaptionedCardHosting<Record, View>::hasCaption(const Record &record)
{
    return record.caption && !record.caption->isEmpty();
}

// The geometry's width is reduced by `margin` because `frameAround` already counts the right
// margin. Zero badges return early, as the subtraction must not apply to a strip that is absent.
template<class Record, class View>
double CaptionedCardHosting<Record, View>::badgeStripWidth(int badgeCount) const
{
    if (badgeCount <= 0)
        return 0;
    return ReferenceCardGeometry::badgeStripWidth(m_kind.frame, badgeCount) - margin;
}

template<class Record, class View>
int CaptionedCardHosting<Record, View>::badgeCount(const Record &record) const
{
    // The badges stand for what goes with the card when it is deleted.
    const FloatingObjectDeletionAttachmentStatus attached =
        this->m_slot.traits().deletionStatus(record);
    // The anchor is optional, so it is tested before it is dereferenced; a card without one counts
    // as having no reminder.
    const bool reminded = attached.reminderAnchor &&
                          hasEnabledReminderAt(this->m_host.textView(), *attached.reminderAnchor);
    return int(reminded) + int(attached.hasFootnote);
}

template<class Record, class View>
void CaptionedCardHosting<Record, View>::markReminder(View &view, const Record &record) const
{
    const FloatingObjectDeletionAttachmentStatus attached =
        this->m_slot.traits().deletionStatus(record);
    view.setHasEnabledReminder(
        attached.reminderAnchor &&
        hasEnabledReminderAt(this->m_host.textView(), *attached.reminderAnchor));
}

// An open caption editor counts as holding the frame, in addition to the cases of the base class.
template<class Record, class View>
bool CaptionedCardHosting<Record, View>::holdsFrame(const View &view) const
{
    return ReferenceCardHosting<Record, View>::holdsFrame(view) || view.isEditingCaption();
}

// A body of 200 by 100 recorded at (50, 40), with no badge or caption, asks for the origin (42,
// 32) and gets a frame of 216 by 116. The clamp is given the body's rectangle inside the frame,
// not the caption or badge strips, and it can shift the origin but not the size.
template<class Record, class View>
Rect CaptionedCardHosting<Record, View>::frameAround(const Record &record, Size body) const
{
    const double strip = badgeStripWidth(badgeCount(record));
    const double caption = ReferenceCardGeometry::captionStripHeight(m_kind.frame, hasCaption(record));
    const Point origin = FloatingObjectsShared::clampedOrigin(
        {record.x - margin, record.y - margin}, {margin, margin, body.width, body.height},
        FloatingObjectsShared::contentBand(this->m_host.textView()));
    return {origin, {strip + body.width + 2 * margin, body.height + caption + 2 * margin}};
}

namespace {

// Every record type other than the note reference gets the folder shortcut's kind, so another card
// type needs a branch of its own here.
template<class Record> constexpr ReminderAnchor::Kind captionedCardReminderKind()
{
    if constexpr (std::is_same_v<Record, FloatingNoteReference>)
        return ReminderAnchor::Kind::floatingNoteReference;
    else
        return ReminderAnchor::Kind::floatingFolderShortcut;
}

} // namespace

// Starts from the shared frame host and then replaces or adds the card's own callbacks. They hold
// this hosting or its host by reference, so both must outlive the returned object.
template<class Record, class View>
ReferenceCardFrameHost CaptionedCardHosting<Record, View>::frameHost()
{
    // The cast is unchecked: a view passed to these callbacks must really be a `View`.
    const auto card = [](ReferenceCardFrameView &view) -> View & {
        return static_cast<View &>(view);
    };
    FloatingObjectHost &host = this->m_host;
    ReferenceCardFrameHost frame = sharedFrameHost(host, this->m_slot, this->m_slot.traits().kind);
    frame.move = [&host](ReferenceCardFrameView &view, Point origin) {
        ReferenceCardSteps::dragLive(host, view, view.bodyInFrame(), origin);
    };
    // The frame is set before the wrap is refreshed, so that the text flows around the new size.
    // The record stays as it was until the commit.
    frame.resize = [this, card](ReferenceCardFrameView &view, const Rect &proposed) {
        view.setFrame(resizedFrame(card(view), proposed));
        view.update();
        this->m_host.refreshWrapAndContentHeight();
    };
    frame.commit = [this, card](ReferenceCardFrameView &view, bool resized) {
        commitGesture(card(view), resized);
    };
    hostFootnotes(frame, host, *this);
    hostReminders(frame, host, captionedCardReminderKind<Record>());
    frame.setCaption = [this](ReferenceCardFrameView &view, const std::optional<QString> &caption) {
        setCaption(view.objectID(), caption);
    };
    return frame;
}

// The record is taken by value, and any id, time or position it came with is overwritten.
template<class Record, class View>
QUuid CaptionedCardHosting<Record, View>::insertAtFreeSpot(Record record, Size area,
                                                           const QString &actionName)
{
    FloatingObjectHost &host = this->m_host;
    MirvoTextView &textView = host.textView();
    const Point spot = host.freeInsertionOrigin(area, host.fallbackInsertionOrigin(area));
    record.id = QUuid::createUuid();
    record.addedAt = textViewScheduler(textView).clock().now();
    // The spot is the frame's corner and the record stores the body's: a spot at x 100 is stored
    // as 108, from which `frameAround` asks for 100 again.
    record.x = FieldRules::clampedCoordinate(spot.x + margin);
    record.y = FieldRules::clampedCoordinate(spot.y + margin);
    QList<Record> records = this->m_slot.records();
    records.append(record);
    // The record has to be in the slot before its id can be selected and revealed.
    this->apply(records, actionName);
    this->select(record.id);
    revealInsertedObject(textView, record.id);
    return record.id;
}

template<class Record, class View>
void CaptionedCardHosting<Record, View>::commitGesture(View &view, bool resized)
{
    FloatingObjectHost &host = this->m_host;
    // The group drag is ended only after a move, since the test stops at `resized`. The hook may
    // be unset, and the gesture then counts as a single move.
    const bool ledGroup = !resized && host.endMultiDrag && host.endMultiDrag(view.objectID());
    const Rect frame = view.frame();
    const Rect body = view.bodyInFrame();
    this->update(
        view.objectID(),
        [&](Record &record) {
            // The reverse of `frameAround`: a frame at x 42 stores 50. Width and height are
            // written only after a resize, so a plain move leaves the stored size untouched.
            record.x = frame.minX() + margin;
            record.y = frame.minY() + margin;
            if (resized) {
                record.widthPoints = body.width();
                record.heightPoints = body.height();
            }
        },
        resized    ? m_kind.resizeAction
        : ledGroup ? QStringLiteral("Move Items")
                   : m_kind.moveAction);
    host.updateFloatingExclusionPaths();
}

template<class Record, class View>
void CaptionedCardHosting<Record, View>::setCaption(const QUuid &id,
                                                    const std::optional<QString> &caption)
{
    // A missing caption and an empty one are both stored as no value, which keeps a record from
    // holding an empty caption.
    const bool removes = !caption || caption->isEmpty();
    const bool found = this->update(
        id, [&](Record &record) { record.caption = removes ? std::nullopt : caption; },
        removes ? QStringLiteral("Remove Caption") : QStringLiteral("Edit Caption"));
    // The selection is left alone when `update` reports that it changed no record.
    if (found)
        deselectAllFloatingObjects(this->m_host.textView());
}

// The member definitions are in this source file, so other sources can link only to the pairs
// instantiated here; a further card type needs its own line.
template class CaptionedCardHosting<FloatingFolderShortcut, FloatingFolderShortcutView>;
template class CaptionedCardHosting<FloatingNoteReference, FloatingNoteReferenceView>;
