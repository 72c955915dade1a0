/*
 * Turns a Recently Deleted failure into a message for the user, choosing by code and, for file and
 * restore failures, passing on the description of the more exact error inside when there is one.
 */
#include "store/deleted/RecentlyDeletedError.h"

#include "model/values/TranslationContext.h"

namespace {

constexpr TranslationContext errorText("RecentlyDeletedError");

} // namespace

QString RecentlyDeletedError::describe() const
{
    switch (code) {
    case Code::CouldNotPreserveImage:
        return errorText("Mirvo could not preserve the image %1.").arg(imageID);
    case Code::PackageMissing:
        return errorText("The deleted note's recovery files are missing.");
    case Code::PackageUnreadable:
        return errorText("The deleted note's recovery files could not be read.");
    case Code::NewerPackageFormat:
        return errorText("This deleted note was saved by a newer version of Mirvo.");
    case Code::NoteAlreadyExists:
        return errorText("This note has already been restored.");
    case Code::FileFailed:
        // Without a stored file error, the text of a default `StoreError` stands in, so a message
        // is still given.
        return fileError ? fileError->describe() : StoreError().describe();
    case Code::RestoreRefused:
        // The most exact cause wins: first the copy error, then the uncopied key. Any other
        // refusal, or none recorded, gets the general text below.
        if (refusal && refusal->copyError)
            return refusal->copyError->describe();
        if (refusal && refusal->code == RestoreDeletedNoteError::Code::KeyNotCopied)
            return errorText("The note's key could not be copied in the keyring.");
        return errorText("Mirvo cannot change your notes right now.");
    }
    // Each case above returns, so only a value outside the enum could get here.
    Q_UNREACHABLE();
    return QString();
}
