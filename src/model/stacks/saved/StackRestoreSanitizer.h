#pragma once

#include "model/stacks/saved/StackPersistenceFile.h"
#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>

// Repairs stack and Spring records read from the stacks file before anything is rebuilt from
// them: each stack and each note once (the first listing wins), only valid notes, at most
// `capacity` members, no stack below `minimumMembers`, only usable sizes of members, and
// Spring members that name exactly one restorable note or stack, each once. Pure.
namespace StackRestoreSanitizer {

QList<StackPersistenceFile::Entry> sanitizeEntries(const QList<StackPersistenceFile::Entry> &entries,
                                                   const QSet<QUuid> &validNoteIDs, int capacity,
                                                   int minimumMembers);
StackPersistenceFile::SpringRecord sanitizeSpring(StackPersistenceFile::SpringRecord spring,
                                                  const QSet<QUuid> &validNoteIDs,
                                                  const QSet<QUuid> &validStackIDs);
std::optional<Size> validEditSize(const StackPersistenceFile::Entry::MemberEditSize &size);

} // namespace StackRestoreSanitizer
