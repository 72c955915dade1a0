/*
 * Starts the import session with the window manager itself as parent and as the source of the
 * store, media inspector and screens.
 */
#include "windows/manager/NoteWindowManager.h"

#include "editor/intake/AttachmentIntakeServices.h"
#include "store/NoteStore.h"
#include "windows/export/shareable/ShareableImportSession.h"
#include "windows/placement/CurrentScreens.h"

void NoteWindowManager::importShareableNote(
    const QString &packagePath, std::function<void(const ShareableImportResult &)> done)
{
    ShareableImportSession::Services services;
    services.store = &m_store;
    services.inspector = intakeServices()->mediaFileInspector();
    // Without a screen under the pointer this gives nothing, and the session uses the first
    // imported note's frame instead.
    services.visibleFrame = [this]() -> std::optional<Rect> {
        const std::optional<ScreenInfo> screen = screens().screenUnderPointer();
        if (!screen)
            return std::nullopt;
        return screen->visibleFrame;
    };
    ShareableImportSession::start(packagePath, std::move(services), std::move(done), this);
}
