/*
 * Gives saveCopy a body that ignores its arguments and only logs a warning.
 */
#include "objects/files/AttachmentCopySaverPending.h"

#include "model/values/Logging.h"

namespace AttachmentCopySaver {

void saveCopy(const QString &, const QString &, QWidget *)
{
    qCWarning(lcAttachments) << "saving a copy of an attachment is not available yet";
}

} // namespace AttachmentCopySaver
