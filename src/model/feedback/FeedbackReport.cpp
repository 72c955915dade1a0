/*
 * Assembles a feedback message as plain text. The diagnostic context is sampled into a value
 * first, and compose then only formats what it is handed, adding reply address, incident and
 * diagnostics in that order when present. The subject and the draft layout are built separately
 * from the body.
 */
#include "model/feedback/FeedbackReport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QStringList>
#include <QtCore/QSysInfo>
#include <QtCore/QTimeZone>

FeedbackDiagnosticContext FeedbackDiagnosticContext::current(qint64 noteCount)
{
    const QString version = FeedbackReport::appVersion();
    // The version is the only build identity the program carries.
    return {version,
            version,
            QSysInfo::prettyProductName(),
            QLocale().name(),
            QString::fromUtf8(QTimeZone::systemTimeZoneId()),
            noteCount};
}

QString FeedbackReport::appVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    // The placeholder keeps the subject and the App line from ending in an empty version when the
    // application has set none.
    return version.isEmpty() ? QStringLiteral("?") : version;
}

QString FeedbackReport::mailSubject(const QString &version)
{
    return QStringLiteral("Mirvo Feedback v") + version;
}

QString FeedbackReport::compose(const QString &description, const QString &replyAddress,
                                const std::optional<FeedbackDiagnosticContext> &context,
                                const std::optional<QString> &incident)
{
    const QString text = description.trimmed();
    QStringList lines{text.isEmpty() ? QStringLiteral("(no description)") : text};
    if (const QString reply = replyAddress.trimmed(); !reply.isEmpty())
        lines << QString() << QStringLiteral("Reply to: ") + reply;
    if (incident) {
        // A report of nothing but whitespace is dropped together with its separator and heading.
        if (const QString report = incident->trimmed(); !report.isEmpty())
            lines << QString() << QStringLiteral("---") << QStringLiteral("Incident report:")
                  << report;
    }
    if (context) {
        // The empty string becomes a blank line once joined. Passing both values to one arg call
        // fills the places in a single pass, so a percent sign in a value is not substituted
        // again.
        lines << QString() << QStringLiteral("---")
              << QStringLiteral("App: %1 (build %2)").arg(context->appVersion, context->buildNumber)
              << QStringLiteral("OS: ") + context->operatingSystem
              << QStringLiteral("Locale: ") + context->locale
              << QStringLiteral("Time zone: ") + context->timeZone
              << QStringLiteral("Note count: ") + QString::number(context->noteCount);
    }
    // A description of "Crash" with reply address "a" gives "Crash", a blank line and "Reply to:
    // a", with no trailing newline.
    return lines.join(QLatin1Char('\n'));
}

QString FeedbackReport::draftText(const QString &address, const QString &subject,
                                  const QString &body)
{
    return QStringLiteral("To: ") + address + QStringLiteral("\nSubject: ") + subject +
           QStringLiteral("\n\n") + body;
}
