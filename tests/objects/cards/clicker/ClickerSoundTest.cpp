/*
 * Checks which sample files ClickerSound hands to a player that only records paths. Two tests
 * build it over a temporary folder holding chosen wav names, play up clicks (true) and down clicks
 * (false), and read the order of the paths in player.played. The last one gives no folder and
 * checks that each path played exists.
 */
#include "RecordingSoundPlayer.h"
#include "TestSupport.h"
#include "objects/cards/clicker/ClickerSound.h"

#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A folder holding the named samples (empty files: the player here only records paths).
struct SampleFolder
{
    explicit SampleFolder(const QStringList &names)
    {
        for (const QString &name : names)
            writeBytes(dir.filePath(name + u".wav"), "RIFF");
    }
    QString sample(const QString &name) const { return dir.filePath(name + u".wav"); }

    // Deleted with its files when the SampleFolder goes, so tests declare the folder before the
    // ClickerSound that reads it.
    QTemporaryDir dir;
};

} // namespace

TEST(ClickerSoundTest, NeverPlaysTheSameSampleTwiceInARowForOneDirection)
{
    struct Case
    {
        QStringList present;
        QStringList expectedUp; // the up set, in number order
    };
    const QList<Case> cases = {
        {{u"Clicker Up 1"_s, u"Clicker Up 2"_s, u"Clicker Up 3"_s, u"Clicker Down 1"_s},
         {u"Clicker Up 1"_s, u"Clicker Up 2"_s, u"Clicker Up 3"_s}},
        // A missing second sample: the first and third are the set.
        {{u"Clicker Up 1"_s, u"Clicker Up 3"_s, u"Clicker Down 1"_s},
         {u"Clicker Up 1"_s, u"Clicker Up 3"_s}},
    };
    for (const Case &test : cases) {
        SampleFolder folder(test.present);
        RecordingSoundPlayer player;
        // A fixed seed gives the same choices on each run, so a failure can be repeated.
        QRandomGenerator random(42);
        ClickerSound clicker(player, folder.dir.path(), &random);

        QString lastUp;
        QSet<QString> heard;
        // 300 clicks are far more than a set of two or three needs, so a sample missing from heard
        // is one that is not chosen at all.
        for (int click = 0; click < 300; ++click) {
            // Down clicks in between must not sway the choice of the next up click.
            clicker.play(true);
            if (click % 3 == 0)
                clicker.play(false);
            // The up path is last, or second to last when a down click followed it. Click 0 leaves
            // two paths, so index 0; click 1 makes three, so index 2.
            const qsizetype upIndex = player.played.size() - (click % 3 == 0 ? 2 : 1);
            const QString up = player.played.at(upIndex);
            // On the first click lastUp is still empty, which no path equals.
            EXPECT_NE(up, lastUp) << "click " << click;
            lastUp = up;
            heard.insert(up);
        }
        QSet<QString> expected;
        for (const QString &name : test.expectedUp)
            expected.insert(folder.sample(name));
        EXPECT_EQ(heard, expected);
    }
}

TEST(ClickerSoundTest, AnEmptySetIsSilentAndTheSetsAreLookedUpOnce)
{
    SampleFolder folder({u"Clicker Up 2"_s});
    RecordingSoundPlayer player;
    ClickerSound clicker(player, folder.dir.path());

    clicker.play(false);
    EXPECT_TRUE(player.played.isEmpty()) << "no down samples: silent";
    clicker.play(true);
    clicker.play(true);
    EXPECT_EQ(player.played, QStringList(2, folder.sample(u"Clicker Up 2"_s)))
        << "one sample plays every time";

    // Samples that appear later are never looked for.
    writeBytes(folder.sample(u"Clicker Down 1"_s), "RIFF");
    // The first down click already found the set empty, and that answer is kept although the file
    // now exists.
    clicker.play(false);
    EXPECT_EQ(player.played.size(), 2);
}

TEST(ClickerSoundTest, TheProgramCarriesEverySample)
{
    RecordingSoundPlayer player;
    ClickerSound clicker(player);
    clicker.play(true);
    clicker.play(false);
    ASSERT_EQ(player.played.size(), 2);
    for (const QString &path : player.played)
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();

    // And a file for every finish sound; silence plays nothing.
    player.played.clear();
    for (const ReminderSound sound : Enums::allCases<ReminderSound>())
        player.play(sound);
    EXPECT_EQ(player.played, (QStringList{u":/sounds/bark.wav"_s, u":/sounds/meow.wav"_s,
                                          u":/sounds/moo.wav"_s, u":/sounds/drop.wav"_s}));
    for (const QString &path : player.played)
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
}
