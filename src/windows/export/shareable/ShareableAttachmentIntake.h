#pragma once

#include "model/export/shareable/ShareableNoteBundle.h"

#include <QtCore/QString>
#include <memory>

class MediaFileInspector;
class ShareablePackageReader;

// Takes one attachment file out of a shared note file into the store. The bytes are copied,
// at most the entry's size plus one, into a file of our own (0600, made exclusively) in a
// private staging folder of the data folder; only that copy is tested for its kind and then
// renamed into place, so nothing the package could swap or grow after the test reaches the
// store. Blocks (a video test may take 10 s): run it off the main thread.
struct ShareableAttachmentIntake
{
    std::shared_ptr<const ShareablePackageReader> package;
    QString entryName; // "attachments/<id>[.<ext>]"
    qint64 byteCount = 0; // the entry's exact size
    ShareableNoteBundle::Kind kind = ShareableNoteBundle::Kind::File;
    QString stagingFolder;
    QString destination; // "<attachments>/<new id>.<extension>"
    std::shared_ptr<const MediaFileInspector> inspector;

    // True when the file stands at `destination`; otherwise nothing is left behind.
    bool run() const;
};

// Whether the file at `path` is the kind it claims to be. An image must be named as one and
// show, in a header read within its bytes, 1 to 32,768 pixels a side and at most 50,000,000;
// a video (mp4, mov, m4v) or audio clip (mp3, m4a, wav, aac) must be playable, asked of
// `inspector` for at most 10 s. Any other file passes.
bool isUsableShareableAttachment(const QString &path, ShareableNoteBundle::Kind kind,
                                 const MediaFileInspector &inspector);
