#pragma once

#include "model/stacks/saved/SavedStackError.h"
#include "model/stacks/saved/StackPersistenceFile.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <expected>

// The catalogue after moving the notes into the target stack: they join its end once each (a
// note it holds already stays where it is), leave every other entry with their remembered
// sizes, and entries left without notes go. Fails with `changed` when no entry has the
// target's id and with `capacity` when the target would pass the member limit. Changes
// nothing; when no note is new to the target the list comes back as it was.
std::expected<QList<StackPersistenceFile::Entry>, SavedStackError>
updatedStackEntries(const QList<QUuid> &noteIDs, const QUuid &targetStackID,
                    const QList<StackPersistenceFile::Entry> &entries);
