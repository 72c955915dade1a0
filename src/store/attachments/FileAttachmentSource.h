#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

// Whether the intake may delete a file once it has copied or refused it.
enum class FileAttachmentSourceDisposition {
    // The user's own file: never deleted.
    Preserve,
    // A temporary file of the program (a folder archive): deleted once copied or refused.
    RemoveAfterStaging,
};

// One file on its way into a note; lists keep the order of the clipboard or the drop.
struct FileAttachmentSource
{
    QString path;
    FileAttachmentSourceDisposition disposition = FileAttachmentSourceDisposition::Preserve;

    bool operator==(const FileAttachmentSource &) const = default;
};

using FileAttachmentSources = QList<FileAttachmentSource>;
