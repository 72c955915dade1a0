#pragma once

#include <QtCore/QUuid>

// What the title badges and the title menu ask of the reminders feature. Each call answers
// whether it was carried out; while the feature is missing its calls answer false.
class TitleBadgeServices
{
public:
    virtual ~TitleBadgeServices() = default;

    // Opens the note's reminder panel beside its window, or closes it when it is open.
    virtual bool showReminderPanel(const QUuid &noteID) = 0;
};

class UnavailableTitleBadgeServices final : public TitleBadgeServices
{
public:
    bool showReminderPanel(const QUuid &) override { return false; }
};
