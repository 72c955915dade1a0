#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QString>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Tests that need a real X server run twice: offscreen, the parent starts an Xvfb of its own and
// runs this executable again on it (on the xcb platform, with `marker` set and only the tests
// `filter` names), and reports how the child did. `prepare` runs on the display first (a window
// manager, say); what it returns is kept until the child ends, and null stops the run.
using XvfbPreparation = std::function<std::shared_ptr<void>(const QString &display)>;

struct XvfbChild
{
    const char *marker = nullptr;
    QString filter;
    // How many tests the filter names: all of them must pass.
    int tests = 1;
    QString screen = QStringLiteral("1024x768x24");
    XvfbPreparation prepare = {};
    int timeoutMs = 90000;
};

struct XvfbChildRun
{
    bool serverStarted = false;
    bool prepared = false;
    bool finished = false;
    int exitCode = -1;
    QByteArray output;
};

inline XvfbChildRun runOnOwnXvfb(const XvfbChild &child)
{
    XvfbChildRun run;
    QProcess server;
    // -displayfd: Xvfb picks a free display and writes its number to the descriptor given.
    server.start(QStandardPaths::findExecutable(QStringLiteral("Xvfb")),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                  child.screen});
    if (!server.waitForStarted(10000))
        return run;
    QByteArray display;
    while (!display.contains('\n') && server.waitForReadyRead(20000))
        display += server.readAllStandardOutput();
    run.serverStarted = display.contains('\n');
    const QString displayName = u':' + QString::fromLatin1(display.trimmed());
    std::shared_ptr<void> prepared;
    if (run.serverStarted && child.prepare)
        prepared = child.prepare(displayName);
    run.prepared = !child.prepare || prepared;
    if (run.serverStarted && run.prepared) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), displayName);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QString::fromLatin1(child.marker), QStringLiteral("1"));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_filter=") + child.filter});
        run.finished = process.waitForFinished(child.timeoutMs);
        run.output = process.readAll();
        run.exitCode = process.exitCode();
        if (!run.finished)
            process.kill();
    }
    prepared.reset();
    server.terminate();
    server.waitForFinished(10000);
    return run;
}

// The parent's side: succeeds when the child ran on its own Xvfb and all its tests passed, and
// otherwise says which step failed, with what the child printed.
inline testing::AssertionResult passesOnOwnXvfb(const XvfbChild &child)
{
    const XvfbChildRun run = runOnOwnXvfb(child);
    if (!run.serverStarted)
        return testing::AssertionFailure() << "Xvfb did not report its display";
    if (!run.prepared)
        return testing::AssertionFailure() << "the window manager did not start";
    if (!run.finished)
        return testing::AssertionFailure()
               << "the child did not end within " << child.timeoutMs << " ms:\n"
               << run.output.constData();
    const QByteArray summary = QByteArray("[  PASSED  ] ") + QByteArray::number(child.tests) +
                               QByteArray(child.tests == 1 ? " test" : " tests");
    if (run.exitCode != 0 || !run.output.contains(summary))
        return testing::AssertionFailure() << "the child ended with " << run.exitCode << ":\n"
                                           << run.output.constData();
    return testing::AssertionSuccess();
}
