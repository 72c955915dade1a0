#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>

// What the title badges and the title menu ask of the reminders and locked-notes features. Each
// call answers whether it was carried out; while a feature is missing its calls answer false.
class TitleBadgeServices
{
public:
    virtual ~TitleBadgeServices() = default;

    // Opens the note's reminder panel beside its window, or closes it when it is open.
    virtual bool showReminderPanel(const QUuid &noteID) = 0;
    // Asks the owner to authenticate and opens the locked note; returns once it has started.
    virtual bool unlockNote(const QUuid &noteID, const QString &reason) = 0;
    virtual bool relockNote(const QUuid &noteID) = 0;
    virtual bool removeLockFromNote(const QUuid &noteID) = 0;
    // Asks whether to lock the note ("Lock Note") and locks it once confirmed.
    virtual bool confirmLockNote(const QUuid &noteID) = 0;
};

class UnavailableTitleBadgeServices final : public TitleBadgeServices
{
public:
    bool showReminderPanel(const QUuid &) override { return false; }
    bool unlockNote(const QUuid &, const QString &) override { return false; }
    bool relockNote(const QUuid &) override { return false; }
    bool removeLockFromNote(const QUuid &) override { return false; }
    bool confirmLockNote(const QUuid &) override { return false; }
};
