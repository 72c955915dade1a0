#pragma once

#include "app/crash/CrashDiagnosticRecord.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>

// Crash records from systemd-coredump: one per dump of this program, at the dump's time, with
// its signal and the stack "coredumpctl info" prints. Only a pid the listing gave as a number
// ever reaches a command line, as its own argument. Without coredumpctl there are none.
class CoredumpReader
{
public:
    struct Dump
    {
        qint64 pid = 0;
        int signal = 0;
        QDateTime at;
    };
    // The dump's stack lines, by pid.
    using InfoLines = std::function<QStringList(qint64 pid)>;
    // The build of the run with that pid, or "?".
    using BuildOf = std::function<QString(qint64 pid)>;

    // The dumps of "coredumpctl --json=short list"; entries without a numeric pid are skipped.
    static QList<Dump> parseList(const QByteArray &json);
    static CrashDiagnosticRecord record(const Dump &dump, const QString &build,
                                        const QStringList &stack);
    // Runs coredumpctl for the executable; empty when it is missing or fails.
    static QList<CrashDiagnosticRecord> read(const QString &executable, const BuildOf &buildOf);
};
