/*
 * Reads and changes the title and close button settings that are kept per note in the preferences.
 * The setters hand their edit to one helper, which works on a copy and stores it only if
 * NoteTitleOptions reports a change, so repeating a setting has no effect. Getters that depend on
 * the note itself look it up first and pass a null pointer when it doesn't exist.
 */
#include "store/NoteStore.h"
#include "store/NoteTitleOptions.h"

namespace {

// Applies `edit` to a copy of the preferences and stores it when it changed something.
template<class Edit> bool editPreferences(NoteStore &store, Edit &&edit)
{
    AppPreferences preferences = store.preferences();
    if (!edit(preferences))
        return false;
    store.setPreferences(std::move(preferences));
    return true;
}

} // namespace

void NoteStore::setTitleVisible(const QUuid &id, bool visible)
{
    // Asking for a visible title that is already visible ends here, so it doesn't bring back a
    // title the user has emptied.
    if (!editPreferences(*this, [&](AppPreferences &p) {
            return NoteTitleOptions::setMember(p.notesWithVisibleTitles, id, visible);
        }))
        return;
    if (!visible)
        return;
    const std::optional<NoteRecord> note = noteByID(id);
    // A title of only spaces counts as empty, because showing it would leave a blank line. The new
    // title is chosen before updateNote starts, outside the mutation.
    if (note && note->title.trimmed().isEmpty()) {
        const QString title = nextUntitledTitle();
        updateNote(id, true, [&](NoteRecord &record) { record.title = title; });
    }
}

void NoteStore::setTitleDividerHidden(const QUuid &id, bool hidden)
{
    editPreferences(*this, [&](AppPreferences &p) {
        return NoteTitleOptions::setMember(p.notesWithHiddenTitleDividers, id, hidden);
    });
}

void NoteStore::setTitleAlwaysShown(const QUuid &id, bool alwaysShown)
{
    editPreferences(*this, [&](AppPreferences &p) {
        return NoteTitleOptions::setMember(p.notesWithAlwaysShownTitles, id, alwaysShown);
    });
}

TitleAlignment NoteStore::titleAlignment(const QUuid &id) const
{
    return NoteTitleOptions::alignment(m_preferences, id);
}

void NoteStore::setTitleAlignment(const QUuid &id, TitleAlignment alignment)
{
    editPreferences(
        *this, [&](AppPreferences &p) { return NoteTitleOptions::setAlignment(p, id, alignment); });
}

bool NoteStore::usesRainbowTitle(const QUuid &id)
{
    const std::optional<NoteRecord> note = noteByID(id);
    return NoteTitleOptions::usesRainbowTitle(m_preferences, id, note ? &*note : nullptr);
}

CloseButtonXStyle NoteStore::defaultCloseButtonXStyle(const QUuid &id)
{
    const std::optional<NoteRecord> note = noteByID(id);
    return NoteTitleOptions::defaultCloseButtonStyle(m_preferences, note ? &*note : nullptr);
}

void NoteStore::setCloseButtonXStyle(const QUuid &id, const std::optional<CloseButtonXStyle> &style)
{
    // Looked up before the edit, so the callback works with one fixed copy of the note.
    const std::optional<NoteRecord> note = noteByID(id);
    editPreferences(*this, [&](AppPreferences &p) {
        return NoteTitleOptions::setCloseButtonStyle(p, id, note ? &*note : nullptr, style);
    });
}
