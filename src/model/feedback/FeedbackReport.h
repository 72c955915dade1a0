#pragma once

#include <QtCore/QString>
#include <optional>

// What the program knows about itself for a feedback message; read fresh on every call.
struct FeedbackDiagnosticContext
{
    QString appVersion;
    QString buildNumber;
    QString operatingSystem;
    QString locale;
    QString timeZone;
    qint64 noteCount = 0;

    bool operator==(const FeedbackDiagnosticContext &) const = default;

    static FeedbackDiagnosticContext current(qint64 noteCount);
};

// The plain texts a feedback message leaves the program as: the subject, the report body and
// the clipboard draft that names the recipient and subject above the body.
namespace FeedbackReport {

// The program's version, or "?" when it has none.
QString appVersion();
// "Mirvo Feedback v" and the version.
QString mailSubject(const QString &version = appVersion());
// The body: the description, the reply address, the incident and the diagnostics, each a
// section of its own in that order; a blank description reads "(no description)".
QString compose(const QString &description, const QString &replyAddress,
                const std::optional<FeedbackDiagnosticContext> &context,
                const std::optional<QString> &incident);
// "To:" and "Subject:" lines, an empty line, then the body.
QString draftText(const QString &address, const QString &subject, const QString &body);

} // namespace FeedbackReport
