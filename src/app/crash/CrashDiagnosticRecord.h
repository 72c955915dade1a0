#pragma once

#include "app/crash/CrashReportContext.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

// One crash or hang the system recorded, with the reporting period it arrived in, and how that
// period relates to a run of the app.
struct CrashDiagnosticRecord
{
    enum class Kind { Crash, Hang };
    enum class SessionMatch { Within, Overlapping, Unrelated };

    Kind kind = Kind::Crash;
    QDateTime begin;
    QDateTime end;
    QString build;
    QString details;

    bool operator==(const CrashDiagnosticRecord &) const = default;

    // 64 lower-case hex digits of SHA-256 over kind, both times (seconds since 1970), build and
    // details: a diagnostic delivered twice gets the same file.
    QString fingerprint() const;
    SessionMatch match(const CrashReportSession &session) const;
    // The paragraph a report shows for it.
    QString reportBlock(const std::optional<CrashReportSession> &session) const;

    QByteArray encode() const;
    static std::optional<CrashDiagnosticRecord> decode(const QByteArray &json);
};
