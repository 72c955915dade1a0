/*
 * Changes which notes are favourites by writing their isPinned through the store, either directly
 * or through an undo command that calls back into setNotesFavorite. Only the single-note path
 * touches windows: it opens the note's window, or raises and fades in one that is partly
 * transparent. The bulk path changes the store alone.
 */
#include "windows/slash/NoteFavorites.h"

#include "store/NoteStore.h"
#include "widgets/opacity/OpacityFader.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/window/reach/NoteWindowPresence.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtCore/QPointer>
#include <QtGui/QUndoStack>
#include <QtWidgets/QWidget>

namespace {

// Sets the favourites and, undone, sets them back; redone, sets them again.
class FavoriteChange final : public QUndoCommand
{
public:
    FavoriteChange(NoteFavorites &favorites, QList<QUuid> noteIDs, bool favorite)
        : m_favorites(&favorites), m_noteIDs(std::move(noteIDs)), m_favorite(favorite)
    {
        setText(NoteFavorites::tr("Unfavorite"));
    }
    // Undo writes the opposite value to the whole list instead of restoring each note's former
    // one, so the notes must all have started out opposite to m_favorite. unfavoriteAllNotes
    // ensures this by collecting pinned notes only.
    void undo() override { apply(!m_favorite); }
    void redo() override { apply(m_favorite); }

private:
    void apply(bool favorite)
    {
        // The null stack makes the call write to the store; passing a stack here would push a
        // further command from inside redo. Once the NoteFavorites object is gone, the step does
        // nothing.
        if (m_favorites)
            m_favorites->setNotesFavorite(m_noteIDs, favorite, nullptr);
    }

    QPointer<NoteFavorites> m_favorites;
    QList<QUuid> m_noteIDs;
    bool m_favorite;
};

} // namespace

NoteFavorites::NoteFavorites(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_store(context.store)
{}

void NoteFavorites::setNoteFavorite(const QUuid &noteID, bool favorite, bool reveal)
{
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!record)
        return;
    // Only the write is skipped when the flag already matches; the reveal below still runs.
    if (favorite != record->isPinned)
        m_store.setPinned({noteID}, favorite);
    // Taking a note out of the favourites never touches its window.
    if (!favorite || !reveal)
        return;
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (!noteWindow) {
        m_windows.openNoteWindow(noteID, false, false, false);
        return;
    }
    QWidget *window = asWidget(noteWindow);
    if (window->windowOpacity() >= 1.0)
        return;
    if (!noteWindowSuppressesOrderFront(*noteWindow))
        window->raise();
    // The window is the fader's parent, so a window destroyed during the fade takes the fader with
    // it.
    auto *fader = new OpacityFader(window->windowOpacity(), window);
    const QPointer<QWidget> faded(window);
    connect(fader, &OpacityFader::valueChanged, fader, [fader, faded] {
        if (faded)
            faded->setWindowOpacity(fader->value());
        // Deferred deletion, because this runs inside the fader's own signal.
        if (fader->value() >= 1.0)
            fader->deleteLater();
    });
    fader->animateTo(1.0, int(favoriteRevealSeconds * 1000), QEasingCurve::OutQuad);
}

void NoteFavorites::unfavoriteAllNotes(QUndoStack *undo)
{
    QList<QUuid> favorites;
    for (const NoteRecord &note : m_store.notes())
        if (note.isPinned)
            favorites.append(note.id);
    setNotesFavorite(favorites, false, undo);
}

void NoteFavorites::setNotesFavorite(const QList<QUuid> &noteIDs, bool favorite, QUndoStack *undo)
{
    // An empty list returns before the push, so the stack gains no step that changes nothing.
    if (noteIDs.isEmpty())
        return;
    // The command's first redo does the change itself.
    if (undo)
        undo->push(new FavoriteChange(*this, noteIDs, favorite));
    else
        m_store.setPinned(noteIDs, favorite);
}

bool NoteFavorites::hasFavoriteNotes() const
{
    return std::ranges::any_of(m_store.notes(), &NoteRecord::isPinned);
}
