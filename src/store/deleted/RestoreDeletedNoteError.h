#pragma once

#include "store/StoreError.h"

#include <optional>

// Why a note kept by Recently Deleted could not be put back. The store is unchanged after
// each of them.
struct RestoreDeletedNoteError
{
    enum class Code {
        NoteAlreadyExists,  // a note with the record's identifier is in the store
        WriteNotPermitted,  // the store is read-only
        RichTextCopyFailed, // the rich-text file could not be copied into place
        KeyNotCopied,       // a locked note's key could not be kept for its new identifier
    };

    Code code = Code::NoteAlreadyExists;
    // The copy's own error for RichTextCopyFailed.
    std::optional<StoreError> copyError;

    bool operator==(const RestoreDeletedNoteError &) const = default;
};
