#pragma once

#include "model/values/Date.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

class UserDefaults;

// A short history of the programs that ended Mirvo with a signal. When the same program did so at
// least twice within a day, the next launch tells the user once, naming it. A program is known by
// its process name, as /proc/<pid>/comm gives it.
namespace ExternalQuitNotice {

inline constexpr auto historyKey = "Mirvo.externalQuitHistory";
inline constexpr auto lastSenderKey = "Mirvo.externalQuitLastBundleID";
inline constexpr auto notifiedKey = "Mirvo.externalQuitNotified";
inline constexpr int historyLimit = 20;
inline constexpr double windowSeconds = 86400;
inline constexpr double repeatSeconds = 5;

struct Quit
{
    QString senderID;
    QString name;
    Date date;

    bool operator==(const Quit &) const = default;
};

struct Notice
{
    QString senderID;
    QString name;
    int count = 0;

    bool operator==(const Notice &) const = default;
};

// Our own program and the session managers end us for reasons the user knows.
bool isTrackable(const std::optional<QString> &senderID);

QList<Quit> loadHistory(const UserDefaults &defaults);
// An untrackable or unknown sender only clears the last sender.
void recordQuit(const std::optional<QString> &senderID, const std::optional<QString> &name,
                Date now, UserDefaults &defaults);
std::optional<Notice> pendingNotice(Date now, const UserDefaults &defaults);
void markNotified(const QString &senderID, UserDefaults &defaults);

} // namespace ExternalQuitNotice
