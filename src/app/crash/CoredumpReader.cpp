/*
 * Reads past crashes of an executable through the coredumpctl tool and turns them into diagnostic
 * records. read() lists the dumps as JSON, parseList() keeps the usable entries, and a second
 * command per dump fetches the text that record() stores as its stack. Calls block, and failures
 * yield fewer details or an empty list, not an error.
 */
#include "app/crash/CoredumpReader.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QSysInfo>
#include <QtCore/QTimeZone>

namespace {

// The limit holds for each command: three dumps mean one listing and three info calls, each with
// its own ten seconds.
constexpr int commandTimeoutMs = 10000;

std::optional<QByteArray> run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments, QIODevice::ReadOnly);
    // Also false when the program could not be started; the kill then has nothing to end.
    if (!process.waitForFinished(commandTimeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

} // namespace

QList<CoredumpReader::Dump> CoredumpReader::parseList(const QByteArray &json)
{
    QList<Dump> dumps;
    // Malformed JSON gives a null document, whose array is empty, so the result is an empty list.
    for (const QJsonValue &value : QJsonDocument::fromJson(json).array()) {
        const QJsonObject entry = value.toObject();
        const QJsonValue pid = entry.value(u"pid");
        const QJsonValue time = entry.value(u"time");
        // Entries without a numeric time or a positive pid are skipped. A time of 1500000 becomes
        // 1500 ms, or 1.5 seconds after the epoch.
        if (!pid.isDouble() || pid.toDouble() <= 0 || !time.isDouble())
            continue;
        // The listing counts microseconds since 1970.
        dumps.append({qint64(pid.toDouble()), entry.value(u"sig").toInt(),
                      QDateTime::fromMSecsSinceEpoch(qint64(time.toDouble() / 1000),
                                                     QTimeZone::utc())});
    }
    return dumps;
}

CrashDiagnosticRecord CoredumpReader::record(const Dump &dump, const QString &build,
                                             const QStringList &stack)
{
    QStringList lines = {u"OS: "_qs + QSysInfo::prettyProductName()};
    // A missing signal was read as 0, and its line is left out.
    if (dump.signal > 0)
        lines << u"Signal: "_qs + QString::number(dump.signal);
    lines << u"Complete call stack (JSON):"_qs
          << QString::fromUtf8(
                 QJsonDocument(QJsonArray::fromStringList(stack)).toJson(QJsonDocument::Compact));
    return {CrashDiagnosticRecord::Kind::Crash, dump.at, dump.at, build, lines.join(u'\n')};
}

QList<CrashDiagnosticRecord> CoredumpReader::read(const QString &executable, const BuildOf &buildOf)
{
    const QString coredumpctl = QStandardPaths::findExecutable(u"coredumpctl"_qs);
    if (coredumpctl.isEmpty() || executable.isEmpty())
        return {};
    // The "--" ends the options, so an executable path that starts with a dash is not taken for
    // one.
    const std::optional<QByteArray> listing =
        run(coredumpctl, {u"--json=short"_qs, u"--no-pager"_qs, u"list"_qs, u"--"_qs, executable});
    if (!listing)
        return {};
    QList<CrashDiagnosticRecord> records;
    for (const Dump &dump : parseList(*listing)) {
        const std::optional<QByteArray> info =
            run(coredumpctl, {u"--no-pager"_qs, u"info"_qs, QString::number(dump.pid)});
        // If the info call fails, the crash is still recorded, with an empty stack.
        const QStringList stack =
            info ? QString::fromUtf8(*info).split(u'\n', Qt::SkipEmptyParts) : QStringList();
        records << record(dump, buildOf(dump.pid), stack);
    }
    return records;
}
