/*
 * Gives contact cards and link previews their common behaviour, as a template compiled here for
 * both. The records live in the kind's slot: an edit copies the list, changes the copy and hands
 * it back through apply, so the slot's own list is not altered in place. The views get their
 * behaviour from frameHost, whose gesture callbacks lead to the drag, resize and commit methods
 * each kind supplies.
 */
#include "objects/references/FramedCardHosting.h"

#include "editor/clipboard/ObjectCopyWriters.h"
#include "editor/floating/NoteRemindersForObjects.h"
#include "model/objects/cards/FloatingContactCard.h"
#include "model/objects/cards/FloatingLinkPreview.h"
#include "objects/hosting/FloatingClipboardCopy.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingFootnoteSteps.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/references/contacts/FloatingContactCardView.h"
#include "objects/references/frame/SharedFrameHost.h"
#include "objects/references/links/FloatingLinkPreviewView.h"

#include <QtCore/QMimeData>

template<class Record, class View>
FramedCardHosting<Record, View>::FramedCardHosting(FloatingObjectHost &host, Slot &slot,
                                                   QObject *parent,
                                                   ReminderAnchor::Kind reminderKind)
    : KindSlotHosting<Record, View>(host, slot, parent), m_reminderKind(reminderKind)
{
    // The host is held by reference, so it must outlive this hosting. The reminder is looked up on
    // each call, so one switched off later stops counting with no update here.
    hasAnchoredReminder = [&host, reminderKind](const QUuid &cardID) {
        return hasEnabledReminderAt(host.textView(), ReminderAnchor{reminderKind, cardID, {}});
    };
}

template<class Record, class View>
int FramedCardHosting<Record, View>::badgeCount(const Record &card) const
{
    // Each condition adds 0 or 1: a footnote without an enabled reminder gives 1, both give 2. An
    // emptied hasAnchoredReminder counts as no reminder.
    return int(card.footnoteID.has_value()) +
           int(hasAnchoredReminder && hasAnchoredReminder(card.id));
}

template<class Record, class View>
void FramedCardHosting<Record, View>::update(const Record &card, const QString &actionName)
{
    QList<Record> cards = m_slot.records();
    for (Record &c : cards) {
        if (c.id == card.id) {
            c = card;
            this->apply(cards, actionName);
            return;
        }
    }
}

template<class Record, class View> void FramedCardHosting<Record, View>::copy(const QUuid &id)
{
    const auto found = card(id);
    if (!found)
        return;
    // The lambda owns its copy of the record, so what it writes does not depend on the slot's list
    // at the time it runs.
    FloatingClipboardCopy::put(
        [record = *found](QMimeData &data) { ObjectCopyWriters::write(data, record); },
        m_host.footnotes(), found->footnoteID);
}

template<class Record, class View> bool FramedCardHosting<Record, View>::deleteSelected()
{
    return this->deleteSelectedBy([this](const QUuid &id) { deleteCard(id); });
}

template<class Record, class View>
void FramedCardHosting<Record, View>::removeFootnote(const QUuid &id)
{
    FloatingFootnoteSteps::remove(m_host, m_slot, id);
}

template<class Record, class View> void FramedCardHosting<Record, View>::redrawViews()
{
    for (FloatingObjectView *view : m_slot.liveViews())
        view->update();
}

template<class Record, class View>
ReferenceCardFrameHost FramedCardHosting<Record, View>::frameHost()
{
    // The cast is unchecked, so the frame host built here may be given to views of type View and
    // to no others.
    const auto cardView = [](ReferenceCardFrameView &view) -> View & {
        return static_cast<View &>(view);
    };
    ReferenceCardFrameHost frame = sharedFrameHost(m_host, m_slot, m_slot.kind());
    hostReminders(frame, m_host, m_reminderKind);
    frame.move = [this, cardView](ReferenceCardFrameView &view, Point origin) {
        dragView(cardView(view), origin);
    };
    frame.resize = [this, cardView](ReferenceCardFrameView &view, const Rect &proposed) {
        resizeView(cardView(view), proposed);
    };
    frame.commit = [this, cardView](ReferenceCardFrameView &view, bool resized) {
        commitGesture(cardView(view), resized);
    };
    hostFootnotes(frame, m_host, *this);
    return frame;
}

template<class Record, class View>
std::optional<Record> FramedCardHosting<Record, View>::card(const QUuid &id) const
{
    const Record *found = m_slot.record(id);
    return found ? std::optional(*found) : std::nullopt;
}

template<class Record, class View>
Point FramedCardHosting<Record, View>::clampedOrigin(Point origin, Size bodySize) const
{
    // The body is passed as it lies inside the view, 6 points in from the corner, so the band
    // holds the body and not the margin: an origin of (100, 40) puts the body at (106, 46).
    return FloatingObjectsShared::clampedOrigin(
        origin, Rect{{margin, margin}, bodySize},
        FloatingObjectsShared::contentBand(m_host.textView()));
}

// The definitions above are visible in this source alone, so another card kind needs its own line
// here or its hosting fails to link.
template class FramedCardHosting<FloatingContactCard, FloatingContactCardView>;
template class FramedCardHosting<FloatingLinkPreview, FloatingLinkPreviewView>;
