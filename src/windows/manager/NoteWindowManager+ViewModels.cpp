#include "windows/manager/NoteWindowManager.h"

#include "model/note/NoteTitles.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/text/TextCharacters.h"
#include "store/NoteStore.h"
#include "windows/manager/NoteViewModel.h"
#include "windows/manager/NoteWindowLevels.h"

namespace {

bool showsUntitled(const std::optional<NoteRecord> &note)
{
    return note && note->displayTitle() == NoteTitles::untitled;
}

// A note whose references point at a changed note shows that note's title and colours.
bool referencesAny(const NoteRecord &note, const QSet<QUuid> &changed)
{
    return std::any_of(
        note.floatingNoteReferences.cbegin(), note.floatingNoteReferences.cend(),
        [&](const auto &reference) { return changed.contains(reference.targetNoteID); });
}

} // namespace

void NoteWindowManager::bindViewModelsToStore()
{
    connect(&m_store, &NoteStore::notesChanged, this, &NoteWindowManager::syncViewModels,
            Qt::UniqueConnection);
}

// Runs on every publish of the store, so its work follows what changed, not how many notes
// are open: a record is copied only when the store's content revision of its note moved.
void NoteWindowManager::syncViewModels()
{
    if (m_viewModels.isEmpty())
        return;
    const QList<NoteRecord> &notes = m_store.notes();
    // The later of two records with one identifier wins. Untitled notes are numbered among
    // the notes blank in title and body: while the order of those stays, no number moves.
    QHash<QUuid, qsizetype> delivered;
    delivered.reserve(m_viewModels.size());
    size_t blankNotes = 0;
    for (qsizetype i = 0; i < notes.size(); ++i) {
        const NoteRecord &note = notes.at(i);
        if (m_viewModels.contains(note.id))
            delivered.insert(note.id, i);
        if (TextCharacters::isBlank(note.title) && TextCharacters::isBlank(note.text))
            blankNotes = qHashMulti(blankNotes, note.id);
    }

    // Decide everything before a view hears of it: a view that reacts may make the store
    // publish again (loading a note's rich text), and that publish must find these synced.
    struct Update
    {
        NoteViewModel *model;
        std::optional<NoteRecord> note;
        bool levelChanged;
    };
    QList<Update> updates;
    QSet<QUuid> changed;
    bool untitledFlipped = false;
    for (auto it = m_viewModels.cbegin(); it != m_viewModels.cend(); ++it) {
        NoteViewModel *model = it.value();
        const auto found = delivered.constFind(it.key());
        if (found == delivered.cend()) {
            if (!model->note())
                continue;
            untitledFlipped = untitledFlipped || showsUntitled(model->note());
            updates.append({model, std::nullopt, false});
            changed.insert(it.key());
            continue;
        }
        const quint64 revision = m_store.contentRevision(it.key());
        if (revision == model->lastSyncedRevision)
            continue;
        const NoteRecord &record = notes.at(*found);
        const std::optional<NoteRecord> &shown = model->note();
        untitledFlipped = untitledFlipped || showsUntitled(shown) != showsUntitled(record);
        const bool levelChanged = shown && (record.isFloating != shown->isFloating ||
                                            record.isGluedToDesktop != shown->isGluedToDesktop ||
                                            record.showsOnAllSpaces != shown->showsOnAllSpaces);
        model->lastSyncedRevision = revision;
        updates.append({model, record, levelChanged});
        changed.insert(it.key());
    }

    const bool renumbered = blankNotes != m_blankNotesFingerprint;
    m_blankNotesFingerprint = blankNotes;

    for (Update &update : updates) {
        const QUuid id = update.model->id();
        update.model->setNote(std::move(update.note));
        if (update.levelChanged)
            room<NoteWindowLevels>().applyWindowLevel(id);
        if (!renumbered)
            refreshWindowTitle(id);
    }
    if (renumbered) {
        for (const QUuid &id : std::as_const(m_windowOrder))
            refreshWindowTitle(id);
    }
    if (changed.isEmpty())
        return;
    for (NoteViewModel *model : std::as_const(m_viewModels)) {
        const std::optional<NoteRecord> &note = model->note();
        if (note && !note->floatingNoteReferences.isEmpty() &&
            (untitledFlipped || referencesAny(*note, changed)))
            model->bumpCrossNoteRevision();
    }
}
