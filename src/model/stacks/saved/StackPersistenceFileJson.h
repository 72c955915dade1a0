#pragma once

#include "model/stacks/saved/ClosedStackSnapshotJson.h"
#include "model/stacks/saved/StackPersistenceFile.h"
#include "model/values/Json.h"

#include <QtCore/QByteArray>
#include <algorithm>
#include <optional>

// The stacks file as JSON. Reading is strict within a record: a missing required key or a
// wrong type fails it. A stack, saved copy, bubbled note or Spring that fails is left out and
// counted; only an envelope without its schema number or stack list fails the whole document.
// Unknown keys are ignored and null counts as absent. Maps keyed by note are
// flat arrays alternating id and value. Writing never emits null, and a value that is not
// finite is dropped with its key (or with the record that needs it) and logged, so one bad
// number cannot stop every later save.
MIRVO_DECLARE_JSON(StackPersistenceFile::Entry::MemberEditSize)
MIRVO_DECLARE_JSON(StackPersistenceFile::Entry)
MIRVO_DECLARE_JSON(StackPersistenceFile::BubbledNote)
MIRVO_DECLARE_JSON(StackPersistenceFile::SpringRecord::Member)
MIRVO_DECLARE_JSON(StackPersistenceFile::SpringRecord)
MIRVO_DECLARE_JSON(StackPersistenceFile)

namespace StackPersistenceJson {

// Positions read from the file are kept within this of the origin.
inline constexpr double coordinateLimit = 1'000'000;

inline double clampCoordinate(double value)
{
    return std::clamp(value, -coordinateLimit, coordinateLimit);
}

// The schema number alone; none when the document holds no integer `schemaVersion`.
std::optional<int> readSchemaVersion(const QByteArray &bytes);

// What a document held, and how many of its records could not be read.
struct Reading
{
    StackPersistenceFile file;
    qsizetype unreadableRecords = 0;
};
JsonResult<Reading> read(const QByteArray &bytes);
JsonResult<StackPersistenceFile> decode(const QByteArray &bytes);
QByteArray encode(const StackPersistenceFile &file);

} // namespace StackPersistenceJson
