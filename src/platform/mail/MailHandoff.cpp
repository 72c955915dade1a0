/*
 * Runs the mail helper as a child process for a draft and turns the way it ends into an Outcome.
 * send first abandons the handoff before it, then either starts the process or, for an oversized
 * body, queues the answer. Both paths end in finish, which lets go of the process and hands the
 * outcome to the callback; abandon lets go of both without calling it.
 */
#include "platform/mail/MailHandoff.h"

#include "model/values/Logging.h"

#include <QtCore/QProcess>
#include <QtCore/QTimer>

namespace {

// xdg-email's exit when no method can open the mailto.
constexpr int mailHandoffNoMethodExit = 3;

} // namespace

MailHandoff::MailHandoff(QObject *parent) : QObject(parent) {}

MailHandoff::~MailHandoff()
{
    abandon();
}

QStringList MailHandoff::arguments(const Draft &draft)
{
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), draft.subject,
                          QStringLiteral("--body"), draft.body};
    if (draft.attachmentPath)
        arguments << QStringLiteral("--attach") << *draft.attachmentPath;
    arguments << draft.address;
    return arguments;
}

void MailHandoff::send(const Draft &draft, std::function<void(Outcome)> done)
{
    abandon();
    m_done = std::move(done);
    // Counted in UTF-8 bytes, not characters: 131071 bytes still pass, leaving one for the closing
    // NUL, and 131072 are refused.
    if (draft.body.toUtf8().size() >= maxBodyBytes) {
        // Reported on the next turn, as every other outcome is.
        QTimer::singleShot(0, this, [this] { finish(Outcome::TooLong); });
        return;
    }
    m_process = new QProcess(this);
    m_process->setProgram(m_program);
    m_process->setArguments(arguments(draft));
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setStandardOutputFile(QProcess::nullDevice());
    // A process that never started emits no finished signal, so that case is reported here. A
    // crash does emit it and is left to the handler below.
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(Outcome::NoMailClient);
    });
    connect(m_process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit)
            finish(Outcome::Failed);
        else if (code == 0)
            finish(Outcome::Opened);
        else
            finish(code == mailHandoffNoMethodExit ? Outcome::NoMailClient : Outcome::Failed);
    });
    m_process->start();
}

void MailHandoff::abandon()
{
    m_done = nullptr;
    if (!m_process)
        return;
    QProcess *process = std::exchange(m_process, nullptr);
    process->disconnect(this);
    // The mail program may outlive the handoff; only xdg-email's own wait is given up.
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    // A process that is not running will emit no further finished signal, so the connection above
    // would not delete it.
    if (process->state() == QProcess::NotRunning)
        process->deleteLater();
}

void MailHandoff::finish(Outcome outcome)
{
    if (m_process) {
        QProcess *process = std::exchange(m_process, nullptr);
        process->disconnect(this);
        process->deleteLater();
    }
    qCInfo(lcWindows) << "mail handoff:"
                      << (outcome == Outcome::Opened         ? "opened"
                          : outcome == Outcome::NoMailClient ? "no mail client"
                          : outcome == Outcome::TooLong      ? "too long"
                                                             : "failed");
    // Taken out of the member before the call, so that the callback can start another send without
    // its new callback being overwritten.
    if (auto done = std::exchange(m_done, nullptr))
        done(outcome);
}
