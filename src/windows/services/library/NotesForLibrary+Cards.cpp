/*
 * Carries out what the library's note cards ask for: previews, renames, links and files, stacks
 * and colours. Most methods hand the request to the feature object that does the work. Previews go
 * round in a cycle: libraryNotePreviews gives a batch, libraryPreviewBodyNeedsBuild tells which
 * notes lag behind, and libraryWarmPreviewBodies builds those on a later turn. A colour change is
 * applied first and only then recorded on the caller's undo stack.
 */
#include "windows/services/library/NotesForLibrary.h"

#include "model/appearance/NotePaletteSnapshot.h"
#include "model/note/record/NoteRecord.h"
#include "model/previews/NotePreview.h"
#include "platform/desktop/LinkOpener.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/archive/NoteArchiver.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/insert/NoteInserts.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/TitleCommits.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/notes/NoteFormatting.h"
#include "windows/previews/NotePreviews.h"
#include "windows/services/SavedStackAnswers.h"
#include "windows/services/StackServices.h"
#include "windows/services/library/NotesForLibraryPeers.h"

#include <QtCore/QPointer>
#include <QtGui/QUndoStack>
#include <memory>

namespace {

// A colour change made already: its first redo() does nothing, then undo and redo swap.
class LibraryColorChange final : public QUndoCommand
{
public:
    LibraryColorChange(const QString &text, std::function<void()> swap) : m_swap(std::move(swap))
    {
        setText(text);
    }
    // Undo and redo can share one closure because each run of it leaves behind what the next run
    // needs to reverse it.
    void undo() override { m_swap(); }
    void redo() override
    {
        // QUndoStack::push() calls redo() at once. The exchange swallows that call and clears the
        // flag, so a redo() after an undo does swap.
        if (std::exchange(m_applied, false))
            return;
        m_swap();
    }

private:
    std::function<void()> m_swap;
    bool m_applied = true;
};

} // namespace

QHash<QUuid, NotePreview> NotesForLibrary::libraryNotePreviews(const QList<NoteRecord> &notes)
{
    // The hash keeps no order, so callers look previews up by note ID; were an ID to come twice,
    // the later preview would win.
    QHash<QUuid, NotePreview> byNote;
    byNote.reserve(notes.size());
    // A stale stored body is left out: the library warms it in slices and asks again.
    for (NotePreview &preview : m_previews.notePreviews(notes, true, false))
        byNote.insert(preview.id, std::move(preview));
    return byNote;
}

bool NotesForLibrary::libraryPreviewBodyNeedsBuild(const NoteRecord &note) const
{
    return m_previews.previewNeedsRefresh(note);
}

void NotesForLibrary::libraryWarmPreviewBodies(const QList<QUuid> &noteIDs,
                                               std::function<bool()> shouldContinue,
                                               std::function<void()> finished)
{
    // The first slice on a later turn too: the pass that asks has just built its batch.
    m_scheduler.post(this, [this, noteIDs, shouldContinue = std::move(shouldContinue),
                            finished = std::move(finished)]() mutable {
        // Both callbacks are moved on from the lambda's own captures, which is why it is mutable
        // and good for one run only.
        m_previews.warmPreviews(noteIDs, 0, std::move(shouldContinue), std::move(finished));
    });
}

void NotesForLibrary::libraryRenameNote(const QUuid &noteID, const QString &title)
{
    // The title is made unique before it is written, and the card list is refreshed after, so that
    // it reads the title really stored.
    m_titles.writeTitle(noteID, m_titles.uniqueNoteTitle(title, noteID));
    m_windows.room<FullPictureHost>().refreshFullPictureCardList();
}

void NotesForLibrary::libraryRevealObject(const QUuid &noteID, const QUuid &objectID)
{
    m_popovers.revealObjectInNote(noteID, objectID);
}

void NotesForLibrary::libraryOpenCodeBlockEditor(const QUuid &noteID, const QUuid &codeBlockID)
{
    m_inserts.openCodeBlockEditor(noteID, codeBlockID);
}

void NotesForLibrary::libraryOpenLink(const QUrl &url)
{
    // The shell may have no link opener; the request is then dropped silently, as in the file and
    // folder methods below.
    if (m_shell.connections.linkOpener)
        m_shell.connections.linkOpener->openUrl(url);
}

void NotesForLibrary::libraryOpenFile(const QString &path)
{
    if (m_shell.connections.linkOpener)
        m_shell.connections.linkOpener->openFile(path);
}

void NotesForLibrary::libraryRevealFile(const QString &path)
{
    if (m_shell.connections.linkOpener)
        m_shell.connections.linkOpener->revealFile(path);
}

void NotesForLibrary::libraryAfterFullPictureHides(std::function<void()> work)
{
    m_windows.room<FullPictureHost>().hideFullPictureThen(std::move(work));
}

void NotesForLibrary::libraryOpenFolder(const QString &path)
{
    if (m_shell.connections.linkOpener)
        m_shell.connections.linkOpener->openFolder(path);
}

void NotesForLibrary::libraryRevealArchiveFolder()
{
    m_archiver.openArchivesFolder();
}

// Without a saved stack controller the request ends here and nothing is reported back.
void NotesForLibrary::libraryConfirmCreateStack(const QList<QUuid> &noteIDs)
{
    // The controller is made on first use: a library drop may be the first.
    if (SavedStackAnswers *saved = m_windows.stack().savedStackAnswers())
        saved->confirmCreateStack(noteIDs);
}

void NotesForLibrary::libraryOpenNotesAsStack(const QList<QUuid> &noteIDs)
{
    m_windows.room<FullPictureHost>().openNotesAsStack(noteIDs, std::nullopt);
}

void NotesForLibrary::librarySetNotesColor(const QList<QUuid> &noteIDs, StickyColor color,
                                           QUndoStack *undo)
{
    // The palettes must be read before applyNoteColor replaces them. Say two notes go from yellow
    // to blue: the list holds two yellows, undo puts those back and keeps two blues, and redo puts
    // the blues back and keeps the yellows.
    QList<NotePaletteSnapshot> before;
    for (const QUuid &id : noteIDs) {
        // An ID no longer in the store gives no snapshot, so it takes no part in undo.
        if (const std::optional<NoteRecord> record = m_store.noteByID(id))
            before.append(NotePaletteSnapshot::of(*record));
    }
    m_formatting.applyNoteColor(noteIDs, color, nullptr);
    // The colour has changed by now in either case; without an undo stack or a single snapshot
    // there is just nothing to record.
    if (!undo || before.isEmpty())
        return;
    // Undo and redo both swap in the palettes kept here and keep the ones they replace.
    auto kept = std::make_shared<QList<NotePaletteSnapshot>>(std::move(before));
    // The undo stack belongs to the caller and may outlive this object, so the closure holds a
    // guarded pointer and does nothing once it is null.
    const QPointer<NotesForLibrary> self(this);
    // The stack takes ownership of the command. The list sits behind a shared pointer because
    // std::function copies its closure, and each copy must see the same palettes.
    undo->push(new LibraryColorChange(tr("Color"), [self, kept] {
        if (self)
            *kept = self->m_formatting.restoreNotePalettes(*kept);
    }));
}
