#include "editor/intake/AttachmentIntakeServices.h"

#include "platform/desktop/PromisedFileReceiver.h"

PromisedFileReceiver *AttachmentIntakeServices::promisedFileReceiver() const
{
    return PromisedFileReceiver::application();
}
