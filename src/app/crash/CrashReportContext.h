#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

struct CrashDiagnosticRecord;

// One earlier run, as its breadcrumb document saw it: the period a report is about.
struct CrashReportSession
{
    QString id;
    QDateTime startedAt;
    QDateTime endedBefore;
    QString build;

    bool operator==(const CrashReportSession &) const = default;
};

// What an incident report is composed from, and its text: a classification that keeps confirmed
// evidence apart from possibly related evidence, what is missing, the activity, and with
// diagnostics on the captured exception and the system's records.
struct CrashReportContext
{
    static constexpr qsizetype previewLimit = 32000;

    std::optional<CrashReportSession> session;
    std::optional<QString> activity;
    std::optional<QString> exception;

    // Records newest end first; those of other runs are left out here.
    QString reportText(const QList<CrashDiagnosticRecord> &records, bool includeDiagnostics,
                       bool limitPreview) const;
};
