#include "platform/Logging.h"
#include "store/NoteStore.h"
#include "windows/NoteWindowManager.h"

bool NoteWindowManager::flushAllEditors(bool endEditing)
{
    Q_UNUSED(endEditing) // the editor surface commits as it goes; nothing to end yet
    // A window moved moments ago: its frame reaches the record before the write.
    flushPendingFrames();
    const bool saved = m_store.flushPendingSaves();
    if (!saved)
        qCWarning(lcSaveLoad) << "flush before quit: the store could not write everything";
    return saved;
}

std::expected<void, FlushFailure> NoteWindowManager::flushForQuit()
{
    if (!flushAllEditors(true))
        return std::unexpected(FlushFailure::SaveFailed);
    return {};
}
