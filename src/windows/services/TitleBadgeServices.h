#pragma once

#include <QtCore/QUuid>

// What the title badges and the title menu ask of the reminders feature, when the shell lends
// its own in place of the window manager's panel. Each call answers whether it was carried out.
class TitleBadgeServices
{
public:
    virtual ~TitleBadgeServices() = default;

    // Opens the note's reminder panel beside its window, or closes it when it is open.
    virtual bool showReminderPanel(const QUuid &noteID) = 0;
};
