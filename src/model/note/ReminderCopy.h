#pragma once

#include <QtCore/QHash>
#include <QtCore/QUuid>

struct NoteReminder;

// A reminder for a copied note: a new identity, and an anchor on an image, code block, clip
// or file moved to that object's new identifier (`renewed`: old id to new id).
NoteReminder duplicatedRemappingAnchor(const NoteReminder &reminder,
                                       const QHash<QUuid, QUuid> &renewed);
