// Encoding and decoding a store's worth of notes, and comparing one record with an equal copy
// (the store compares two versions of a note on every update).

#include "model/note/NoteCrypto.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "platform/security/InMemoryKeychain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <benchmark/benchmark.h>

namespace {

// The entries are UTF-8 bytes, one of them with an accented letter, so they go through fromUtf8
// and not a Latin-1 conversion.
const char *const words[] = {"meeting",  "groceries", "call",   "mum",    "project",
                             "deadline", "ideas",     "for",    "the",    "weekend",
                             "book",     "flight",    "to",     "Lisbon", "café",
                             "notes",    "draft",     "review", "budget", "plan"};

// Words are picked by arithmetic and not at random, so a seed gives the same text on every run.
// The step of 3 shares no factor with the 20 entries, so 20 words in a row use each entry once
// before any repeats. sentence(0, 3) takes entries 0, 3 and 6: "meeting mum ideas".
QString sentence(int seed, int length)
{
    QStringList parts;
    for (int i = 0; i < length; ++i)
        parts.append(QString::fromUtf8(words[(seed * 7 + i * 3) % std::size(words)]));
    return parts.join(u' ');
}

// The caller has to name T, which can't be deduced from the argument. The JSON must be an object
// that Json<T> accepts, because the result is dereferenced without a check.
template<class T> T decoded(const QString &json)
{
    return *Json<T>::read(QJsonDocument::fromJson(json.toUtf8()).object());
}

QString id()
{
    return Identifier::text(Identifier::make());
}

// A note as people keep them: a few paragraphs, often a checklist, sometimes images, a
// table, a text box, reminders and keywords.
NoteRecord realisticNote(int seed)
{
    // The seed decides which parts the note has and how long its text is, while the ids are made
    // fresh on each call. Seed 60 divides by 2, 3, 4, 5 and 6, so it gets every optional object
    // below but an empty title.
    NoteRecord note;
    note.id = Identifier::make();
    note.title = seed % 3 ? sentence(seed, 3) : QString();
    QStringList paragraphs;
    // Gives 4 to 8 paragraphs of 12 to 31 words: seed 7 makes 6 paragraphs, the first of 19 words.
    for (int p = 0; p < 4 + seed % 5; ++p)
        paragraphs.append(sentence(seed + p, 12 + (seed + p) % 20));
    note.text = paragraphs.join(u'\n');
    // The product comes before the remainder, so seed 100 gives 2000 + 1300 = 3300 bytes.
    note.richTextDataV2 = QByteArray(2000 + seed * 13 % 3000, 'r');
    note.modifiedAt = Date(734567890 + seed);
    note.contentEditedAt = note.modifiedAt;
    note.lastViewedAt = note.modifiedAt;
    note.folderIDs = {Identifier::make()};
    // One arg() call fills all five placeholders in a single pass, so inserted text is not itself
    // searched for placeholders. The ids come first in the argument list, which is why %3, the
    // second item's id, stands after %4, the first item's text.
    if (seed % 2 == 0)
        note.inlineChecklists.append(decoded<InlineChecklist>(
            QStringLiteral(R"({
            "id": "%1", "createdAt": 1, "modifiedAt": 2, "items": [
              {"id": "%2", "text": "%4"}, {"id": "%3", "text": "%5", "isChecked": true}]})")
                .arg(id(), id(), id(), sentence(seed, 4), sentence(seed + 1, 5))));
    if (seed % 4 == 0)
        for (int i = 0; i < 2; ++i)
            note.floatingImages.append(decoded<FloatingImage>(QStringLiteral(R"({
                "id": "%1", "fileExtension": "png", "naturalWidth": 800, "naturalHeight": 600,
                "x": 20, "y": 140, "widthFraction": 0.5, "caption": "%2"})")
                                                                  .arg(id(), sentence(seed, 3))));
    if (seed % 5 == 0)
        note.floatingTables.append(decoded<FloatingTable>(QStringLiteral(R"({
            "id": "%1", "title": "Budget", "columns": [{"id": "%2", "title": "Item"},
            {"id": "%3", "title": "Cost"}], "rows": [{"id": "%4", "cells": [{"rawValue": "Tea"},
            {"rawValue": "=2*3"}]}]})")
                                                              .arg(id(), id(), id(), id())));
    if (seed % 6 == 0)
        note.floatingTextBoxes.append(decoded<FloatingTextBox>(QStringLiteral(R"({
            "id": "%1", "text": "%2", "x": 10, "y": 10, "width": 200, "height": 80})")
                                                                   .arg(id(), sentence(seed, 8))));
    if (seed % 3 == 0)
        note.reminders.append(decoded<NoteReminder>(
            QStringLiteral(R"({"id": "%1", "inlineSourceText": "tomorrow at 9"})").arg(id())));
    return note;
}

struct Fixture
{
    // Members are built in the order declared, so the keychain has to stay above the crypto that
    // is constructed from it.
    InMemoryKeychain keychain;
    NoteCrypto crypto{keychain};
    QList<NoteRecord> notes;

    Fixture()
    {
        // Seeds 0 to 199 give 100 notes with a checklist, 50 with two images, 40 with a table, 34
        // with a text box and 67 with a reminder.
        for (int i = 0; i < 200; ++i)
            notes.append(realisticNote(i));
    }

    QByteArray encoded()
    {
        QJsonArray array;
        for (const NoteRecord &note : notes)
            array.append(*note.toJson(crypto));
        return QJsonDocument(array).toJson(QJsonDocument::Compact);
    }
};

void encode200Notes(benchmark::State &state)
{
    Fixture fixture;
    qsizetype bytes = 0;
    for (auto _ : state) {
        // Each pass covers both building the JSON values and writing them out as text; making the
        // notes is done before the loop and not timed.
        const QByteArray encoded = fixture.encoded();
        bytes = encoded.size();
        benchmark::DoNotOptimize(encoded.constData());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(encode200Notes)->Unit(benchmark::kMillisecond);

void decode200Notes(benchmark::State &state)
{
    Fixture fixture;
    const QByteArray encoded = fixture.encoded();
    for (auto _ : state) {
        // Parsing is inside the timed loop, so subtract the result of parse200NotesOnly to see
        // what reading the records costs.
        const QJsonArray array = QJsonDocument::fromJson(encoded).array();
        qsizetype read = 0;
        for (const QJsonValue &value : array)
            read += NoteRecord::fromJson(value).has_value();
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(decode200Notes)->Unit(benchmark::kMillisecond);

// What parsing the same bytes costs without reading any record, for comparison.
void parse200NotesOnly(benchmark::State &state)
{
    Fixture fixture;
    const QByteArray encoded = fixture.encoded();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(encoded).array().size());
}
BENCHMARK(parse200NotesOnly)->Unit(benchmark::kMillisecond);

// The worst case: two equal versions compared field by field to the end, held in separate
// storage so no list compares with itself.
void equalityOfOneRecord(benchmark::State &state)
{
    InMemoryKeychain keychain;
    NoteCrypto crypto(keychain);
    const NoteRecord note = realisticNote(60); // a checklist, images, a table, a text box
    // A plain copy would share its Qt containers' storage with the original, and comparing those
    // can stop at the equal pointers. The trip through JSON builds new storage.
    const NoteRecord copy = *NoteRecord::fromJson(*note.toJson(crypto));
    // An unequal pair could end the comparison at the first difference and look fast. After
    // SkipWithError the loop below runs no passes, so no return is needed.
    if (!note.isEqual(copy))
        state.SkipWithError("the decoded copy differs");
    for (auto _ : state)
        benchmark::DoNotOptimize(note.isEqual(copy));
}
BENCHMARK(equalityOfOneRecord)->Unit(benchmark::kMicrosecond);

} // namespace
