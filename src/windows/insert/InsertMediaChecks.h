#pragma once

#include <QtCore/QString>

// What a file chosen for Insert Image, Insert Video or an audio import must be before it goes
// into a note. Names are tested by their lower-cased extension; the image test reads the file.
namespace InsertMediaChecks {

// The type its extension names is an image type.
bool hasImageType(const QString &path);
// mp4, mov, m4v; mp3, m4a, wav, aac.
bool hasVideoExtension(const QString &path);
bool hasAudioExtension(const QString &path);
// An image type, and a regular file of 1 to 300,000,000 bytes whose header shows an image of
// 1 to 32768 pixels a side and at most 50,000,000 pixels. Blocks on the file: never on the
// main thread.
bool isInsertableImage(const QString &path);

} // namespace InsertMediaChecks
