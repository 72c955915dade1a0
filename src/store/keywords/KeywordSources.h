#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

class NoteStore;
struct KeywordSource;
struct NoteRecord;

// What the keyword index is built from: one source per note, gathered on the main thread.
// A locked note gives none. A note with blacked-out text is read from its stored rich text
// with every blacked-out unit as a space (line breaks kept, so offsets and paragraph numbers
// hold) and its pills under blackout left out; when that rich text cannot be read it gives
// its title alone. The colours are those the note shows in the store's dark-mode setting.
namespace KeywordSources {

QList<KeywordSource> of(const QList<NoteRecord> &notes, NoteStore &store);

// `titles` are the display titles of the whole list, untitled notes numbered.
std::optional<KeywordSource> of(const NoteRecord &note, NoteStore &store,
                                const QHash<QUuid, QString> &titles, bool darkMode);

} // namespace KeywordSources
