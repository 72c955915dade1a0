/*
 * Turns deliveries of notes and preferences into a revision number that rises only when something
 * relevant has changed. Each delivery is reduced to one hash and compared with the last hash of
 * its kind; a difference is stored and leads to bump. Only the hashed fields count, so a field
 * that the library starts to show must be added to its digest, or changes to it go unnoticed.
 */
#include "model/library/LibraryDataModel.h"

#include "model/note/record/NoteRecord.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/AssignIfChanged.h"

#include <QtCore/QHashFunctions>
#include <algorithm>

namespace {

// Presence first, so an absent value and an empty one differ.
template<class T> size_t libraryDigestOptional(size_t seed, const std::optional<T> &value)
{
    return value ? qHashMulti(seed, true, *value) : qHashMulti(seed, false);
}

size_t libraryDigestDate(size_t seed, Date date)
{
    return qHashMulti(seed, date.secondsSinceReference());
}

size_t libraryDigestNote(size_t seed, const NoteRecord &note)
{
    seed = qHashMulti(seed, note.id, note.title, note.isLocked, note.isOpen, note.isPinned,
                      quint8(note.color));
    seed = libraryDigestOptional(seed, note.customColorHex);
    seed = libraryDigestOptional(seed, note.customTextColorHex);
    seed = qHashMulti(seed, note.fontChoice);
    // A set's iteration order depends on how it was filled.
    seed = qHashMulti(seed, qHashRangeCommutative(note.folderIDs.cbegin(), note.folderIDs.cend()));
    seed = libraryDigestDate(seed, note.modifiedAt);
    seed = libraryDigestDate(seed, note.contentEditedAt);
    seed = libraryDigestOptional(seed,
                                 note.previewGeneratedAt.transform(&Date::secondsSinceReference));
    // Reminders count only by their number and by whether one is enabled, so a new time for a
    // reminder leaves the digest as it was.
    const bool anyEnabled = std::ranges::any_of(note.reminders, &NoteReminder::isEnabled);
    return qHashMulti(seed, note.reminders.size(), anyEnabled);
}

} // namespace

// The first digests come from the same functions as later ones, so delivering the starting data
// again does not raise the revision.
LibraryDataModel::LibraryDataModel(const QList<NoteRecord> &notes,
                                   const AppPreferences &preferences, QObject *parent)
    : QObject(parent), m_lastNotesDigest(notesDigest(notes)),
      m_lastPrefsSignature(preferencesSignature(preferences))
{}

void LibraryDataModel::deliverNotes(const QList<NoteRecord> &notes)
{
    const size_t digest = notesDigest(notes);
    if (assignIfChanged(m_lastNotesDigest, digest))
        bump();
}

void LibraryDataModel::deliverPreferences(const AppPreferences &preferences)
{
    const size_t signature = preferencesSignature(preferences);
    if (assignIfChanged(m_lastPrefsSignature, signature))
        bump();
}

// Each note is hashed onto the seed left by the one before, so a new order of the same notes
// changes the digest too. The global seed can differ between runs of the program, so a digest must
// not be stored.
size_t LibraryDataModel::notesDigest(const QList<NoteRecord> &notes)
{
    size_t seed = qHashMulti(QHashSeed::globalSeed(), notes.size());
    for (const NoteRecord &note : notes)
        seed = libraryDigestNote(seed, note);
    return seed;
}

size_t LibraryDataModel::preferencesSignature(const AppPreferences &preferences)
{
    size_t seed = qHashMulti(QHashSeed::globalSeed(), preferences.isDarkMode);
    for (const NoteFolder &folder : preferences.folders) {
        seed = qHashMulti(seed, folder.id, folder.name);
        seed = libraryDigestOptional(seed, folder.colorHex);
        seed = libraryDigestOptional(seed, folder.glyphEmoji);
        seed = qHashMulti(seed, folder.orderIndex);
        seed = libraryDigestOptional(seed, folder.isPinned);
    }
    // The map keeps its keys sorted, so the order entries were added in does not count.
    for (auto entry = preferences.folderNoteOrders.cbegin();
         entry != preferences.folderNoteOrders.cend(); ++entry) {
        // The entry's size marks where its identifiers end, so they cannot be mistaken for part of
        // the next entry. Their order counts, since it is the order being kept.
        seed = qHashMulti(seed, entry.key(), entry.value().size());
        for (const QUuid &id : entry.value())
            seed = qHashMulti(seed, id);
    }
    return seed;
}

void LibraryDataModel::bump()
{
    // Raised before the signal, so a receiver that reads the revision finds the new value.
    ++m_revision;
    Q_EMIT revisionChanged(m_revision);
}
