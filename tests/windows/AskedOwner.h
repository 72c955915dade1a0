#pragma once

#include "model/note/LockedNotePayload.h"
#include "model/note/LockedNoteSealing.h"
#include "model/note/NoteCrypto.h"
#include "model/note/record/NoteRecord.h"
#include "platform/security/DeviceOwnerAuthentication.h"

#include <QtCore/QStringList>
#include <gtest/gtest.h>

// An owner who answers when the test says so, and the reasons they were asked with.
class AskedOwner final : public DeviceOwnerAuthentication
{
public:
    void authenticate(const QString &reason, std::function<void(Outcome)> done) override
    {
        reasons.append(reason);
        pending.append(std::move(done));
    }
    void answer(Outcome outcome)
    {
        ASSERT_FALSE(pending.isEmpty());
        pending.takeFirst()(outcome);
    }

    QStringList reasons;
    QList<std::function<void(Outcome)>> pending;
};

// The record locked as the window manager locks it: its body sealed with a key now in the
// keychain, the body fields emptied, and no key left in the cache.
inline NoteRecord sealedNote(NoteRecord record, NoteCrypto &crypto)
{
    const QByteArray key = crypto.lockingKey(record.id).value();
    record.isLocked = true;
    record.encryptedPayload =
        NoteCrypto::seal(LockedNoteSealing::encodedPayload(LockedNotePayload::fromNote(record)), key)
            .value();
    record.markBodySealed();
    crypto.forget(record.id);
    return record;
}
