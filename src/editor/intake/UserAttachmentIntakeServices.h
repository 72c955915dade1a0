#pragma once

#include "editor/intake/AttachmentIntakeServices.h"
#include "platform/process/PrivateTemporaryRoot.h"

// The intake services of the running program, whose temporaries go in this user's private
// roots: small ones in the runtime folder (memory), large ones in the cache folder (disk).
class UserAttachmentIntakeServices : public AttachmentIntakeServices
{
public:
    const PrivateTemporaryRoot &smallTemporaryRoot() const final { return m_small; }
    const PrivateTemporaryRoot &largeTemporaryRoot() const final { return m_large; }

protected:
    UserAttachmentIntakeServices()
        : m_small(PrivateTemporaryRoot::forCurrentUser()),
          m_large(PrivateTemporaryRoot::forLargeFiles())
    {}

private:
    PrivateTemporaryRoot m_small;
    PrivateTemporaryRoot m_large;
};
