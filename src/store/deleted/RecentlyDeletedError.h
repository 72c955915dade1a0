#pragma once

#include "store/StoreError.h"
#include "store/deleted/RestoreDeletedNoteError.h"

#include <QtCore/QString>
#include <optional>

// Why a note could not go into Recently Deleted or come back out of it.
struct RecentlyDeletedError
{
    enum class Code {
        CouldNotPreserveImage, // an inline image could not be written to the attachment folder
        PackageMissing,        // the package has no "note.json"
        PackageUnreadable,     // "note.json" could not be read or decoded
        NewerPackageFormat,    // the package was written by a newer version
        NoteAlreadyExists,     // the note is live in the store
        FileFailed,            // a file of the package or the index could not be written
        RestoreRefused,        // the store refused the record (read-only, rich-text copy)
    };

    Code code = Code::FileFailed;
    QString imageID;                                // CouldNotPreserveImage
    std::optional<StoreError> fileError;            // FileFailed, CouldNotPreserveImage
    std::optional<RestoreDeletedNoteError> refusal; // RestoreRefused

    bool operator==(const RecentlyDeletedError &) const = default;
    QString describe() const;
};
