/*
 * Tracks quits through three stored values: the history, the last sender and the senders already
 * announced. recordQuit updates the first two, and pendingNotice combines all three without
 * changing them. markNotified has to follow a shown notice, or the same one stays pending while
 * its quits are recent.
 */
#include "app/instance/ExternalQuitNotice.h"

#include "platform/defaults/UserDefaults.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <algorithm>

namespace ExternalQuitNotice {

namespace {

// Process names of the session managers: they end every program when the session ends.
constexpr QLatin1StringView sessionManagers[] = {
    QLatin1StringView("gnome-session-b"), QLatin1StringView("gnome-session"),
    QLatin1StringView("ksmserver"),       QLatin1StringView("xfce4-session"),
    QLatin1StringView("lxsession"),       QLatin1StringView("lxqt-session"),
    QLatin1StringView("mate-session"),    QLatin1StringView("cinnamon-sessio"),
    QLatin1StringView("systemd"),         QLatin1StringView("init"),
};

bool isRecent(const Quit &quit, Date now)
{
    // A quit exactly 86400 seconds old is already out. One dated in the future gives a negative
    // difference and counts as recent.
    return now.secondsSince(quit.date) < windowSeconds;
}

std::optional<Quit> readQuit(const QJsonValue &value)
{
    // A value that is not an object becomes an empty one and fails the type checks below.
    const QJsonObject object = value.toObject();
    const QJsonValue id = object.value(u"bundleID");
    const QJsonValue name = object.value(u"name");
    const QJsonValue date = object.value(u"date");
    if (!id.isString() || !name.isString() || !date.isDouble())
        return std::nullopt;
    return Quit{id.toString(), name.toString(), Date(date.toDouble())};
}

} // namespace

bool isTrackable(const std::optional<QString> &senderID)
{
    if (!senderID)
        return false;
    const QString id = senderID->toLower();
    if (id.isEmpty() || id.startsWith(u"mirvo"))
        return false;
    // The match is exact and the id is in lower case, so entries must be too. Longer names are
    // listed as cut to the 15 characters comm keeps, such as gnome-session-b.
    return std::ranges::none_of(sessionManagers,
                                [&](QLatin1StringView manager) { return id == manager; });
}

QList<Quit> loadHistory(const UserDefaults &defaults)
{
    // A missing value parses to a null document, whose array is empty, so the history is empty as
    // well.
    const QJsonDocument document =
        QJsonDocument::fromJson(defaults.value<QByteArray>(historyKey).value_or(QByteArray()));
    QList<Quit> history;
    for (const QJsonValue &value : document.array()) {
        const std::optional<Quit> quit = readQuit(value);
        if (!quit)
            return {}; // a history that does not decode counts as empty
        history.append(*quit);
    }
    return history;
}

void recordQuit(const std::optional<QString> &senderID, const std::optional<QString> &name,
                Date now, UserDefaults &defaults)
{
    if (!isTrackable(senderID)) {
        // Without a last sender pendingNotice returns nothing, even when the history holds enough
        // quits by another program.
        defaults.remove(lastSenderKey);
        return;
    }
    QList<Quit> history = loadHistory(defaults);
    history.removeIf([&](const Quit &quit) { return !isRecent(quit, now); });
    // Signals in quick succession count as one quit. After an entry at 0 s, one from the same
    // sender at 3 s is dropped, while one at 6 s is added, as the entry keeps its first date. Only
    // the newest entry is compared, so another sender in between ends the run.
    const bool repeated = !history.isEmpty() && history.constLast().senderID == *senderID &&
                          now.secondsSince(history.constLast().date) < repeatSeconds;
    if (!repeated)
        history.append({*senderID, name && !name->isEmpty() ? *name : *senderID, now});

    QJsonArray stored;
    // Keeps the newest entries: with 21 the oldest is skipped. The max stops a shorter history
    // from giving a negative start.
    for (const Quit &quit : history.mid(std::max<qsizetype>(0, history.size() - historyLimit)))
        stored.append(QJsonObject{{QStringLiteral("bundleID"), quit.senderID},
                                  {QStringLiteral("name"), quit.name},
                                  {QStringLiteral("date"), quit.date.secondsSinceReference()}});
    // Written for a repeated quit too, since old entries may have been dropped above.
    defaults.setValue(historyKey, QJsonDocument(stored).toJson(QJsonDocument::Compact));
    defaults.setValue(lastSenderKey, *senderID);
}

std::optional<Notice> pendingNotice(Date now, const UserDefaults &defaults)
{
    const std::optional<QString> last = defaults.value<QString>(lastSenderKey);
    if (!last || defaults.value<QStringList>(notifiedKey, {}).contains(*last))
        return std::nullopt;
    Notice notice{*last, QString(), 0};
    for (const Quit &quit : loadHistory(defaults)) {
        if (quit.senderID == *last && isRecent(quit, now)) {
            // Entries are appended as quits happen, so the name left at the end is from the latest
            // matching one.
            notice.name = quit.name;
            ++notice.count;
        }
    }
    if (notice.count < 2)
        return std::nullopt;
    return notice;
}

void markNotified(const QString &senderID, UserDefaults &defaults)
{
    QStringList notified = defaults.value<QStringList>(notifiedKey, {});
    if (notified.contains(senderID))
        return;
    notified.append(senderID);
    // The list stays sorted and, thanks to the check above, gains no duplicates.
    notified.sort();
    defaults.setValue(notifiedKey, notified);
}

} // namespace ExternalQuitNotice
