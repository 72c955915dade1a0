/*
 * Connects a kind's records to its card views, for file attachments, folder shortcuts and note
 * embeds. hostViews hands the slot an adapter that makes a view, lays it out again, says whether
 * its frame is to be left alone and moves it to the record's frame, with the kind supplying
 * makeView, layOut and frameFor. Changes go the other way through update, which passes an altered
 * copy of the list to apply. Deletion and footnotes are handed on to shared steps.
 */
#include "objects/references/ReferenceCardHosting.h"

#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/textview/reach/TextViewIntake.h"
#include "model/objects/cards/FloatingFolderShortcut.h"
#include "model/objects/cards/FloatingNoteReference.h"
#include "model/objects/media/FloatingFileAttachment.h"
#include "model/values/Logging.h"
#include "objects/hosting/FloatingFootnoteSteps.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingViewAdapter.h"
#include "objects/hosting/views/FloatingViewFrames.h"
#include "objects/references/FloatingFileAttachmentView.h"
#include "objects/references/ReferenceCardSteps.h"
#include "objects/references/folders/FloatingFolderShortcutView.h"
#include "objects/references/frame/ReferenceCardFrameHost.h"
#include "objects/references/notes/FloatingNoteReferenceView.h"
#include "platform/desktop/AlertRequest.h"

template<class Record, class View>
ReferenceCardHosting<Record, View>::ReferenceCardHosting(FloatingObjectHost &host, Slot &slot)
    : KindSlotHosting<Record, View>(host, slot)
{}

template<class Record, class View> void ReferenceCardHosting<Record, View>::hostViews()
{
    // The callbacks capture this hosting, so it has to outlive their use by the slot.
    typename Slot::Adapter adapter;
    adapter.makeView = [this](const Record &record) {
        View *view = makeView(record);
        // A kind may return no view, and the null then goes back to the slot as it is. The frame
        // host is set first, so layOut works on a view that already has it.
        if (view) {
            view->setFrameHost(frameHost());
            layOut(*view, record);
            view->setFrame(frameFor(record));
        }
        return view;
    };
    adapter.updateView = [this](View &view, const Record &record) {
        layOut(view, record);
    };
    // A card carried by a linking text box keeps the frame the drag gives it.
    adapter.holdsFrame = [this](View &view, const Record &record) {
        return holdsFrame(view) || m_host.linkedDragInFlightIDs().contains(record.id);
    };
    adapter.applyFrame = [this](View &view, const Record &record) {
        FloatingViewFrames::follow(view, frameFor(record));
    };
    m_slot.setAdapter(std::move(adapter));
    FloatingFootnoteSteps::removeWithRecords(m_host, m_slot);
}

template<class Record, class View>
bool ReferenceCardHosting<Record, View>::holdsFrame(const View &view) const
{
    // During a gesture the view's frame runs ahead of the stored record, so applying the record's
    // frame would pull the card back.
    return view.isDragging() || view.isResizing();
}

template<class Record, class View>
bool ReferenceCardHosting<Record, View>::update(const QUuid &id,
                                                const std::function<void(Record &)> &change,
                                                const QString &actionName)
{
    // The change runs on a copy, so the slot's records stay as they are until apply takes the
    // list. An unknown id returns false without an apply.
    QList<Record> records = m_slot.records();
    for (Record &record : records) {
        if (record.id != id)
            continue;
        change(record);
        this->apply(records, actionName);
        return true;
    }
    return false;
}

template<class Record, class View>
void ReferenceCardHosting<Record, View>::deleteAfterConfirmation(const QUuid &id,
                                                                 const QString &actionName)
{
    ReferenceCardSteps::deleteAfterConfirmation(m_host, m_slot, id, actionName);
}

template<class Record, class View>
void ReferenceCardHosting<Record, View>::showAlert(const AlertRequest &alert) const
{
    // A presentAlert set on the hosting replaces the window's own outlet. With neither, the
    // message is only logged and alert.finished is not called from here, so whatever waits for the
    // answer does not happen.
    if (presentAlert) {
        presentAlert(alert);
        return;
    }
    if (const auto &services = intakeServices(m_host.textView()))
        services->presentAlert(alert);
    else
        qCWarning(lcAttachments) << "no alert queue to say:" << alert.message;
}

template<class Record, class View>
void ReferenceCardHosting<Record, View>::insertFootnote(const QUuid &id)
{
    ReferenceCardSteps::insertFootnote(m_host, m_slot, id);
}

template<class Record, class View>
void ReferenceCardHosting<Record, View>::removeFootnote(const QUuid &id)
{
    FloatingFootnoteSteps::remove(m_host, m_slot, id);
}

// The member definitions are in this source, so a further kind needs its own line here to link.
template class ReferenceCardHosting<FloatingFileAttachment, FloatingFileAttachmentView>;
template class ReferenceCardHosting<FloatingFolderShortcut, FloatingFolderShortcutView>;
template class ReferenceCardHosting<FloatingNoteReference, FloatingNoteReferenceView>;
