/*
 * Turns the exception being handled into a text report and keeps it on disk.
 * describeCurrentException gathers type, reason and stack, record logs a line and passes the
 * formatted text to write, and writeProbe sends its launch line the same way. Each write replaces
 * the whole file, so only the latest report and the latest probe remain.
 */
#include "app/ExceptionRecorder.h"

#include "model/values/Logging.h"

#include <QtCore/QDir>
#include <QtCore/QSaveFile>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <execinfo.h>
#include <memory>
#include <typeinfo>

namespace {

constexpr int maximumStackDepth = 64;
const auto privateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
const auto privateFolder = privateFile | QFileDevice::ExeOwner;

QString demangled(const char *mangled)
{
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence free as the deleter. If it fails, the
    // mangled name is used as it is.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return QString::fromUtf8(status == 0 && readable ? readable.get() : mangled);
}

QString isoTime(const QDateTime &at)
{
    return at.toUTC().toString(Qt::ISODate);
}

QStringList currentStack()
{
    void *frames[maximumStackDepth];
    const int depth = ::backtrace(frames, maximumStackDepth);
    // The array and its strings are one malloc'd block, so a single free releases both. It is null
    // when memory runs out, and the stack then stays empty.
    const std::unique_ptr<char *, decltype(&std::free)> symbols(::backtrace_symbols(frames, depth),
                                                                &std::free);
    QStringList stack;
    for (int i = 0; symbols && i < depth; ++i)
        stack << QString::fromLocal8Bit(symbols.get()[i]);
    return stack;
}

} // namespace

QString ExceptionRecorder::logsFolderIn(const QString &stateFolder)
{
    return stateFolder.isEmpty() ? QString() : stateFolder + u"/Logs";
}

ExceptionRecorder::Record ExceptionRecorder::describeCurrentException()
{
    Record record;
    const std::type_info *type = abi::__cxa_current_exception_type();
    record.name = type ? demangled(type->name()) : QStringLiteral("unknown exception");
    try {
        // Rethrown to reach what(). With no exception being handled this would end the process. A
        // type not derived from std::exception keeps its name but gets no reason.
        throw;
    } catch (const std::exception &exception) {
        const QString reason = QString::fromUtf8(exception.what());
        if (!reason.isEmpty())
            record.reason = reason;
    } catch (...) {
    }
    // This is the handler's stack: the frames between throw and catch are already unwound.
    record.stack = currentStack();
    return record;
}

QString ExceptionRecorder::formatRecord(const Record &record, const QDateTime &at)
{
    QStringList lines;
    // All three values go in with one call, so a %1 inside the reason is not replaced in turn.
    lines << QStringLiteral("%1 %2: %3")
                 .arg(isoTime(at), record.name,
                      record.reason.value_or(QStringLiteral("(no reason)")));
    lines << QStringLiteral("userInfo: ") + record.userInfo.value_or(QStringLiteral("(none)"));
    lines << QString();
    lines << record.stack;
    return lines.join(u'\n') + u'\n';
}

void ExceptionRecorder::record(const Record &record) const
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Logged before any file work, so it survives a failing disk.
    qCCritical(lcExceptions).noquote() << QStringLiteral("%1: %2").arg(
        record.name, record.reason ? privateHash(*record.reason) : QStringLiteral("(no reason)"));
    write(lastExceptionFileName, formatRecord(record, now));
}

void ExceptionRecorder::writeProbe(bool recorderLive, const QString &applicationID) const
{
    if (m_logsFolder.isEmpty())
        return;
    const QString line = QStringLiteral("%1 %2 subclass live: %3\n")
                             .arg(isoTime(QDateTime::currentDateTimeUtc()),
                                  applicationID.isEmpty() ? QStringLiteral("?") : applicationID,
                                  recorderLive ? QStringLiteral("true") : QStringLiteral("false"));
    write(probeFileName, line);
    qCInfo(lcExceptions) << "exception recorder live:" << recorderLive;
}

bool ExceptionRecorder::write(const char *fileName, const QString &text) const
{
    if (m_logsFolder.isEmpty() || !QDir().mkpath(m_logsFolder))
        return false;
    // mkpath leaves the mode of an existing folder alone, so it is set on each write.
    QFile::setPermissions(m_logsFolder, privateFolder);
    QSaveFile file(QDir(m_logsFolder).filePath(QLatin1StringView(fileName)));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Set before the text goes in. QSaveFile fills a temporary file that commit renames into
    // place, so a failed write leaves the previous report whole.
    file.setPermissions(privateFile);
    file.write(text.toUtf8());
    return file.commit();
}
