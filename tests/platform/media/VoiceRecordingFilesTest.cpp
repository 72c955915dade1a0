/*
 * Checks how the file for a voice recording is created: empty, readable and writable by its user
 * alone, inside a folder closed to others. Creation must give no path when the name is taken or
 * the folder is open.
 */
#include "platform/media/VoiceRecorderModule.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

TEST(VoiceRecordingFiles, ARecordingFileIsMadePrivateAndOnlyOnceInAPrivateFolder)
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("data/.voice-recordings"));
    const QUuid requestID = QUuid::createUuid();
    const std::optional<QString> base = VoiceRecorderModule::makeRecordingFile(folder, requestID);
    ASSERT_TRUE(base);
    EXPECT_EQ(*base, VoiceRecorderModule::fileBase(folder, requestID));
    EXPECT_TRUE(QFileInfo(*base).fileName().startsWith(u"mirvo-voice-"));
    // The mask keeps Qt's user, group and other bits and drops the separate owner bits, so
    // equality also proves that group and others have no access.
    EXPECT_EQ(QFileInfo(folder).permissions() & 0x0777,
              QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    const QFileInfo file(*base + QStringLiteral(".mp4"));
    EXPECT_EQ(file.size(), 0);
    EXPECT_EQ(file.permissions() & 0x0777, QFile::ReadUser | QFile::WriteUser);

    // Something already there, a link included, is never written through.
    EXPECT_FALSE(VoiceRecorderModule::makeRecordingFile(folder, requestID));
    const QUuid linked = QUuid::createUuid();
    const QString target = root.filePath(QStringLiteral("elsewhere"));
    // The link's target does not exist, so a check that follows links would take the name for free
    // and create the file elsewhere.
    ASSERT_TRUE(QFile::link(target, VoiceRecorderModule::fileBase(folder, linked) + u".mp4"));
    EXPECT_FALSE(VoiceRecorderModule::makeRecordingFile(folder, linked));
    EXPECT_FALSE(QFileInfo::exists(target));

    // A folder open to others is not used.
    QFile::setPermissions(folder, QFile::ReadUser | QFile::WriteUser | QFile::ExeUser |
                                      QFile::ReadOther | QFile::ExeOther);
    // A fresh ID rules out a name clash, leaving the folder's permissions as the reason for the
    // refusal.
    EXPECT_FALSE(VoiceRecorderModule::makeRecordingFile(folder, QUuid::createUuid()));
}
