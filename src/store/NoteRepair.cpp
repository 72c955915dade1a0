/*
 * Brings note records with unusable values back into range and makes identifiers unique within a
 * list. Three steps change a record in place; the public functions for one record run a step, or
 * repair with all three, on their own copy through with(). repairedList repairs the records first
 * and deduplicates afterwards, so two records that differ only in a value the repair evens out
 * compare equal and become one.
 */
#include "store/NoteRepair.h"

#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <cmath>

namespace NoteRepair {
namespace {

// The finite test has to come first: std::clamp would hand a NaN straight back. With the limits
// 0.1 and 1.0, an opacity of 0.02 becomes 0.1 and 7 becomes 1.0, while NaN and both infinities
// give ifNotFinite, not a limit.
double clampedOr(double value, double ifNotFinite, double low, double high)
{
    return std::isfinite(value) ? std::clamp(value, low, high) : ifNotFinite;
}

bool isSixHexDigits(QStringView text)
{
    if (text.size() != 6)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
}

// A valid colour keeps its trimmed text, "#" included; anything else becomes absent.
std::optional<QString> sanitizedHex(const std::optional<QString> &hex)
{
    if (!hex)
        return std::nullopt;
    const QString trimmed = hex->trimmed();
    // The view points into trimmed and must not outlive it. One "#" is skipped at most, so
    // "##A1B2C3" leaves seven characters and is refused, as is the short form "#fff".
    const QStringView digits =
        trimmed.startsWith(u'#') ? QStringView(trimmed).mid(1) : QStringView(trimmed);
    return isSixHexDigits(digits) ? std::optional<QString>(trimmed) : std::nullopt;
}

// The first item with an identifier wins and the order stays. T needs an id that a QUuid set can
// hold.
template<class T> QList<T> firstOfEachID(const QList<T> &items)
{
    QSet<QUuid> seen;
    QList<T> kept;
    kept.reserve(items.size());
    for (const T &item : items) {
        if (!seen.contains(item.id)) {
            seen.insert(item.id);
            kept.append(item);
        }
    }
    return kept;
}

// In place: a whole file's records go through every step, and each move of a record is costly.
void sanitize(NoteRecord &record)
{
    // Only zero and negative versions are replaced; a higher version than this code knows passes
    // unchanged.
    if (record.schemaVersion <= 0)
        record.schemaVersion = 1;
    record.opacity = clampedOr(record.opacity, 0.9, 0.1, 1.0);
    record.textOpacity = clampedOr(record.textOpacity, 0.9, 0.1, 1.0);
    record.fontSize = clampedOr(record.fontSize, 18.0, 8.0, 50.0);
    record.customColorHex = sanitizedHex(record.customColorHex);
    record.lastCustomColorHex = sanitizedHex(record.lastCustomColorHex);
    record.customTextColorHex = sanitizedHex(record.customTextColorHex);
}

void repairFrame(NoteRecord &record)
{
    const Rect &frame = record.frame;
    const bool originFinite = std::isfinite(frame.origin.x) && std::isfinite(frame.origin.y);
    const Point origin = originFinite ? frame.origin : Point{0, 0};
    const double width = frame.size.width;
    const double height = frame.size.height;
    // Width and height are judged together: 0 x 500 becomes 340 x 360, losing the good height,
    // while 100 x 500 is usable and only grows to 220 x 500. The origin works alike: one
    // non-finite coordinate resets both to 0.
    const bool sizeUsable =
        std::isfinite(width) && width > 0 && std::isfinite(height) && height > 0;
    const Size size =
        sizeUsable ? Size{std::max(width, 220.0), std::max(height, 52.0)} : Size{340, 360};
    const Rect repairedFrame{origin, size};
    if (!(repairedFrame == frame))
        record.frame = repairedFrame;
}

void dropDuplicateEmbeddedItems(NoteRecord &record)
{
    // A list of one item cannot repeat an identifier, so the copy is spared.
    if (record.codeBlocks.size() > 1)
        record.codeBlocks = firstOfEachID(record.codeBlocks);
    if (record.fileAttachments.size() > 1)
        record.fileAttachments = firstOfEachID(record.fileAttachments);
}

void repair(NoteRecord &record)
{
    sanitize(record);
    dropDuplicateEmbeddedItems(record);
    repairFrame(record);
}

// One step on a record of its own.
NoteRecord with(void (*step)(NoteRecord &), NoteRecord record)
{
    step(record);
    return record;
}

} // namespace

NoteRecord sanitized(NoteRecord record)
{
    return with(sanitize, std::move(record));
}

NoteRecord withRepairedFrame(NoteRecord record)
{
    return with(repairFrame, std::move(record));
}

NoteRecord withoutDuplicateEmbeddedItems(NoteRecord record)
{
    return with(dropDuplicateEmbeddedItems, std::move(record));
}

NoteRecord repaired(NoteRecord record)
{
    return with(repair, std::move(record));
}

// keptPositions maps an identifier to its place in the closed-up front part of the list. keptCount
// never passes place, so a slot written to has been dealt with already. With A, an equal A and
// then B, B moves from 2 to 1 and the tail is erased.
DedupedNotes dedupedByID(QList<NoteRecord> notes)
{
    DedupedNotes result;
    QHash<QUuid, qsizetype> keptPositions;
    keptPositions.reserve(notes.size());
    // The kept records close up in place: where no identifier repeats, none moves.
    qsizetype keptCount = 0;
    for (qsizetype place = 0; place < notes.size(); ++place) {
        NoteRecord &note = notes[place];
        const auto kept = keptPositions.constFind(note.id);
        if (kept != keptPositions.cend()) {
            // The comparison is with the first holder only. Two equal notes that both differ from
            // it are therefore both kept, each under its own new identifier.
            if (note == notes.at(*kept))
                continue;
            // A different note under a taken identifier is still the user's writing.
            const QUuid taken = note.id;
            note.id = Identifier::make();
            result.reidentified.insert(note.id);
            qCWarning(lcSaveLoad).noquote()
                << QStringLiteral("Note %1 shares its identifier with an earlier note; kept as %2")
                       .arg(Identifier::text(taken), Identifier::text(note.id));
        }
        keptPositions.insert(note.id, keptCount);
        // The test also keeps a record from being moved onto itself.
        if (keptCount != place)
            notes[keptCount] = std::move(note);
        ++keptCount;
    }
    notes.erase(notes.begin() + keptCount, notes.end());
    result.notes = std::move(notes);
    return result;
}

DedupedNotes repairedList(QList<NoteRecord> notes)
{
    for (NoteRecord &note : notes)
        repair(note);
    return dedupedByID(std::move(notes));
}

} // namespace NoteRepair
