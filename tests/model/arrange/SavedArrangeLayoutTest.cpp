/*
 * Checks how named layouts are written as JSON, read back and kept in the user defaults. Encoding
 * and decoding are tested first on plain bytes, including damaged input, where decoding keeps what
 * it can and reports through a flag that something was lost. The store builds on this: it reads
 * the stored value, gives an empty list when that is unreadable, and copies the unreadable bytes
 * to a second key before its first save overwrites them. Defaults held in memory are shared
 * between stores to show what was really written.
 */
#include "model/arrange/SavedArrangeLayoutJson.h"
#include "model/arrange/SavedArrangeLayoutStore.h"
#include "platform/defaults/MemoryUserDefaults.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <gtest/gtest.h>

namespace {

// The letters in this ID make the difference between upper and lower case visible in the stored
// text.
const QUuid noteA = QUuid::fromString(QStringLiteral("{0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F1}"));
const QUuid noteB = QUuid::fromString(QStringLiteral("{11111111-2222-4333-8444-555555555555}"));

// Each call makes a new ID, so two layouts with the same name still differ. The fractions in the
// date and in one x show whether numbers survive the round trip unrounded.
SavedArrangeLayout layout(const QString &name, std::optional<quint64> screenNumber)
{
    return {QUuid::createUuid(), name, Date(756000000.5),
            {{noteA, Rect(28, 547, 300, 300), screenNumber},
             {noteB, Rect(348.25, 547, 300, 300), screenNumber}}};
}

QJsonArray storedArray(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).array();
}

} // namespace

TEST(SavedArrangeLayoutTest, TheTypedNameIsTrimmedAndAnEmptyOneIsLayout)
{
    const struct
    {
        QString typed;
        QString saved;
    } cases[] = {
        {QString(), QStringLiteral("Layout")},
        {QStringLiteral(" \n"), QStringLiteral("Layout")},
        {QStringLiteral("\t Desk  left \n"), QStringLiteral("Desk  left")},
    };
    // Only the ends are trimmed: the two spaces inside "Desk  left" stay.
    for (const auto &c : cases)
        EXPECT_EQ(SavedArrangeLayout::nameFromTyped(c.typed), c.saved) << c.typed.toStdString();
}

TEST(SavedArrangeLayoutTest, LayoutsReadBackAsWrittenWithTheStoredKeys)
{
    const QList<SavedArrangeLayout> layouts{layout(QStringLiteral("Work"), 69733382),
                                            layout(QStringLiteral("Work"), std::nullopt)};
    const QByteArray bytes = SavedArrangeLayoutJson::encode(layouts);

    const QJsonObject first = storedArray(bytes).at(0).toObject();
    // QUuid writes lower case, but the stored form is upper case without braces.
    EXPECT_EQ(first.value(u"id").toString(),
              layouts[0].id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(first.value(u"savedAt").toDouble(), 756000000.5);
    const QJsonObject entry = first.value(u"entries").toArray().at(0).toObject();
    EXPECT_EQ(entry.value(u"noteID").toString(), QStringLiteral("0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F1"));
    // A frame is stored as two pairs, the origin and then the size.
    EXPECT_EQ(entry.value(u"frame").toArray(),
              QJsonArray({QJsonArray{28, 547}, QJsonArray{300, 300}}));
    EXPECT_EQ(entry.value(u"screenNumber").toInteger(), 69733382);
    // No display number: no key at all, not a null.
    const QJsonObject loose =
        storedArray(bytes).at(1).toObject().value(u"entries").toArray().at(0).toObject();
    EXPECT_FALSE(loose.contains(u"screenNumber"));

    const SavedArrangeLayoutJson::Decoded decoded = SavedArrangeLayoutJson::decode(bytes);
    EXPECT_FALSE(decoded.lostSome);
    EXPECT_EQ(decoded.layouts, layouts);
}

TEST(SavedArrangeLayoutTest, ALayoutThatDoesNotReadLosesOnlyItself)
{
    const QByteArray good = SavedArrangeLayoutJson::encode({layout(QStringLiteral("Kept"), 7)});
    QJsonArray array = storedArray(good);
    // Qt's JSON types are values, so this is a copy. The changed entry has to be put back into its
    // array, and the array into the object, before the change counts.
    QJsonObject badNumber = array.at(0).toObject();
    QJsonArray entries = badNumber.value(u"entries").toArray();
    QJsonObject entry = entries.at(0).toObject();
    // A display number is unsigned, so -1 does not read. The layout's other entry is still good,
    // yet the whole layout is dropped, not just the bad entry.
    entry.insert(u"screenNumber", -1);
    entries.replace(0, entry);
    badNumber.insert(u"entries", entries);
    array.append(badNumber);
    array.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("no id")}});
    array.append(42);

    const SavedArrangeLayoutJson::Decoded decoded =
        SavedArrangeLayoutJson::decode(QJsonDocument(array).toJson());
    EXPECT_TRUE(decoded.lostSome);
    ASSERT_EQ(decoded.layouts.size(), 1);
    EXPECT_EQ(decoded.layouts[0].name, QStringLiteral("Kept"));

    // Text that is no JSON and JSON that is no array both count as a loss, unlike the empty array
    // below, which is a valid list of no layouts.
    for (const QByteArray &unreadable : {QByteArray("not json"), QByteArray("{\"a\":1}")}) {
        const SavedArrangeLayoutJson::Decoded none = SavedArrangeLayoutJson::decode(unreadable);
        EXPECT_TRUE(none.lostSome);
        EXPECT_TRUE(none.layouts.isEmpty());
    }
    EXPECT_FALSE(SavedArrangeLayoutJson::decode("[]").lostSome);
}

TEST(SavedArrangeLayoutTest, StoredFramesFarOutAreHeldToAMillionPoints)
{
    // The IDs are in lower case here, and they read as well as the upper case ones that encoding
    // writes.
    const QByteArray bytes = QStringLiteral(
        R"([{"id":"%1","name":"Far","savedAt":1,"entries":[)"
        R"({"noteID":"%2","frame":[[1e12,-1e12],[1e300,300]]}]}])")
                                 .arg(QUuid::createUuid().toString(QUuid::WithoutBraces),
                                      noteA.toString(QUuid::WithoutBraces))
                                 .toUtf8();
    const SavedArrangeLayoutJson::Decoded decoded = SavedArrangeLayoutJson::decode(bytes);
    ASSERT_EQ(decoded.layouts.size(), 1);
    // Each number is limited on its own and keeps its sign: -1e12 becomes -1000000, while the
    // height of 300 is left alone.
    EXPECT_EQ(decoded.layouts[0].entries[0].frame, Rect(1000000, -1000000, 1000000, 300));
    EXPECT_FALSE(decoded.layouts[0].entries[0].screenNumber);
}

TEST(SavedArrangeLayoutTest, AnUnreadableStoredValueIsKeptAsideBeforeTheFirstSave)
{
    MemoryUserDefaults defaults;
    defaults.setValue(SavedArrangeLayoutStore::key, QByteArray("[{\"broken\""));
    SavedArrangeLayoutStore store(defaults);
    EXPECT_TRUE(store.layouts().isEmpty());
    // Reading alone changes nothing stored.
    EXPECT_FALSE(defaults.contains(SavedArrangeLayoutStore::unreadableKey));

    const SavedArrangeLayout first = layout(QStringLiteral("One"), std::nullopt);
    store.replace({first});
    // The copy must be made before the new list is written under the main key, or the old bytes
    // would be gone.
    EXPECT_EQ(defaults.value<QByteArray>(SavedArrangeLayoutStore::unreadableKey),
              QByteArray("[{\"broken\""));
    // A second store on the same defaults reads what the first one wrote, not its memory.
    EXPECT_EQ(SavedArrangeLayoutStore(defaults).layouts(), QList{first});

    // Copied once: the next save leaves the copy as it is.
    defaults.remove(SavedArrangeLayoutStore::unreadableKey);
    store.replace({first, first});
    EXPECT_FALSE(defaults.contains(SavedArrangeLayoutStore::unreadableKey));
}

TEST(SavedArrangeLayoutTest, AReadableStoredValueIsNotCopiedAndTextReadsToo)
{
    MemoryUserDefaults defaults;
    const SavedArrangeLayout saved = layout(QStringLiteral("Text"), 3);
    // The value is stored as a QString here instead of a QByteArray, and the store has to accept
    // both.
    defaults.setValue(SavedArrangeLayoutStore::key,
                      QString::fromUtf8(SavedArrangeLayoutJson::encode({saved})));
    SavedArrangeLayoutStore store(defaults);
    EXPECT_EQ(store.layouts(), QList{saved});
    store.replace({});
    EXPECT_FALSE(defaults.contains(SavedArrangeLayoutStore::unreadableKey));
    // Saving an empty list writes an empty array and does not remove the key. The type also
    // changes from text to bytes with the first save.
    EXPECT_EQ(defaults.value<QByteArray>(SavedArrangeLayoutStore::key), QByteArray("[]"));

    MemoryUserDefaults empty;
    EXPECT_TRUE(SavedArrangeLayoutStore(empty).layouts().isEmpty());
}
