#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>
#include <optional>

// A short log of what the user did in this session, kept in "current.json" of its folder, so an
// unclean exit can be reported with the steps before it. Holds UI events only, never note text.
// At the next launch the file is deleted (clean exit) or becomes "previous.json" (unclean
// exit), which one report reads and then deletes. File errors are ignored: a breadcrumb is
// never worth a failure.
class CrashBreadcrumbRecorder
{
public:
    struct Environment
    {
        QString appVersion;
        QString buildNumber;
        QString operatingSystem;
        QString distribution;
        QString cloudMode;
        QString architecture;
        QString displaySummary;

        // The running process, its screens included.
        static Environment current();
        bool operator==(const Environment &) const = default;
    };

    struct Entry
    {
        QDateTime timestamp;
        QString summary;
    };

    struct Document
    {
        QString sessionID;
        QDateTime startedAt;
        Environment environment;
        QList<Entry> entries;
        qint64 pid = 0; // tells which system crash dump was this run's
    };

    using Clock = std::function<QDateTime()>;

    static constexpr int standardMaximumEntries = 40;

    CrashBreadcrumbRecorder(QString folder, int maximumEntries = standardMaximumEntries,
                            Clock now = &QDateTime::currentDateTimeUtc);

    QString currentPath() const;
    QString previousPath() const;

    // Once per launch; keeps the last session as "previous.json" only after an unclean exit.
    void startSession(bool preservingPrevious, const Environment &environment);
    // Dropped before a session starts and when it repeats the last summary.
    void record(const QString &summary);
    // "previous.json", or none when it is missing or unreadable.
    std::optional<Document> previousDocument() const;
    // The report's activity paragraph; deletes "previous.json" whether it could be read or not.
    std::optional<QString> previousActivityText();
    void discardPrevious();

    static std::optional<Document> decode(const QByteArray &json);
    static QByteArray encode(const Document &document);

private:
    void writeCurrent() const;

    QString m_folder;
    int m_maximumEntries;
    Clock m_now;
    std::optional<Document> m_current;
};
