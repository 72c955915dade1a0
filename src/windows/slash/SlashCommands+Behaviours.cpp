/*
 * Carries out the slash commands that act on a note as a whole: window behaviours, quick actions,
 * collapsing, exporting and clearing folders. Behaviours and quick actions first read the note's
 * record and stop if it is gone. A behaviour then flips the state shared by the window's members
 * if there is one, and otherwise the note's own. Export goes through a small menu whose rows carry
 * their target in the action's data, from which the handler starts the export.
 */
#include "windows/slash/SlashCommands.h"

#include "model/insert/InsertCommandAction.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/input/GlobalPointer.h"
#include "store/NoteStore.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/export/LibraryExportTarget.h"
#include "windows/export/NoteExport.h"
#include "windows/locking/NoteLocks.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/reminders/NoteReminders.h"
#include "windows/services/MemberWindowSettings.h"
#include "windows/services/SpringServices.h"
#include "windows/services/peek/PeekServices.h"
#include "windows/services/peek/PeekShortcut.h"
#include "windows/slash/NoteFavorites.h"
#include "windows/slash/SlashCommandsPeers.h"
#include "windows/slash/SlashExportTarget.h"
#include "windows/voice/VoiceMemos.h"

#include <QtGui/QCursor>
#include <QtWidgets/QMenu>

namespace {

// PNG leaves the switch and shares the final return, so the function has a result for any value it
// is given.
LibraryExportFormat libraryFormat(NoteExportFormat format)
{
    switch (format) {
    case NoteExportFormat::pdf:
        return LibraryExportFormat::pdf;
    case NoteExportFormat::markdown:
        return LibraryExportFormat::markdown;
    case NoteExportFormat::png:
        break;
    }
    return LibraryExportFormat::png;
}

} // namespace

void SlashCommands::toggleWindowBehavior(NoteWindowBehavior behavior, const QUuid &noteID)
{
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!record)
        return;
    MemberWindowSettings &settings = m_windows.memberSettings();
    switch (behavior) {
    case NoteWindowBehavior::floatOnTop:
        // The members' shared answer wins over the record: if it is true the note stops floating,
        // whatever isFloating says. Without one, a record that is not floating gives true.
        m_popovers.setNoteFloating(
            noteID, !settings.membersFloatOnTop(noteID).value_or(record->isFloating));
        return;
    case NoteWindowBehavior::glueToDesktop: {
        // A glue change still waiting for the popover to close is overtaken by this one.
        m_popovers.pendingGlueState.remove(noteID);
        // The test asks whether there is a shared state, not whether it is on: a shared false
        // still enters the branch and becomes true, while nullopt goes on to the note's own flag.
        if (const auto glued = settings.membersGluedToDesktop(noteID)) {
            settings.setMembersGluedToDesktop(noteID, !*glued);
            return;
        }
        m_popovers.applyPendingGlueState(noteID, !record->isGluedToDesktop);
        return;
    }
    case NoteWindowBehavior::allDesktops:
        if (const auto everywhere = settings.membersShowOnAllSpaces(noteID)) {
            settings.setMembersShowOnAllSpaces(noteID, !*everywhere);
            return;
        }
        // The new value is worked out once from the record read above, and the callback assigns
        // it. Flipping the flag inside the callback would instead depend on the note's state when
        // it runs.
        m_popovers.setNoteLevelFlags(noteID,
                                     [everywhere = !record->showsOnAllSpaces](NoteRecord &note) {
                                         note.showsOnAllSpaces = everywhere;
                                     });
        return;
    }
}

void SlashCommands::performNoteQuickAction(NoteQuickAction action, const QUuid &noteID,
                                           const Rect &anchor)
{
    // Every quick action needs an existing note, though only the favourite one reads the record.
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!record)
        return;
    switch (action) {
    case NoteQuickAction::reminder:
        m_windows.room<NoteReminders>().showSlashReminderPicker(noteID, anchor);
        break;
    case NoteQuickAction::recordAudio:
        m_windows.room<VoiceMemos>().startVoiceRecording(noteID);
        break;
    case NoteQuickAction::favorite:
        // The reveal flag matters only when the note becomes a favourite; setNoteFavorite returns
        // before touching the window when one is removed.
        m_favorites.setNoteFavorite(noteID, !record->isPinned, true);
        break;
    case NoteQuickAction::noteInfo:
        m_popovers.presentContextPopoverCentered(noteID, true);
        break;
    case NoteQuickAction::lock:
        m_windows.room<NoteLocks>().confirmLockNote(noteID);
        break;
    }
}

// Peeking is also the fallback when the Spring is on but collapseNoteToBubble returns false. If
// there are no peek services either, the command does nothing.
void SlashCommands::collapseNoteFromSlash(const QUuid &noteID)
{
    // With the Spring off nothing becomes a bubble: the note (or its stack) peeks instead.
    if (m_store.preferences().springEnabled &&
        m_windows.springServices().collapseNoteToBubble(noteID))
        return;
    if (PeekServices *peeks = m_windows.room<PeekShortcut>().peek())
        peeks->peekNote(noteID, true);
}

// The menu has no parent, so the caller owns it and must see to its deletion.
QMenu *SlashCommands::makeSlashExportMenu(const QUuid &noteID)
{
    auto *menu = new QMenu;
    const struct
    {
        QString title;
        NoteExportFormat format;
    } items[] = {
        {tr("PDF"), NoteExportFormat::pdf},
        {tr("Markdown"), NoteExportFormat::markdown},
        {tr("PNG"), NoteExportFormat::png},
    };
    const QPointer<SlashCommands> self(this);
    for (const auto &item : items) {
        QAction *action = menu->addAction(item.title);
        // Note and format travel with the row, so the handler needs nothing but the action and no
        // record of which menu is open.
        action->setData(QVariant::fromValue(SlashExportTarget{noteID, item.format}));
        connect(action, &QAction::triggered, this, [self, action] {
            if (self)
                self->handleSlashExportItem(action);
        });
    }
    return menu;
}

void SlashCommands::showSlashExportMenu(const QUuid &noteID, const Rect &anchor)
{
    QMenu *menu = makeSlashExportMenu(noteID);
    // popup() returns while the menu is still showing, so it cannot be deleted at the end of this
    // method; closing it does that instead.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The caret's lower corner, else the pointer.
    std::optional<Point> at =
        anchor == Rect{} ? GlobalPointer::system().location() : Point{anchor.minX(), anchor.minY()};
    // The position has three sources in turn: the anchor, the system pointer if the anchor is the
    // zero rectangle, and Qt's cursor if that pointer has no location. The first two are in the
    // program's screen space and need converting, while QCursor::pos() is already in Qt's.
    menu->popup(at ? ScreenSpace::toQt(*at).toPoint() : QCursor::pos());
}

void SlashCommands::handleSlashExportItem(const QAction *item)
{
    // An action without an export target is ignored, so a foreign row cannot start an export with
    // an empty note ID.
    if (!item || !item->data().canConvert<SlashExportTarget>())
        return;
    const auto target = item->data().value<SlashExportTarget>();
    m_windows.room<NoteExport>().exportNoteInFormat(target.noteID, libraryFormat(target.format));
}

// Takes this one note out of every folder; the folders themselves are not addressed.
void SlashCommands::clearNoteFolders(const QUuid &noteID)
{
    m_store.removeNotesFromAllFolders({noteID});
}
