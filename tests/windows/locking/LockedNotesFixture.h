#pragma once

#include "AskedOwner.h"
#include "TestShell.h"
#include "WindowsFixture.h"
#include "platform/desktop/AlertRequest.h"
#include "windows/locking/NoteLocks.h"
#include "windows/manager/rooms/shell/ShellDeletion.h"

// A manager over the store with an owner who answers when told, and the alerts it asks for.
class LockedNotesFixture : public WindowsFixture
{
protected:
    TestDesktop &start(const QList<NoteRecord> &notes)
    {
        seedNotes(notes);
        adjustShell = [this](TestShell &shell) {
            shell.deletion.authentication = &owner;
        };
        TestDesktop &windows = startDesktop();
        windows.onAlert([this](const AlertRequest &alert) { alerts.append(alert); });
        return windows;
    }

    QStringList alertMessages() const
    {
        QStringList messages;
        for (const AlertRequest &alert : alerts)
            messages.append(alert.message);
        return messages;
    }

    // Answers the oldest alert still waiting.
    void answerAlert(int button)
    {
        ASSERT_FALSE(alerts.isEmpty());
        const AlertRequest alert = alerts.takeFirst();
        if (alert.finished)
            alert.finished(button);
    }

    // Waits for the owner to be asked (the keyring is read first, off the main thread).
    bool ownerIsAsked(qsizetype questions = 1)
    {
        return processEventsUntil([&] { return owner.reasons.size() >= questions; });
    }

    void unlock(const QUuid &noteID)
    {
        const qsizetype asked = owner.reasons.size();
        desktop->room<NoteLocks>().unlockNote(noteID, QStringLiteral("Unlock note"));
        ASSERT_TRUE(ownerIsAsked(asked + 1));
        owner.answer(DeviceOwnerAuthentication::Outcome::Authenticated);
        ASSERT_TRUE(desktop->isNoteUnlocked(noteID));
    }

    NoteRecord pinNote() const
    {
        NoteRecord record = note(QStringLiteral("my pin 4321"), {100, 100, 330, 480});
        record.title = QStringLiteral("Bank");
        return record;
    }

    std::optional<QByteArray> storedKeyItem(const QUuid &noteID)
    {
        return keychain.read(NoteCrypto::keychainService, Identifier::text(noteID)).value();
    }

    AskedOwner owner;
    QList<AlertRequest> alerts;
};
