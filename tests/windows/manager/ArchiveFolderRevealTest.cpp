/*
 * Asks the library services to reveal the archive folder and checks what reaches the desktop. The
 * request goes through a real LinkOpener to a launcher that only writes down paths, while alerts
 * are collected beside it, so each test can tell an opened folder from a reported failure.
 */
#include "TestShell.h"
#include "WindowsFixture.h"
#include "platform/desktop/AlertRequest.h"
#include "platform/desktop/DesktopLauncher.h"
#include "platform/desktop/LinkOpener.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/services/library/NotesForLibrary.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>

namespace {

// Records the folders the desktop was asked to open.
class ArchiveRevealLauncher final : public DesktopLauncher
{
public:
    bool openUrl(const QUrl &url) override
    {
        opened.append(url.toLocalFile());
        return true;
    }
    bool revealFile(const QString &path) override
    {
        opened.append(path);
        return true;
    }

    QStringList opened;
};

class ArchiveFolderRevealTest : public WindowsFixture
{
protected:
    LibraryServices &startWithOpener()
    {
        // Has to be set before startDesktop(), which builds the shell that this adjusts.
        adjustShell = [this](TestShell &shell) {
            shell.connections.linkOpener = &opener;
        };
        TestDesktop &windows = startDesktop();
        windows.onAlert([this](const AlertRequest &alert) { alerts.append(alert); });
        return windows.room<NotesForLibrary>();
    }

    QString archives() const { return dataFolder() + u"/Archives"; }

    ArchiveRevealLauncher launcher;
    // Keep this below launcher: members are built in order of declaration, and the opener is built
    // on the launcher.
    LinkOpener opener{launcher};
    QList<AlertRequest> alerts;
};

} // namespace

TEST_F(ArchiveFolderRevealTest, AMissingFolderIsMadeAndOpened)
{
    LibraryServices &services = startWithOpener();
    services.libraryRevealArchiveFolder();

    // The folder is not made by the test, so finding it here shows that the request made it.
    EXPECT_TRUE(QFileInfo(archives()).isDir());
    EXPECT_EQ(launcher.opened, QStringList{archives()});
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(ArchiveFolderRevealTest, AFolderThatCannotBeMadeIsReportedAndNothingOpens)
{
    LibraryServices &services = startWithOpener();
    // A file where the folder should be: no folder can be made there.
    writeBytes(archives(), "not a folder");
    services.libraryRevealArchiveFolder();

    EXPECT_TRUE(launcher.opened.isEmpty());
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first().message, QStringLiteral("Mirvo couldn't make the archive folder"));
}
