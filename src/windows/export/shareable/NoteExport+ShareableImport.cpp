/*
 * Starts an import session for a package file, lending it this object's store, media inspector and
 * screen lookup.
 */
#include "windows/export/NoteExport.h"

#include "editor/intake/AttachmentIntakeServices.h"
#include "store/NoteStore.h"
#include "windows/export/shareable/ShareableImportSession.h"
#include "windows/manager/rooms/NoteWindowIntake.h"
#include "windows/placement/CurrentScreens.h"

void NoteExport::importShareableNote(const QString &packagePath,
                                     std::function<void(const ShareableImportResult &)> done)
{
    ShareableImportSession::Services services;
    services.store = &m_store;
    services.inspector = m_intake.intakeServices()->mediaFileInspector();
    // Called by the session only after the attachments are in, so it reports the screen under the
    // pointer at that moment, not at the start.
    services.visibleFrame = [this]() -> std::optional<Rect> {
        const std::optional<ScreenInfo> screen = m_intake.screens().screenUnderPointer();
        if (!screen)
            return std::nullopt;
        return screen->visibleFrame;
    };
    // As the session's parent, this object takes an unfinished session down with it.
    ShareableImportSession::start(packagePath, std::move(services), std::move(done), this);
}
