/*
 * Sets up the card actions, lends their shortcuts bridge to the rest of the program and runs
 * shortcuts from cards. installProgramBridge and releaseProgramBridge bracket the lending, while
 * card runs use the bridge directly and report failures as alerts. Reminders and dictation are
 * passed straight on to the rooms that handle them.
 */
#include "windows/noteactions/CardNoteActions.h"

#include "objects/references/shortcuts/ShortcutHosting.h"
#include "platform/desktop/AlertRequest.h"
#include "platform/shortcuts/LinuxShortcutsBridge.h"
#include "platform/shortcuts/ShortcutsBridge.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/voice/NoteDictation.h"

#include <utility>

namespace {

// The kind picks the headline, with permission, blocked and other sharing one; the failure's own
// message goes below it as the detail.
AlertRequest shortcutFailureAlert(const ShortcutsBridge::RunFailure &failure)
{
    using Kind = ShortcutsBridge::RunFailure::Kind;
    AlertRequest alert;
    alert.style = AlertRequest::Style::Warning;
    switch (failure.kind) {
    case Kind::missing:
        alert.message = CardNoteActions::tr("Shortcut not found");
        break;
    case Kind::unreachable:
        alert.message = CardNoteActions::tr("Couldn’t reach Shortcuts");
        break;
    case Kind::permission:
    case Kind::blocked:
    case Kind::other:
        alert.message = CardNoteActions::tr("Couldn’t run the shortcut");
        break;
    }
    alert.informativeText = failure.message;
    alert.buttons = {CardNoteActions::tr("OK")};
    return alert;
}

} // namespace

CardNoteActions::CardNoteActions(const NoteWindowRoomContext &context, NoteDictation &dictation)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler),
      m_shell(context.shell), m_dictation(dictation),
      m_desktopShortcuts(std::make_unique<LinuxShortcutsBridge>(context.scheduler))
{}

// Defined here because the header only declares ShortcutsBridge, and destroying the unique_ptr
// needs the complete type.
CardNoteActions::~CardNoteActions() = default;

void CardNoteActions::installProgramBridge()
{
    // Lent as a bare pointer while ownership stays here. The destructor does not take it back, so
    // releaseProgramBridge has to be called before this object goes.
    ShortcutHosting::setProgramBridge(m_desktopShortcuts.get());
}

void CardNoteActions::releaseProgramBridge()
{
    // Taken back only if it is still this one; a bridge installed by someone else in the meantime
    // stays.
    if (ShortcutHosting::programBridge() == m_desktopShortcuts.get())
        ShortcutHosting::setProgramBridge(nullptr);
}

void CardNoteActions::openNoteReminders(const QUuid &noteID, const std::optional<QUuid> &reminderID)
{
    m_windows.room<FullPictureHost>().openNoteReminders(noteID, reminderID);
}

std::optional<QUuid> CardNoteActions::dictatingNoteID() const
{
    return m_dictation.dictatingNoteID();
}

QMetaObject::Connection CardNoteActions::observeDictation(QObject *receiver,
                                                          std::function<void()> changed)
{
    return m_dictation.observeDictation(receiver, std::move(changed));
}

void CardNoteActions::stopDictationFromCard()
{
    m_dictation.stopDictation();
}

void CardNoteActions::runShortcutFromCard(const QString &shortcutID)
{
    // A second click while the first run is under way starts nothing.
    if (shortcutID.isEmpty() || m_runningCardShortcutIDs.contains(shortcutID))
        return;
    // Marked before the run starts, so that even a callback arriving during the call finds the ID
    // to remove. Marked afterwards, the ID could stay in the set and block later runs.
    m_runningCardShortcutIDs.insert(shortcutID);
    m_desktopShortcuts->runShortcut(shortcutID, this,
                                    [this, shortcutID](const ShortcutsBridge::RunResult &failure) {
                                        // Cleared on success and failure alike, and before the
                                        // alert, so the shortcut can be run again. An empty result
                                        // means the run succeeded.
                                        m_runningCardShortcutIDs.remove(shortcutID);
                                        if (failure)
                                            m_windows.postAlert(shortcutFailureAlert(*failure));
                                    });
}
