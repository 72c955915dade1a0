#include "app/AppDelegate.h"

#include "app/AlertPresenter.h"
#include "app/instance/ApplicationActivation.h"
#include "app/instance/ExternalRequest.h"
#include "app/SharedNoteBundleImporter.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "store/NoteStore.h"
#include "windows/manager/NoteWindowManager.h"

void AppDelegate::handleExternalRequests(const InstanceHandoff &handoff, RequestOrigin origin)
{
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
    m_windowManager->performNewNoteCommand(true, false);
}

void AppDelegate::openNoteFromExternalReference(const QUuid &noteID)
{
    activateApplication();
    if (!m_store->noteExists(noteID)) {
        // No search index to clean on this desktop yet.
        qCInfo(lcLifecycle) << "external reference to a missing note"
                            << privateHash(Identifier::text(noteID));
        return;
    }
    m_windowManager->openNoteWindow(noteID, true, true, false);
}

void AppDelegate::reopen()
{
    const bool libraryWanted =
        m_store->preferences().dockClickAction == DockClickAction::OpenLibrary;
    if (libraryWanted || m_store->notes().isEmpty()) {
        qCInfo(lcLifecycle) << "reopen: the library is not available yet";
        return;
    }
    // Until a note can be peeked out, the last used note simply comes forward.
    const std::optional<QUuid> last = m_windowManager->lastUsedNoteID();
    if (!last || !m_windowManager->openNoteWindow(*last, true, true, false))
        qCInfo(lcLifecycle) << "reopen: no last used note to show";
}

void AppDelegate::importSharedNoteBundle(const QString &path)
{
    const auto imported = m_bundleImporter->importBundle(path);
    if (!imported) {
        AlertRequest alert;
        alert.style = AlertRequest::Style::Warning;
        alert.message = tr("Couldn’t Import Shared Note");
        alert.informativeText = imported.error();
        m_alerts->present(alert);
        return;
    }
    activateApplication();
    if (imported->firstNoteID)
        m_windowManager->openNoteWindow(*imported->firstNoteID, true, true, false);
    if (imported->missingAttachmentCount > 0) {
        AlertRequest notice;
        notice.style = AlertRequest::Style::Informational;
        notice.message = tr("Imported with Missing Attachments");
        const int missing = imported->missingAttachmentCount;
        notice.informativeText =
            missing == 1 ? tr("1 attachment could not be found in the shared note.")
                         : tr("%1 attachments could not be found in the shared note.").arg(missing);
        m_alerts->present(notice);
    }
}
