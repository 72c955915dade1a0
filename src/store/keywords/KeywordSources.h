#pragma once

#include "model/keywords/KeywordSource.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>
#include <stop_token>

class NoteStore;
struct NoteRecord;

// What the keyword index is built from: one source per note. A locked note gives none. A note
// with blacked-out text is read from its stored rich text with every blacked-out unit as a
// space (line breaks kept, so offsets and paragraph numbers hold) and its pills under blackout
// left out; when that rich text cannot be read it gives its title alone. The colours are those
// the note shows in the store's dark-mode setting.
//
// The store is read on the main thread (`gather`); cutting the bodies into paragraphs walks
// every line of every note, so it runs beside the build (`cut`), where a quit can stop it.
namespace KeywordSources {

// One note as the main thread read it: its source without paragraphs, the body the index may
// read, and where its pills sit in that body.
struct Draft
{
    KeywordSource source;
    QString body;
    QList<qsizetype> pillLocations; // one for each of source.pills
};

QList<Draft> gather(const QList<NoteRecord> &notes, NoteStore &store);

// `titles` are the display titles of the whole list, untitled notes numbered.
std::optional<Draft> gather(const NoteRecord &note, NoteStore &store,
                            const QHash<QUuid, QString> &titles, bool darkMode);

// The drafts' sources with their paragraphs, on any thread; what was cut so far once `stop`
// is requested.
QList<KeywordSource> cut(const QList<Draft> &drafts, const std::stop_token &stop = {});
KeywordSource cut(const Draft &draft, const std::stop_token &stop = {});

// Gathered and cut at once.
QList<KeywordSource> of(const QList<NoteRecord> &notes, NoteStore &store);
std::optional<KeywordSource> of(const NoteRecord &note, NoteStore &store,
                                const QHash<QUuid, QString> &titles, bool darkMode);

} // namespace KeywordSources
