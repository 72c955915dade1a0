/*
 * Answers the status menu's questions from the note store and passes its commands to the window
 * manager. Most commands go to one of the manager's rooms, fetched by type at the moment of the
 * call, so little is kept here beyond the manager, the activation callback and the folder prompt.
 * Lists are built afresh on each request and handed over as plain menu values. The preferences
 * commands share one optional callback, and those that want a certain tab leave that wish with the
 * preferences room before calling it.
 */
#include "app/menus/WindowManagerMenuSource.h"

#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/note/NoteFolder.h"
#include "model/note/record/NoteRecord.h"
#include "store/NoteStore.h"
#include "widgets/popovers/NewFolderPrompt.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/LastViewedNote.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/manager/rooms/shell/ShellApplication.h"
#include "windows/manager/rooms/shell/ShellFamilies.h"
#include "windows/notes/NewNotes.h"
#include "windows/placement/ManyNotesOpener.h"
#include "windows/placement/ScreenArrangement.h"
#include "windows/services/onboarding/NotesForTour.h"
#include "windows/services/preferences/NotesForPreferences.h"
#include "windows/visibility/HiddenNotes.h"
#include "windows/window/reach/NoteWindowWidget.h"

namespace {

// The colour of a note's menu symbol: a custom colour's border, the dark header or paper in
// dark mode, else the colour's accent.
QString symbolColorHex(const NoteRecord &note, bool dark)
{
    // A valid custom colour wins in both light and dark mode. In dark mode a colour with neither a
    // dark header nor a dark paper falls through to its accent.
    if (const auto custom = note.validCustomColorHex())
        return NoteTheme::fromCustomHex(*custom).borderHex;
    if (dark) {
        if (const auto header = StickyPalette::darkHeaderHex(note.color))
            return *header;
        if (const auto paper = StickyPalette::darkPaperHex(note.color))
            return *paper;
    }
    return StickyPalette::accentHex(note.color);
}

StatusMenuNote menuNote(const NoteRecord &note, NoteStore &store, bool dark)
{
    // The values fill the struct in the order its fields are declared, so isPinned becomes the
    // menu's isFavorite. Reordering the fields would mix up the two flags without an error.
    return {note.id, symbolColorHex(note, dark), note.isPinned, note.isLocked,
            store.lastViewedAt(note.id)};
}

} // namespace

// The prompt's callback holds the manager by reference, as m_manager does, so the manager must
// outlive this object. It looks the window up by identifier at each call instead of keeping a
// pointer to it.
WindowManagerMenuSource::WindowManagerMenuSource(NoteWindowManager &manager,
                                                 std::function<void()> activateApplication)
    : m_manager(manager), m_activate(std::move(activateApplication)),
      m_folderPrompt(std::make_unique<NewFolderPrompt>(
          manager.store(),
          [&manager](const QUuid &id) -> QWidget * { return asWidget(manager.window(id)); }))
{}

// Defined here because the header only forward-declares NewFolderPrompt, and destroying the owned
// prompt needs the complete type.
WindowManagerMenuSource::~WindowManagerMenuSource() = default;

bool WindowManagerMenuSource::provides(StatusMenuCommand command) const
{
    // The first six commands are offered unconditionally. Library needs its own callback, and
    // Settings, Help and Send Feedback need the one that opens the preferences. The callbacks are
    // tested at each call, so one set later enables its row when the menu is next built.
    return command == StatusMenuCommand::NewFolder || command == StatusMenuCommand::HideAllNotes ||
           command == StatusMenuCommand::ShowHiddenNotes ||
           command == StatusMenuCommand::StackOpenNotes ||
           command == StatusMenuCommand::FullPicture || command == StatusMenuCommand::RestartTour ||
           (command == StatusMenuCommand::Library &&
            m_manager.shellFamilies().application.openLibrary) ||
           ((command == StatusMenuCommand::Settings || command == StatusMenuCommand::Help ||
             command == StatusMenuCommand::SendFeedback) &&
            m_manager.openPreferencesAction);
}

void WindowManagerMenuSource::openSettings()
{
    if (m_manager.openPreferencesAction)
        m_manager.openPreferencesAction();
}

void WindowManagerMenuSource::openHelp()
{
    // Leaving before the tab is set keeps a pending request from lingering until some later
    // opening of the preferences.
    if (!m_manager.openPreferencesAction)
        return;
    // The tab is set before the action runs, so the wish is already in place when the preferences
    // open.
    m_manager.room<NotesForPreferences>().setPendingPreferencesTab(PrefsTab::About);
    m_manager.openPreferencesAction();
}

void WindowManagerMenuSource::sendFeedback()
{
    if (!m_manager.openPreferencesAction)
        return;
    m_manager.room<NotesForPreferences>().setPendingPreferencesTab(PrefsTab::About);
    // Both wishes, the tab and the composer, have to be in place before the action is called.
    m_manager.room<NotesForPreferences>().setPendingFeedbackOpen(true);
    m_manager.openPreferencesAction();
}

void WindowManagerMenuSource::restartTour()
{
    m_manager.room<NotesForTour>().replayOnboardingTour();
}

void WindowManagerMenuSource::openLibrary()
{
    m_manager.openLibrary();
}

void WindowManagerMenuSource::toggleFullPicture()
{
    m_manager.room<FullPictureHost>().toggleFullPicture();
}

bool WindowManagerMenuSource::canStackOpenNotes() const
{
    return m_manager.room<ScreenArrangement>().canStackVisibleNotes();
}

void WindowManagerMenuSource::stackOpenNotes()
{
    m_manager.room<ScreenArrangement>().stackVisibleNotes();
}

int WindowManagerMenuSource::noteCount() const
{
    return int(m_manager.store().notes().size());
}

bool WindowManagerMenuSource::hasVisibleNotes() const
{
    return m_manager.room<HiddenNotes>().isAnyNoteShowing();
}

bool WindowManagerMenuSource::hasHiddenItems() const
{
    // Either kind alone is enough: hidden bubbles count even when no hidden note is waiting.
    return !m_manager.room<HiddenNotes>().hiddenNotesToShow().isEmpty() ||
           !m_manager.room<HiddenNotes>().hiddenBubblesToShow().isEmpty();
}

bool WindowManagerMenuSource::hasOpenNoteWindows() const
{
    return !m_manager.openWindowIDs().isEmpty();
}

QList<StatusMenuNote> WindowManagerMenuSource::notes() const
{
    NoteStore &store = m_manager.store();
    // Read once for the whole list, so the symbols in it all follow the same mode.
    const bool dark = store.preferences().isDarkMode;
    QList<StatusMenuNote> result;
    for (const NoteRecord &note : store.notes())
        result.append(menuNote(note, store, dark));
    return result;
}

QList<StatusMenuNote> WindowManagerMenuSource::notesInFolder(const QUuid &folderId) const
{
    NoteStore &store = m_manager.store();
    const bool dark = store.preferences().isDarkMode;
    QList<StatusMenuNote> result;
    for (const NoteRecord &note : store.notes()) {
        // A note can carry several folder identifiers, so it may be listed under more than one
        // folder.
        if (note.folderIDs.contains(folderId))
            result.append(menuNote(note, store, dark));
    }
    return result;
}

QList<StatusMenuFolder> WindowManagerMenuSource::folders() const
{
    // The sort works on a copy, so the folder order held in the preferences stays as it is.
    QList<NoteFolder> sorted = m_manager.store().preferences().folders;
    NoteFolder::sortForDisplay(sorted);
    QList<StatusMenuFolder> result;
    for (const NoteFolder &folder : sorted)
        result.append({folder.id, folder.name, folder.colorHex});
    return result;
}

QHash<QUuid, QString> WindowManagerMenuSource::displayTitles(const QList<QUuid> &shown) const
{
    NoteStore &store = m_manager.store();
    QList<NoteRecord> records;
    for (const QUuid &id : shown) {
        // Identifiers the store no longer knows are skipped and get no title from here. The others
        // keep the order given, on which the numbering of untitled notes depends. Bodies are
        // masked before the titles are worked out, so a title is derived from the masked text.
        if (std::optional<NoteRecord> record = store.noteByID(id))
            records.append(m_manager.withMaskedBody(std::move(*record)));
    }
    return NoteRecord::displayTitlesByID(records);
}

std::optional<CapturedShortcut> WindowManagerMenuSource::shortcut(StatusMenuShortcut which) const
{
    const AppPreferences &preferences = m_manager.store().preferences();
    switch (which) {
    case StatusMenuShortcut::NewNote:
        return preferences.newNoteLocalShortcut;
    case StatusMenuShortcut::ShowAllNotes:
        return preferences.showAllNotesShortcut;
    case StatusMenuShortcut::FullPicture:
        return preferences.fullPictureShortcut;
    case StatusMenuShortcut::StackNotes:
        return preferences.stackNotesShortcut;
    }
    // Reached only by a value outside the enumeration, since the switch returns for its four
    // members.
    return std::nullopt;
}

void WindowManagerMenuSource::newNote()
{
    // The callback is optional; when set, it runs before the note is made.
    if (m_activate)
        m_activate();
    m_manager.room<NewNotes>().performNewNoteCommand(true, false);
}

void WindowManagerMenuSource::closeAllNotes()
{
    // Flushing comes first, while the editors' windows are still open.
    m_manager.room<NoteFlush>().flushAllEditors(false);
    // Closing everything leaves the last viewed note as it was, though windows coming forward
    // on the way record themselves.
    const std::optional<QUuid> lastViewed = m_manager.room<LastViewedNote>().lastViewedNoteID;
    for (const QUuid &id : m_manager.openWindowIDs()) {
        // The tour's note stays while a step is shown on it.
        if (!m_manager.room<NotesForTour>().isTourTargetNote(id))
            m_manager.closeNote(id, true, false);
    }
    // With no last viewed note beforehand there is nothing to put back, and this step is skipped.
    if (lastViewed)
        m_manager.noteDidShow(*lastViewed);
}

void WindowManagerMenuSource::hideAllNotes()
{
    m_manager.room<HiddenNotes>().hideAllNotes();
}

void WindowManagerMenuSource::showHiddenNotes()
{
    m_manager.room<HiddenNotes>().showHiddenNotes();
}

void WindowManagerMenuSource::newFolder()
{
    // No identifier is passed along, as the command comes from the menu and not from a particular
    // note.
    m_folderPrompt->prompt(std::nullopt);
}

void WindowManagerMenuSource::openNote(const QUuid &noteId)
{
    m_manager.openNoteRestoringStack(noteId, true, false);
}

void WindowManagerMenuSource::openFolderNotes(const QUuid &folderId)
{
    m_manager.room<ManyNotesOpener>().openNotesInFolder(folderId);
}
