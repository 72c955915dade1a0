#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <functional>
#include <optional>

class QProcess;

// Hands a message to the user's mail program as a draft through xdg-email, run with an
// argument list (never a shell). Exit 0 is a draft handed over; a missing xdg-email or its
// "no method" exit (3) means no mail program is set up; anything else is a failure. A body too
// long for one argument is not tried, and says so. One handoff at a time; a new one abandons
// the last.
class MailHandoff : public QObject
{
    Q_OBJECT
public:
    enum class Outcome { Opened, NoMailClient, TooLong, Failed };

    struct Draft
    {
        QString address;
        QString subject;
        QString body;
        std::optional<QString> attachmentPath;
    };

    // A body of this many UTF-8 bytes or more cannot travel as one argument: the kernel's limit
    // on one counts its closing NUL.
    static constexpr qsizetype maxBodyBytes = 128 * 1024;

    explicit MailHandoff(QObject *parent = nullptr);
    ~MailHandoff() override;

    // `program` replaces xdg-email, for tests.
    void setProgram(const QString &program) { m_program = program; }
    // `done` runs once, on this thread, unless this handoff is abandoned first.
    void send(const Draft &draft, std::function<void(Outcome)> done);
    void abandon();

    static QStringList arguments(const Draft &draft);

private:
    void finish(Outcome outcome);

    QString m_program = QStringLiteral("xdg-email");
    QProcess *m_process = nullptr;
    std::function<void(Outcome)> m_done;
};
