#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

// Writes the last exception that escaped an event handler to "last-exception.txt", and at launch
// whether the recorder is in place to "recorder-active.txt", both in the logs folder. The files
// are private to the user (0600): the reason may quote what the user wrote, so the log only
// gets its hash. No failure here ever reaches the caller.
class ExceptionRecorder
{
public:
    struct Record
    {
        QString name; // the exception's type, demangled
        std::optional<QString> reason;
        std::optional<QString> userInfo;
        QStringList stack;
    };

    static constexpr auto lastExceptionFileName = "last-exception.txt";
    static constexpr auto probeFileName = "recorder-active.txt";

    // An empty folder means there is nowhere to write: only the log line remains.
    explicit ExceptionRecorder(QString logsFolder) : m_logsFolder(std::move(logsFolder)) {}

    // "<state folder>/Logs".
    static QString logsFolderIn(const QString &stateFolder);

    // Describes the exception being handled; only valid inside a catch block.
    static Record describeCurrentException();
    static QString formatRecord(const Record &record, const QDateTime &at);

    void record(const Record &record) const;
    void writeProbe(bool recorderLive, const QString &applicationID) const;

    const QString &logsFolder() const { return m_logsFolder; }

private:
    bool write(const char *fileName, const QString &text) const;

    QString m_logsFolder;
};
