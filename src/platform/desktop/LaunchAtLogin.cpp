/*
 * Switches starting at login on and off by writing or removing one desktop entry file in the
 * autostart folder. setEnabled() compares the wanted state with status(), which looks at the disk
 * each time, and calls registerEntry() or unregisterEntry() only when they differ. Those two
 * return their error as text, which setEnabled() logs. The executable's path passes through
 * quotedExecArgument() on its way into the file.
 */
#include "platform/desktop/LaunchAtLogin.h"

#include "model/values/Logging.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>

LaunchAtLogin::LaunchAtLogin(QString autostartFolder, QString executablePath)
    : m_autostartFolder(std::move(autostartFolder)), m_executablePath(std::move(executablePath))
{}

LaunchAtLogin LaunchAtLogin::forCurrentUser()
{
    return {QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/autostart",
            QCoreApplication::applicationFilePath()};
}

QString LaunchAtLogin::entryPath() const
{
    return QDir(m_autostartFolder).filePath(QLatin1StringView(entryFileName));
}

LaunchAtLogin::Status LaunchAtLogin::status() const
{
    // Only the file's presence counts; its contents are not read.
    return QFile::exists(entryPath()) ? Status::Enabled : Status::NotRegistered;
}

void LaunchAtLogin::setEnabled(bool enabled)
{
    const Status current = status();
    // Starts out as success, so a call that finds the wanted state already in place logs nothing.
    std::expected<void, QString> result;
    if (enabled && current == Status::NotRegistered)
        result = registerEntry();
    else if (!enabled && current != Status::NotRegistered)
        result = unregisterEntry();
    if (!result)
        qCCritical(lcShortcuts).noquote()
            << QStringLiteral("Launch-at-login toggle failed: %1").arg(result.error());
}

std::expected<void, QString> LaunchAtLogin::registerEntry()
{
    if (!QDir().mkpath(m_autostartFolder))
        return std::unexpected(QStringLiteral("cannot create the autostart folder"));
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write
    // does not leave half an entry, which status() would count as enabled.
    QSaveFile file(entryPath());
    if (!file.open(QIODevice::WriteOnly))
        return std::unexpected(file.errorString());
    file.write(entryText().toUtf8());
    // An error from write() also makes commit() fail, so this one check covers both.
    if (!file.commit())
        return std::unexpected(file.errorString());
    return {};
}

std::expected<void, QString> LaunchAtLogin::unregisterEntry()
{
    QFile file(entryPath());
    // Removing an entry that does not exist is an error here; setEnabled() avoids it by checking
    // the status first.
    if (!file.remove())
        return std::unexpected(file.errorString());
    return {};
}

// Works in two layers that a reader of the entry undoes in reverse. The path /opt/a$b is first
// quoted as "/opt/a\$b", then its backslash is doubled for the file: "/opt/a\\$b".
QString LaunchAtLogin::quotedExecArgument(QStringView argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted += u'"';
    // A single percent sign would start a field code in an Exec line, so 50% is written as 50%%.
    quoted.replace(u'%', QStringLiteral("%%"));
    // The string escapes come on top of the quoting: a literal backslash becomes four.
    QString escaped;
    // Must run after the quoting, since it also has to double the backslashes added there.
    for (const QChar c : std::as_const(quoted)) {
        switch (c.unicode()) {
        case '\\':
            escaped += QStringLiteral("\\\\");
            break;
        case '\n':
            escaped += QStringLiteral("\\n");
            break;
        case '\t':
            escaped += QStringLiteral("\\t");
            break;
        case '\r':
            escaped += QStringLiteral("\\r");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

QString LaunchAtLogin::entryText() const
{
    // The single arg() call does not scan the text it inserts, so percent signs in the path stay
    // as quoted.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Mirvo\n"
                          "Exec=%1\n"
                          "Icon=mirvo\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(quotedExecArgument(m_executablePath));
}
