#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

struct NoteRecord;

// What decides how much room a note takes, read from the record alone: the attachment files it
// names and the bytes its heavier objects carry inside it. Equal keys mean an equal total as
// long as the named files keep their sizes, so a caller can cache a total per note and measure
// the files again only when the key changes.
namespace NoteStorage {

struct SidecarRef
{
    QUuid id;
    QString fileExtension; // as the record stores it

    bool operator==(const SidecarRef &) const = default;
};

struct FootprintKey
{
    // Images without inline bytes, videos, file chips and floating files, in that order; a
    // file named twice is listed twice.
    QList<SidecarRef> sidecars;
    qint64 inlineAndObjectBytes = 0;

    bool operator==(const FootprintKey &) const = default;
};

FootprintKey footprintKey(const NoteRecord &note);

} // namespace NoteStorage
