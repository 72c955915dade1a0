/*
 * Checks the autostart entry that makes the program start at login: how its path is quoted, and
 * how the file appears and disappears with the setting. The status follows from the entry in a
 * temporary folder, so the user's real autostart folder is not touched.
 */
#include "TestSupport.h"
#include "platform/desktop/LaunchAtLogin.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

TEST(LaunchAtLogin, ExecPathIsQuotedByTheDesktopEntryRules)
{
    struct Case
    {
        QString path;
        QString exec;
    };
    // Two layers of escaping add up. Quoting turns " into \", then the string rules of the entry
    // double the backslash, giving \\". A single backslash becomes two and then four. A percent
    // sign is doubled, as it would otherwise begin a field code.
    const Case cases[] = {
        {QStringLiteral("/usr/bin/mirvo"), QStringLiteral(R"("/usr/bin/mirvo")")},
        {QStringLiteral("/opt/My Apps/mirvo"), QStringLiteral(R"("/opt/My Apps/mirvo")")},
        {QStringLiteral("/opt/a\"b`c$d/mirvo"), QStringLiteral(R"("/opt/a\\"b\\`c\\$d/mirvo")")},
        {QStringLiteral("/opt/back\\slash/mirvo"), QStringLiteral(R"("/opt/back\\\\slash/mirvo")")},
        {QStringLiteral("/opt/100%/mirvo"), QStringLiteral(R"("/opt/100%%/mirvo")")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LaunchAtLogin::quotedExecArgument(c.path), c.exec) << c.path.toStdString();
}

TEST(LaunchAtLogin, EntryComesAndGoesWithThePreferenceAndValidates)
{
    QTemporaryDir root;
    const QString executable = root.filePath(QStringLiteral("odd \"dir\" $HOME 50%/mirvo"));
    // The autostart folder does not exist yet, so enabling has to create it.
    LaunchAtLogin launch(root.filePath(QStringLiteral("autostart")), executable);
    EXPECT_EQ(launch.status(), LaunchAtLogin::Status::NotRegistered);
    // Disabling with no entry present must leave things as they are.
    launch.setEnabled(false);
    EXPECT_FALSE(QFile::exists(launch.entryPath()));

    launch.setEnabled(true);
    ASSERT_EQ(launch.status(), LaunchAtLogin::Status::Enabled);
    EXPECT_EQ(QString::fromUtf8(bytesOf(launch.entryPath())), launch.entryText());
    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // The validator is optional: without it the test still checks everything else.
    if (!validator.isEmpty()) {
        QProcess validate;
        validate.start(validator, {launch.entryPath()});
        ASSERT_TRUE(validate.waitForFinished());
        EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
    }
    // Enabling again leaves a changed entry alone: the user's own edits stay.
    writeBytes(launch.entryPath(), "[Desktop Entry]\nType=Application\nName=Mine\nExec=mine\n");
    launch.setEnabled(true);
    EXPECT_TRUE(bytesOf(launch.entryPath()).contains("Name=Mine"));

    launch.setEnabled(false);
    EXPECT_EQ(launch.status(), LaunchAtLogin::Status::NotRegistered);
    EXPECT_FALSE(QFile::exists(launch.entryPath()));
}
