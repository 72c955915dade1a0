#pragma once

#include "model/values/Date.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>

// The file "ck-note-baselines.json": per note, the `modifiedAt` last known to agree with the
// server, and the folders known to exist there. Version 1 is
//   {"formatVersion": 1, "modifiedAtByNoteID": {"<ID>": seconds since 2001, …},
//    "knownCloudFolderIDs": ["<ID>", …]}
// and the older flat form {"<ID>": seconds since 1970, …} is still read.
namespace NoteBaselinesFile {

inline constexpr auto fileName = "ck-note-baselines.json";

struct Contents
{
    QHash<QUuid, Date> baselines;
    QSet<QUuid> knownCloudFolderIDs;
};

QByteArray encode(const QHash<QUuid, Date> &baselines, const QSet<QUuid> &knownCloudFolderIDs);
// Nothing when the bytes are neither form. A flat-form date within 5e-7 s of the note's
// current `modifiedAt` takes that exact value (the old writer rounded through 1970).
std::optional<Contents> decode(const QByteArray &bytes,
                               const QHash<QUuid, Date> &currentModifiedAt);

} // namespace NoteBaselinesFile
