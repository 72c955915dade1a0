#include "platform/process/ProcessEnd.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

char teardownMark[4096];

void markTeardown()
{
    if (FILE *mark = std::fopen(teardownMark, "w"))
        std::fclose(mark);
}

} // namespace

// The exit after a written quit keeps its status and the buffered output, and runs none of the
// exit-time teardown (here an atexit handler; a plain exit in a forked child of this threaded
// test would also wait for ever on threads the child does not have).
TEST(ProcessEnd, TheExitAfterAWrittenQuitSkipsTheLibrariesTeardown)
{
    QTemporaryDir root;
    const QByteArray output = QFile::encodeName(root.filePath(u"output.txt"_s));
    const QString mark = root.filePath(u"teardown-ran"_s);
    std::snprintf(teardownMark, sizeof teardownMark, "%s", QFile::encodeName(mark).constData());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::atexit(markTeardown);
        FILE *file = std::fopen(output.constData(), "w");
        std::fputs("the last line", file); // left in the stream's buffer
        ProcessEnd::exitSkippingLibraryTeardown(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    QFile written(QFile::decodeName(output));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "the last line");
    EXPECT_FALSE(QFile::exists(mark));
}
