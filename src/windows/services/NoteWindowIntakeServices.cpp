/*
 * Answers an editor's questions about attachments, mostly by asking the window manager and its
 * store. The manager is tested before each use: without it the reads give an empty, false or
 * default answer, and alerts and recognised text are dropped. The manager itself makes the one
 * instance, on first request.
 */
#include "windows/services/NoteWindowIntakeServices.h"

#include "editor/host/NoteWindowHost.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "model/note/record/NoteRecord.h"
#include "objects/media/images/ImageOCRService.h"
#include "platform/media/FfmpegMediaTool.h"
#include "platform/process/LadderVideoShrinker.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "store/attachments/NoteAttachments.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/window/reach/NoteWindowTextView.h"

#include <QtWidgets/QTextEdit>

// The shrinker and its media tool share the main scheduler, and everyone who asks gets this one
// shrinker.
NoteWindowIntakeServices::NoteWindowIntakeServices(NoteWindowManager &manager)
    : m_manager(&manager), m_shrinker(std::make_shared<LadderVideoShrinker>(
                               std::make_shared<FfmpegMediaTool>(Scheduler::main()),
                               Scheduler::main(), largeTemporaryRoot()))
{}

std::shared_ptr<VideoShrinker> NoteWindowIntakeServices::videoShrinker() const
{
    return m_shrinker;
}

std::optional<QUuid> NoteWindowIntakeServices::noteID(const MirvoTextView &view) const
{
    // A text view that belongs to no note window has no host, and so no note id.
    const NoteWindowHost *host = NoteWindowHost::of(&asTextEdit(view));
    return host ? host->hostedNoteID() : std::nullopt;
}

MirvoTextView *NoteWindowIntakeServices::editorShowingNote(const QUuid &noteID) const
{
    return asNoteTextView(noteWindowTextView(m_manager ? m_manager->window(noteID) : nullptr));
}

bool NoteWindowIntakeServices::isSealedNote(const QUuid &noteID) const
{
    return m_manager && m_manager->isNoteSealed(noteID);
}

QString NoteWindowIntakeServices::attachmentFolder() const
{
    // An empty path tells the caller there is no folder to use, also while the data folder is
    // unavailable.
    if (!m_manager || m_manager->store().isDataFolderUnavailable())
        return {};
    return m_manager->store().paths().attachments;
}

bool NoteWindowIntakeServices::isAttachmentReferencedElsewhere(
    const QUuid &attachmentID, const std::optional<QUuid> &noteID) const
{
    if (!m_manager)
        return false;
    const NoteStore &store = m_manager->store();
    // A sealed body may name it where no list shows.
    if (store.attachmentReferencesAreOpaque())
        return true;
    QList<NoteRecord> others = store.notes();
    // This filters a copy, so the store's notes stay as they are. With no `noteID` the comparison
    // is false for every note and none is left out.
    others.removeIf([&noteID](const NoteRecord &note) { return note.id == noteID; });
    // Preferences and recently deleted items count as references too: an attachment listed only by
    // the given note yields false, but true if a recently deleted item also holds it.
    return NoteAttachments::referencedIDs(others, store.preferences(),
                                          store.recentlyDeletedAttachmentIDs())
        .contains(attachmentID);
}

bool NoteWindowIntakeServices::addCaptionOnDrop() const
{
    return m_manager && m_manager->store().preferences().addCaptionOnDrop;
}

ImageDoubleClickAction NoteWindowIntakeServices::imageDoubleClickAction() const
{
    // Naming the base class calls its default directly; an unqualified call would come back here
    // and never end.
    return m_manager ? m_manager->store().preferences().imageDoubleClickAction
                     : AttachmentIntakeServices::imageDoubleClickAction();
}

void NoteWindowIntakeServices::presentAlert(const AlertRequest &request)
{
    if (m_manager)
        Q_EMIT m_manager->alertRequested(request);
}

void NoteWindowIntakeServices::storeRecognizedImageText(const QUuid &noteID, const QUuid &imageID,
                                                        const QString &text)
{
    if (m_manager)
        ImageOCRService::storeRecognizedImageText(m_manager->store(), noteID, imageID, text);
}

const std::shared_ptr<AttachmentIntakeServices> &NoteWindowManager::intakeServices()
{
    // Made once and kept, so later calls return the same services. The reference is to the
    // manager's own member: a caller that needs it longer than the manager lives must copy the
    // pointer.
    if (!m_intakeServices)
        m_intakeServices = std::make_shared<NoteWindowIntakeServices>(*this);
    return m_intakeServices;
}
