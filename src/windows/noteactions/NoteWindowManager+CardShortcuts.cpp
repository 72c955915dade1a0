/*
 * Runs a desktop shortcut for a note's card and turns a failed run into an alert. The set of
 * running identifiers holds back repeats of the same shortcut, while different ones may run side
 * by side.
 */
#include "windows/manager/NoteWindowManager.h"

#include "platform/desktop/AlertRequest.h"
#include "platform/shortcuts/ShortcutsBridge.h"

namespace {

AlertRequest shortcutFailureAlert(const ShortcutsBridge::RunFailure &failure)
{
    using Kind = ShortcutsBridge::RunFailure::Kind;
    AlertRequest alert;
    alert.style = AlertRequest::Style::Warning;
    switch (failure.kind) {
    case Kind::missing:
        alert.message = NoteWindowManager::tr("Shortcut not found");
        break;
    case Kind::unreachable:
        alert.message = NoteWindowManager::tr("Couldn’t reach Shortcuts");
        break;
    // These three kinds share one headline; what sets them apart reaches the user through
    // failure.message below.
    case Kind::permission:
    case Kind::blocked:
    case Kind::other:
        alert.message = NoteWindowManager::tr("Couldn’t run the shortcut");
        break;
    }
    alert.informativeText = failure.message;
    alert.buttons = {NoteWindowManager::tr("OK")};
    return alert;
}

} // namespace

void NoteWindowManager::runShortcutFromCard(const QString &shortcutID)
{
    // A second click while the first run is under way starts nothing.
    if (shortcutID.isEmpty() || m_runningCardShortcutIDs.contains(shortcutID))
        return;
    // Inserted before the call: if the callback came at once and the insertion followed it, the
    // identifier would stay in the set and block later clicks.
    m_runningCardShortcutIDs.insert(shortcutID);
    m_desktopShortcuts->runShortcut(shortcutID, this,
                                    [this, shortcutID](const ShortcutsBridge::RunResult &failure) {
                                        m_runningCardShortcutIDs.remove(shortcutID);
                                        // An empty result means the run succeeded, which needs no
                                        // alert.
                                        if (failure)
                                            Q_EMIT alertRequested(shortcutFailureAlert(*failure));
                                    });
}
