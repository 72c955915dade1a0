/*
 * Checks what LinkOpener does with links, files and folders: open at once, ask first, show in the
 * file manager, pass on to the program, or report an error. The launcher is replaced by one that
 * only records, so nothing on the real desktop opens. The fixture collects the alerts and
 * in-program links the opener emits, and a test plays the user by calling an alert's finished
 * callback with a button index. Each outcome is therefore checked twice, by the returned value and
 * by what reached the launcher or the alerts.
 */
#include "platform/desktop/DesktopLauncher.h"
#include "platform/desktop/LinkOpener.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <gtest/gtest.h>

namespace {

// Records what the desktop was asked to do and answers as told.
class RecordingLauncher final : public DesktopLauncher
{
public:
    // The request is recorded before the answer is given, so a request that fails is listed as
    // well.
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return succeeds;
    }
    bool revealFile(const QString &path) override
    {
        revealed.append(path);
        return succeeds;
    }

    // Read at each call, so a test can make the launcher fail halfway through.
    bool succeeds = true;
    QList<QUrl> opened;
    QStringList revealed;
};

class LinkOpenerTest : public ::testing::Test
{
protected:
    // The body runs after all members are built, so the lists declared below the opener already
    // exist when its signals are connected.
    LinkOpenerTest()
    {
        QObject::connect(&opener, &LinkOpener::alertRequested,
                         [this](const AlertRequest &alert) { alerts.append(alert); });
        QObject::connect(&opener, &LinkOpener::inProgramLinkRequested,
                         [this](const QUrl &url) { inProgram.append(url); });
    }

    QString makeFile(const QString &name, const QByteArray &contents,
                     QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        // Set after writing, so the file ends up with exactly these permissions whatever the
        // umask. By default it has no execute bit.
        file.setPermissions(permissions);
        return path;
    }

    QTemporaryDir folder;
    // Must stay above the opener, which is constructed with it.
    RecordingLauncher launcher;
    LinkOpener opener{launcher};
    QList<AlertRequest> alerts;
    QList<QUrl> inProgram;
};

} // namespace

TEST_F(LinkOpenerTest, WebAndMailLinksOpenAtOnce)
{
    // The upper-case scheme must be treated like the lower-case one.
    for (const char *link : {"https://example.com/a?b=c", "HTTP://example.com", "mailto:a@b.c"}) {
        EXPECT_EQ(opener.openUrl(QUrl(QString::fromLatin1(link))), LinkOpenOutcome::Opened) << link;
    }
    EXPECT_EQ(launcher.opened.size(), 3);
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(LinkOpenerTest, OtherSchemesWaitForTheUser)
{
    const QUrl call(QStringLiteral("tel:+15551234567"));
    EXPECT_EQ(opener.openUrl(call), LinkOpenOutcome::AwaitingConfirmation);
    EXPECT_TRUE(launcher.opened.isEmpty());
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0].informativeText, QStringLiteral("tel:+15551234567"));
    // The argument is the index of the chosen button: 0 is Open and 1 is Cancel. The test calls
    // the same callback twice to try both answers on one alert.
    alerts[0].finished(1);
    EXPECT_TRUE(launcher.opened.isEmpty()) << "cancelled";
    alerts[0].finished(0);
    EXPECT_EQ(launcher.opened, QList<QUrl>{call});
}

TEST_F(LinkOpenerTest, FileLinksWaitForTheUserAndShowTheWholeTarget)
{
    const QString document = makeFile(QStringLiteral("Tax Return.pdf"), "%PDF-1.4");
    const QUrl link = QUrl::fromLocalFile(document);
    EXPECT_EQ(opener.openUrl(link), LinkOpenOutcome::AwaitingConfirmation);
    EXPECT_TRUE(launcher.opened.isEmpty());
    ASSERT_EQ(alerts.size(), 1);
    // Fully encoded, so the space in "Tax Return.pdf" is shown as %20 and the text is the exact
    // address.
    EXPECT_EQ(alerts[0].informativeText, link.toString(QUrl::FullyEncoded));
    EXPECT_EQ(alerts[0].buttons, (QStringList{"Open", "Cancel"}));
    alerts[0].finished(1);
    EXPECT_TRUE(launcher.opened.isEmpty()) << "cancelled";
    alerts[0].finished(0);
    EXPECT_EQ(launcher.opened, QList<QUrl>{link});

    // A file that is not there is reported at once, without asking.
    alerts.clear();
    EXPECT_EQ(opener.openUrl(QUrl::fromLocalFile(folder.filePath(QStringLiteral("gone.pdf")))),
              std::unexpected(LinkOpenError::Missing));
    ASSERT_EQ(alerts.size(), 1);
    // No buttons of its own means there is nothing to decide: the alert only informs.
    EXPECT_TRUE(alerts[0].buttons.isEmpty());
}

TEST_F(LinkOpenerTest, ProgramLinksStayInTheProgram)
{
    // The program's own scheme goes out through the signal, and the launcher is never asked.
    EXPECT_EQ(opener.openUrl(QUrl(QStringLiteral("mirvo://note/1"))),
              LinkOpenOutcome::HandledInProgram);
    EXPECT_EQ(inProgram.size(), 1);
    EXPECT_TRUE(launcher.opened.isEmpty());
}

TEST_F(LinkOpenerTest, FailuresReachTheUser)
{
    EXPECT_EQ(opener.openUrl(QUrl(QStringLiteral("no scheme here"))),
              std::unexpected(LinkOpenError::Unsupported));
    launcher.succeeds = false;
    // An allowed link still fails when the desktop refuses it, and the user is told which one.
    EXPECT_EQ(opener.openUrl(QUrl(QStringLiteral("https://example.com"))),
              std::unexpected(LinkOpenError::Failed));
    // One alert for the unsupported link and one for the refused one.
    ASSERT_EQ(alerts.size(), 2);
    EXPECT_EQ(alerts[1].informativeText, QStringLiteral("https://example.com"));
    EXPECT_FALSE(alerts[1].message.isEmpty());
}

TEST_F(LinkOpenerTest, ProgramsAreShownNotRun)
{
    const QString text = makeFile(QStringLiteral("notes.txt"), "hello");
    const QString script = makeFile(QStringLiteral("install.sh"), "#!/bin/sh\necho hi\n");
    const QString entry =
        makeFile(QStringLiteral("app.desktop"), "[Desktop Entry]\nType=Application\nExec=x\n");
    // A harmless name and plain text, but the execute bit alone makes it count as a program.
    const QString marked = makeFile(QStringLiteral("tool.txt"), "plain",
                                    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Neither a suffix nor an execute bit: only the #! at the start of the contents gives it away.
    const QString hiddenScript = makeFile(QStringLiteral("readme"), "#!/usr/bin/env python3\n");

    EXPECT_EQ(opener.openFile(text), LinkOpenOutcome::Opened);
    EXPECT_EQ(launcher.opened, QList<QUrl>{QUrl::fromLocalFile(text)});
    for (const QString &program : {script, entry, marked, hiddenScript}) {
        EXPECT_EQ(opener.openFile(program), LinkOpenOutcome::Revealed) << program.toStdString();
        // A link to one is shown too, once the user agrees to open it.
        EXPECT_EQ(opener.openUrl(QUrl::fromLocalFile(program)),
                  LinkOpenOutcome::AwaitingConfirmation);
        // Open is chosen, yet the program is still only revealed, so agreeing does not bypass the
        // check.
        alerts.last().finished(0);
    }
    // Still just the text file from the start; none of the four programs was opened.
    EXPECT_EQ(launcher.opened.size(), 1);
    // Four programs, each revealed once by openFile and once through its confirmed link, make
    // eight.
    EXPECT_EQ(launcher.revealed.size(), 8);
    EXPECT_EQ(opener.openFile(folder.filePath(QStringLiteral("gone.txt"))),
              std::unexpected(LinkOpenError::Missing));
}

TEST_F(LinkOpenerTest, FolderShortcutsOpenOnlyFolders)
{
    EXPECT_EQ(opener.openFolder(folder.path()), LinkOpenOutcome::Opened);
    EXPECT_EQ(launcher.opened, QList<QUrl>{QUrl::fromLocalFile(folder.path())});
    // An ordinary file that openFile would open is refused here, because a folder shortcut must
    // lead to a folder.
    EXPECT_EQ(opener.openFolder(makeFile(QStringLiteral("file.txt"), "x")),
              std::unexpected(LinkOpenError::NotAFolder));
    EXPECT_EQ(opener.openFolder(folder.filePath(QStringLiteral("missing"))),
              std::unexpected(LinkOpenError::Missing));
    // One for the file and one for the missing folder; the successful opening raised none.
    EXPECT_EQ(alerts.size(), 2);
}

TEST_F(LinkOpenerTest, RevealShowsWhatIsThereAndReportsWhatIsNot)
{
    const QString file = makeFile(QStringLiteral("notes.txt"), "hello");
    EXPECT_EQ(opener.revealFile(file), LinkOpenOutcome::Revealed);
    // A folder can be revealed just like a file.
    EXPECT_EQ(opener.revealFile(folder.path()), LinkOpenOutcome::Revealed);
    EXPECT_EQ(launcher.revealed, (QStringList{file, folder.path()}));
    EXPECT_EQ(opener.revealFile(folder.filePath(QStringLiteral("gone.txt"))),
              std::unexpected(LinkOpenError::Missing));
    launcher.succeeds = false;
    EXPECT_EQ(opener.revealFile(file), std::unexpected(LinkOpenError::Failed));
    // The missing file and the refused reveal each raise one alert, while the two successes stay
    // silent.
    EXPECT_EQ(alerts.size(), 2);
    EXPECT_TRUE(launcher.opened.isEmpty());
}
