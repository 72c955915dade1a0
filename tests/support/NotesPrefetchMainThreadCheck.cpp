// The program's notes are read on a worker before the application object exists. Qt takes the
// first thread that touches its thread data for its main thread; were that the worker, the
// application would be made on a thread Qt does not count as main. Here notes.json is a pipe,
// so the worker stays inside its read while the application is made; the check fails on Qt's
// warning.
#include "store/files/NotesFilePrefetch.h"

#include <QtCore/QCoreApplication>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool warnedOfAnotherMainThread = false;

void watchMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.contains(QLatin1StringView("main() thread")))
        warnedOfAnotherMainThread = true;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char **argv)
{
    // No Qt call before the prefetch's own: the worker would win the race every time.
    char folder[] = "/tmp/mirvo-prefetch-XXXXXX";
    if (!mkdtemp(folder))
        return 2;
    const std::string notes = std::string(folder) + "/notes.json";
    if (mkfifo(notes.c_str(), 0600) != 0)
        return 2;
    int status = 0;
    {
        NotesFilePrefetch prefetch(QString::fromLocal8Bit(folder));
        // Opening the writing end waits for the worker to open the file: it is inside its read.
        const int pipe = open(notes.c_str(), O_WRONLY);
        qInstallMessageHandler(watchMessages);
        {
            const QCoreApplication app(argc, argv);
            if (warnedOfAnotherMainThread) {
                std::fprintf(stderr, "FAIL: the read ahead took Qt's main thread\n");
                status = 1;
            }
        }
        const char empty[] = R"({"notes": []})";
        if (write(pipe, empty, sizeof empty - 1) < 0)
            status = 2;
        close(pipe);
    }
    unlink(notes.c_str());
    rmdir(folder);
    return status;
}
