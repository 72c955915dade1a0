/*
 * Carries out the requests found in a handoff of arguments: a new note, an existing note, or a
 * shared bundle to import. Bundles go through a queue. importSharedNoteBundle adds a path,
 * importNextSharedNoteBundle starts one import, and finishSharedNoteBundle moves on once the
 * result and any alert about it are dealt with. m_importingBundle stays set through the whole run,
 * so imports don't overlap.
 */
#include "app/AppDelegate.h"

#include "app/AlertPresenter.h"
#include "app/instance/ApplicationActivation.h"
#include "app/instance/ExternalRequest.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "store/NoteStore.h"
#include "store/StoreLinks.h"
#include "windows/export/NoteExport.h"
#include "windows/export/shareable/ShareableImportAlerts.h"
#include "windows/export/shareable/ShareableImportResult.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/notes/NewNotes.h"
#include "windows/services/peek/PeekShortcut.h"

void AppDelegate::handleExternalRequests(const InstanceHandoff &handoff, RequestOrigin origin)
{
    // Without a window manager the handoff is dropped, not kept for later.
    if (!m_windowManager)
        return;
    // A copy started without arguments is the user reaching for the program: the reopen.
    if (origin == RequestOrigin::LaterCopy && handoff.arguments.isEmpty()) {
        reopen();
        return;
    }
    for (const ExternalRequest &request : parseExternalRequests(handoff)) {
        switch (request.kind) {
        case ExternalRequest::Kind::NewNote:
            newNoteFromLauncher();
            break;
        case ExternalRequest::Kind::OpenNote:
            openNoteFromExternalReference(request.noteID);
            break;
        case ExternalRequest::Kind::ImportBundle:
            importSharedNoteBundle(request.bundlePath);
            break;
        case ExternalRequest::Kind::Ignored:
            qCInfo(lcLifecycle) << "ignored argument" << privateHash(request.argument);
            break;
        }
    }
}

void AppDelegate::newNoteFromLauncher()
{
    activateApplication();
    // Always a note on the desktop, never one routed into the library.
    m_windowManager->room<NewNotes>().performNewNoteCommand(true, false);
}

void AppDelegate::openNoteFromExternalReference(const QUuid &noteID)
{
    activateApplication();
    if (!m_store->noteExists(noteID)) {
        // A search result of a note gone since: the desktop's search forgets it.
        qCInfo(lcLifecycle) << "external reference to a missing note"
                            << privateHash(Identifier::text(noteID));
        m_store->searchIndex().deleteItems({noteID});
        return;
    }
    m_windowManager->openNoteWindow(noteID, true, true, false);
}

void AppDelegate::reopen()
{
    // Any other setting leads to the peek below.
    if (m_store->preferences().dockClickAction == DockClickAction::OpenLibrary) {
        m_windowManager->openLibrary();
        return;
    }
    m_windowManager->room<PeekShortcut>().peekLastNote();
}

void AppDelegate::importSharedNoteBundle(const QString &path)
{
    // Queued even when idle, because importNextSharedNoteBundle takes its work from the queue
    // alone. Three paths in one handoff are imported one after another, in that order.
    m_waitingBundles.append(path);
    if (!m_importingBundle)
        importNextSharedNoteBundle();
}

void AppDelegate::importNextSharedNoteBundle()
{
    // Clearing the flag lets the next bundle to arrive start a new run; left set, that bundle
    // would wait for good.
    if (m_waitingBundles.isEmpty() || !m_windowManager) {
        m_importingBundle = false;
        return;
    }
    m_importingBundle = true;
    // The result may come after the delegate is gone; the guarded pointer then turns the callback
    // into nothing.
    QPointer<AppDelegate> self(this);
    m_windowManager->room<NoteExport>().importShareableNote(
        m_waitingBundles.takeFirst(), [self](const ShareableImportResult &result) {
            if (self)
                self->finishSharedNoteBundle(result);
        });
}

void AppDelegate::finishSharedNoteBundle(const ShareableImportResult &result)
{
    QPointer<AppDelegate> self(this);
    // Serves as the completion of either alert. The button index is ignored, since however the
    // alert closes, the next bundle's turn has come.
    const auto next = [self](int) {
        if (self)
            self->importNextSharedNoteBundle();
    };
    if (!result.succeeded()) {
        AlertRequest alert = ShareableImportAlerts::importFailed(result);
        alert.finished = next;
        m_alerts->present(alert);
        return;
    }
    activateApplication();
    // A bundle can bring several notes or none; just the first is opened.
    if (!result.noteIDs.isEmpty())
        m_windowManager->openNoteWindow(result.noteIDs.constFirst(), true, false, false);
    // Nothing left out means no notice to wait for, so the next import starts at once. Otherwise
    // it starts when the notice closes.
    if (result.leftOutCount == 0) {
        importNextSharedNoteBundle();
        return;
    }
    AlertRequest notice = ShareableImportAlerts::missingAttachments(result.leftOutCount);
    notice.finished = next;
    m_alerts->present(notice);
}
