#include "windows/NoteWindowManager.h"

#include "model/values/Logging.h"
#include "store/NoteStore.h"
#include "windows/ScreenLayout.h"

#include <QtCore/QCoreApplication>

namespace {

// In from the left and top edges of the screen under the pointer.
constexpr double welcomeNoteInset = 24;

QString welcomeText()
{
    return QCoreApplication::translate(
        "NoteWindowManager",
        "Welcome to Mirvo.\n\nEvery note is a small window of its own: drag it anywhere, resize "
        "it from a corner, and it stays where you leave it.\n\nNew Note in the Mirvo menu of "
        "the tray adds another.");
}

} // namespace

std::optional<QUuid> NoteWindowManager::ensureWelcomeNote()
{
    // Once shown, never again: a user who deleted every note wants an empty desktop.
    if (m_store.preferences().hasShownWelcomeNote)
        return std::nullopt;
    if (m_store.notes().isEmpty())
        return makeWelcomeNote();
    AppPreferences preferences = m_store.preferences();
    preferences.hasShownWelcomeNote = true;
    m_store.setPreferences(preferences);
    return std::nullopt;
}

QUuid NoteWindowManager::makeWelcomeNote()
{
    const Size size = nextNewNoteFrame().size;
    Rect frame(Point{welcomeNoteInset, welcomeNoteInset}, size);
    if (const std::optional<ScreenInfo> screen = screens().screenUnderPointer()) {
        // Screen space grows upward: the top edge is the visible frame's maxY.
        const Rect &visible = screen->visibleFrame;
        frame.origin = {visible.minX() + welcomeNoteInset,
                        visible.maxY() - welcomeNoteInset - size.height};
    }
    const NoteRecord created = m_store.createNote(frame);
    m_store.updateNote(created.id, true, [](NoteRecord &note) { note.text = welcomeText(); });
    onboardingWelcomeNoteID = created.id;
    welcomeNoteIDForThemeRestamp = created.id;
    AppPreferences preferences = m_store.preferences();
    preferences.hasShownWelcomeNote = true;
    m_store.setPreferences(preferences);
    qCInfo(lcWindows) << "welcome note made for a first launch";
    return created.id;
}
