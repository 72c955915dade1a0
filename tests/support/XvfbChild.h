#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QString>
#include <functional>
#include <memory>

// Tests that need a real X server run twice: offscreen, the parent starts an Xvfb of its own and
// runs this executable again on it (on the xcb platform, with `marker` set and only the tests
// `filter` names), and reports how the child did. `prepare` runs on the display first (a window
// manager, say); what it returns is kept until the child ends, and null stops the run.
using XvfbPreparation = std::function<std::shared_ptr<void>(const QString &display)>;

struct XvfbChildRun
{
    bool serverStarted = false;
    bool prepared = false;
    bool finished = false;
    int exitCode = -1;
    QByteArray output;

    bool passed(int tests) const
    {
        const QByteArray summary = QByteArray("[  PASSED  ] ") + QByteArray::number(tests) +
                                   QByteArray(tests == 1 ? " test" : " tests");
        return finished && exitCode == 0 && output.contains(summary);
    }
};

// Whether Xvfb and xdotool, which the tests that type on a display of their own need, are there.
inline bool xvfbAndXdotoolInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

inline XvfbChildRun runOnOwnXvfb(const char *marker, const QString &filter,
                                 const QString &screen = QStringLiteral("1024x768x24"),
                                 int timeoutMs = 90000, const XvfbPreparation &prepare = {})
{
    XvfbChildRun run;
    QProcess server;
    // -displayfd: Xvfb picks a free display and writes its number to the descriptor given.
    server.start(QStandardPaths::findExecutable(QStringLiteral("Xvfb")),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"), screen});
    if (!server.waitForStarted(10000))
        return run;
    QByteArray display;
    while (!display.contains('\n') && server.waitForReadyRead(20000))
        display += server.readAllStandardOutput();
    run.serverStarted = display.contains('\n');
    const QString displayName = u':' + QString::fromLatin1(display.trimmed());
    std::shared_ptr<void> prepared;
    if (run.serverStarted && prepare)
        prepared = prepare(displayName);
    run.prepared = !prepare || prepared;
    if (run.serverStarted && run.prepared) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), displayName);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QString::fromLatin1(marker), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=") + filter});
        run.finished = child.waitForFinished(timeoutMs);
        run.output = child.readAll();
        run.exitCode = child.exitCode();
        if (!run.finished)
            child.kill();
    }
    prepared.reset();
    server.terminate();
    server.waitForFinished(10000);
    return run;
}
