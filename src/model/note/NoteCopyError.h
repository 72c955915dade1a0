#pragma once

#include "model/note/NoteCryptoError.h"

#include <QtCore/QString>

// Why a note could not be copied. `path` names the file concerned; it may hold the user's
// words, so it goes to the log only as a hash.
struct NoteCopyError
{
    enum class Code {
        attachmentMissing,     // the attachment's file does not exist and no bytes are inline
        attachmentCopyFailed,  // copying or writing the new attachment file failed
        richTextUnreadable,    // the stored rich text could not be read back
        richTextUnwritable,    // the rewritten rich text could not be stored again
        lockedBodyUnavailable, // a locked note's body could not be opened or sealed again
    };

    Code code = Code::attachmentCopyFailed;
    QString path;
    QString detail;

    QString describe() const;
    bool operator==(const NoteCopyError &) const = default;
};
