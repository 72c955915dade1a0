/*
 * Holds two stores of settings, one in memory and one in an INI file, to the same behaviour for
 * storing, typed reading, removing and renaming. The parameterised tests write through defaults()
 * and read through reopened(), which for the file store syncs and builds a new object on the same
 * path. Separate tests cover what concerns the file alone: how keys are spelled in it, a write
 * that fails, and a damaged file that is kept under another name while its readable values stay in
 * use.
 */
#include "model/values/Date.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/defaults/SettingsUserDefaults.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Both stores must behave alike; the INI store is read back through a fresh instance so the
// values really went through the file.
class UserDefaultsTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        // A fatal failure here also keeps the test body from running, so no test goes on without a
        // store.
        ASSERT_TRUE(m_folder.isValid());
        if (GetParam())
            m_defaults = std::make_unique<SettingsUserDefaults>(iniPath());
        else
            m_defaults = std::make_unique<MemoryUserDefaults>();
    }

    QString iniPath() const { return m_folder.filePath(u"Mirvo.ini"_s); }

    UserDefaults &defaults() { return *m_defaults; }
    // The store as a later run of the program sees it.
    UserDefaults &reopened()
    {
        if (GetParam()) {
            // The new store is built before the assignment destroys the old one, so the values
            // must be synced first or the new one could miss them. References obtained from
            // defaults() dangle afterwards in the INI case; tests go on with the returned one.
            EXPECT_TRUE(m_defaults->sync());
            m_defaults = std::make_unique<SettingsUserDefaults>(iniPath());
        }
        return *m_defaults;
    }

private:
    // Declared before the store so that it is destroyed after it: the folder is still there while
    // the store shuts down.
    QTemporaryDir m_folder;
    std::unique_ptr<UserDefaults> m_defaults;
};

} // namespace

TEST_P(UserDefaultsTest, EveryKindRoundTrips)
{
    // Brings together what an INI file gives a meaning to: equals sign, semicolon, comma, line
    // break, brackets, @, quotes and backslash. It adds an accented letter and a character that
    // takes two UTF-16 units.
    const QString awkward = u"a=b; c, d\n[e] @f \"g\" \\h \u00e9\U0001F600"_s;
    // The length is given because the first byte is zero, and a length found by looking for the
    // end would be 0. The 18 bytes are the 17 written out and the literal's closing zero.
    const QByteArray binary("\x00\x01\xff @ByteArray(x)", 18);
    UserDefaults &d = defaults();
    d.setValue("Mirvo.lastExitWasClean", true);
    d.setValue("off", false);
    d.setValue("int", -42);
    // The limits of qint64 need more digits than a double can hold, so a detour through double
    // would change them.
    d.setValue("int64.max", std::numeric_limits<qint64>::max());
    d.setValue("int64.min", std::numeric_limits<qint64>::min());
    d.setValue("double", 0.1);
    // Read back with an exact comparison, so the text in the file must carry enough digits to give
    // the same double again.
    d.setValue("third", 1.0 / 3.0);
    d.setValue("huge", 1.7976931348623157e308);
    d.setValue("infinity", std::numeric_limits<double>::infinity());
    d.setValue("string", awkward);
    d.setValue("emptyString", QString());
    // QSettings writes an invalid value in this form. As a string it has to come back as plain
    // text.
    d.setValue("atString", u"@Invalid()"_s);
    d.setValue("bytes", binary);
    d.setValue("emptyBytes", QByteArray());
    // The first item contains a comma and the second is empty, so splitting at commas would give a
    // wrong list. The lists of one item and of none are those a joined form could confuse with a
    // plain string or with no value.
    d.setValue("list", QStringList{u"a, b"_s, QString(), awkward});
    d.setValue("oneItem", QStringList{u"only"_s});
    d.setValue("noItems", QStringList());
    d.setValue("distantPast", Date::distantPast());
    d.setValue("ck_serverChangeToken", QByteArray("token"));
    d.setValue("keywordGraph.positions.v3", u"{}"_s);
    const QJsonObject positions{{u"keyword:a"_s, QJsonArray{0.1, -1.0 / 3.0}},
                                {awkward, QJsonArray{1e300, 0}}};
    d.setValue("positions", positions);
    d.setValue("emptyObject", QJsonObject());

    const UserDefaults &r = reopened();
    // value() without a fallback gives an optional, so these comparisons fail for a missing key as
    // well as for a wrong value; a stored false is not mistaken for an absent one.
    EXPECT_EQ(r.value<bool>("Mirvo.lastExitWasClean"), true);
    EXPECT_EQ(r.value<bool>("off"), false);
    EXPECT_EQ(r.value<int>("int"), -42);
    EXPECT_EQ(r.value<qint64>("int64.max"), std::numeric_limits<qint64>::max());
    EXPECT_EQ(r.value<qint64>("int64.min"), std::numeric_limits<qint64>::min());
    EXPECT_EQ(r.value<double>("double"), 0.1);
    EXPECT_EQ(r.value<double>("third"), 1.0 / 3.0);
    EXPECT_EQ(r.value<double>("huge"), 1.7976931348623157e308);
    EXPECT_EQ(r.value<double>("infinity"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(r.value<QString>("string"), awkward);
    EXPECT_EQ(r.value<QString>("emptyString"), QString());
    EXPECT_EQ(r.value<QString>("atString"), u"@Invalid()"_s);
    EXPECT_EQ(r.value<QByteArray>("bytes"), binary);
    EXPECT_EQ(r.value<QByteArray>("emptyBytes"), QByteArray());
    EXPECT_EQ(r.value<QStringList>("list"), (QStringList{u"a, b"_s, QString(), awkward}));
    EXPECT_EQ(r.value<QStringList>("oneItem"), QStringList{u"only"_s});
    EXPECT_EQ(r.value<QStringList>("noItems"), QStringList());
    EXPECT_EQ(r.value<Date>("distantPast"), Date::distantPast());
    EXPECT_EQ(r.value<QByteArray>("ck_serverChangeToken"), QByteArray("token"));
    EXPECT_EQ(r.value<QString>("keywordGraph.positions.v3"), u"{}"_s);
    EXPECT_EQ(r.value<QJsonObject>("positions"), positions);
    EXPECT_EQ(r.value<QJsonObject>("emptyObject"), QJsonObject());
}

TEST_P(UserDefaultsTest, AbsentAndMismatchedValuesGiveTheFallback)
{
    UserDefaults &d = defaults();
    // Read as an int below, this gives the fallback 7 and not a rounded 2.
    d.setValue("fraction", 2.5);
    // The leading 12 is not taken as a number: the whole text has to be one.
    d.setValue("text", u"12abc"_s);
    d.setValue("yes", u"YES"_s);
    // 2^40 is 1099511627776, far above the int limit of 2147483647. Reading it as int gives
    // nothing rather than cut-off bits, while qint64 and double both hold it exactly.
    d.setValue("big", qint64(1) << 40);
    d.setValue("bytes", QByteArray("1"));
    d.setValue("flag", true);
    d.setValue("list", QStringList{u"a"_s});

    const UserDefaults &r = reopened();
    EXPECT_FALSE(r.contains("absent"));
    EXPECT_EQ(r.value<bool>("absent"), std::nullopt);
    EXPECT_EQ(r.value<bool>("absent", true), true);
    EXPECT_EQ(r.value<int>("fraction", 7), 7);
    EXPECT_EQ(r.value<double>("text"), std::nullopt);
    EXPECT_EQ(r.value<QStringList>("text"), std::nullopt);
    EXPECT_EQ(r.value<QJsonObject>("text"), std::nullopt);
    EXPECT_EQ(r.value<QJsonObject>("list"), std::nullopt) << "an array is not a dictionary";
    EXPECT_EQ(r.value<bool>("yes"), std::nullopt);
    EXPECT_EQ(r.value<int>("big"), std::nullopt);
    EXPECT_EQ(r.value<qint64>("big"), qint64(1) << 40);
    EXPECT_EQ(r.value<double>("big"), double(qint64(1) << 40));
    EXPECT_EQ(r.value<QString>("bytes"), std::nullopt);
    EXPECT_EQ(r.value<QByteArray>("flag"), std::nullopt);
    EXPECT_EQ(r.value<Date>("text", Date::distantPast()), Date::distantPast());
}

TEST_P(UserDefaultsTest, RemoveAndOverwrite)
{
    UserDefaults &d = defaults();
    d.setValue("k", 1);
    // The second value has another type than the first and must replace it fully, type included.
    d.setValue("k", u"two"_s);
    d.setValue("gone", true);
    d.remove("gone");
    // Removing a key that was not set must do no harm.
    d.remove("never-there");
    const UserDefaults &r = reopened();
    EXPECT_EQ(r.value<QString>("k"), u"two"_s);
    EXPECT_FALSE(r.contains("gone"));
}

TEST_P(UserDefaultsTest, ARenamedKeyMovesItsValueUnlessTheNewNameHasOne)
{
    UserDefaults &d = defaults();
    d.setValue("old.moved", 250);
    d.setValue("old.both", 1);
    d.setValue("new.both", 2);
    d.setValue("new.only", 3);
    // The new name is free, so the 250 moves over.
    d.rename("old.moved", "new.moved");
    // Both names have a value: the new name keeps its 2 and the old 1 is dropped.
    d.rename("old.both", "new.both");
    // With nothing under the old name, the 3 under the new one stays. The next call finds neither
    // name and must not create one.
    d.rename("old.absent", "new.only");
    d.rename("old.never", "new.never");
    const UserDefaults &r = reopened();
    EXPECT_EQ(r.value<int>("new.moved"), 250);
    EXPECT_EQ(r.value<int>("new.both"), 2);
    EXPECT_EQ(r.value<int>("new.only"), 3);
    EXPECT_FALSE(r.contains("new.never"));
    for (const char *earlier : {"old.moved", "old.both", "old.absent", "old.never"})
        EXPECT_FALSE(r.contains(earlier)) << earlier;
}

// The flag picks the store: false is the memory store, true the INI file. The function turns it
// into a readable ending for the test names.
INSTANTIATE_TEST_SUITE_P(Stores, UserDefaultsTest, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "Ini" : "Memory"; });

TEST(SettingsUserDefaultsTest, KeysAreStoredAsTheyStand)
{
    QTemporaryDir folder;
    // The folder "sub" does not exist yet, so a successful sync shows that it gets created.
    const QString path = folder.filePath(u"sub/Mirvo.ini"_s);
    {
        // The inner block destroys the store before the file is read directly.
        SettingsUserDefaults defaults(path);
        defaults.setValue("Mirvo.lastExitWasClean", false);
        EXPECT_TRUE(defaults.sync());
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Mirvo.lastExitWasClean=false"));

    // A file that cannot be written is reported, not swallowed.
    SettingsUserDefaults unwritable(folder.path()); // a folder stands where the file should be
    unwritable.setValue("Mirvo.lastExitWasClean", true);
    EXPECT_FALSE(unwritable.sync());
}

TEST(SettingsUserDefaultsTest, AFileThatCannotBeReadIsKeptBesideTheNewOne)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"Mirvo.ini"_s);
    static constexpr char raw[] = "Mirvo.lastExitWasClean=false\n\x00\x01\xff\xfe garbage\n";
    // The size comes from the array, less its closing zero, because the text has a zero byte in
    // the middle where a search for the end would stop.
    const QByteArray damaged(raw, sizeof(raw) - 1);
    {
        // The block closes the file, so that the bytes are written out before the store opens it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    // The kept file's name ends in seconds since the epoch. Taking the time before and after the
    // store's work gives the range the stamp must fall into, without a fixed clock.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    {
        SettingsUserDefaults defaults(path);
        // What could be read stays in use.
        EXPECT_EQ(defaults.value<bool>("Mirvo.lastExitWasClean"), false);
        defaults.setValue("next", 1);
        EXPECT_TRUE(defaults.sync());
    }
    const qint64 after = QDateTime::currentSecsSinceEpoch();

    const QStringList kept = QDir(folder.path()).entryList({u"Mirvo.ini.corrupt-*"_s}, QDir::Files);
    // Fatal because kept[0] is read next. A name ending that is not a number becomes 0 and fails
    // the lower bound.
    ASSERT_EQ(kept.size(), 1);
    const qint64 stamp = kept[0].mid(QStringLiteral("Mirvo.ini.corrupt-").size()).toLongLong();
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
    QFile copy(folder.filePath(kept[0]));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), damaged);
    // The rewritten file holds the rescued value beside the new one. Opening it must not set a
    // second copy aside, which the count of two files at the end confirms: the store and one copy.
    SettingsUserDefaults reopened(path);
    EXPECT_EQ(reopened.value<int>("next"), 1);
    EXPECT_EQ(reopened.value<bool>("Mirvo.lastExitWasClean"), false);

    // A file that reads well is used where it stands.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);
}
