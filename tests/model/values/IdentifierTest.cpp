/*
 * Pins the text form of identifiers. `Identifier::text` writes dashed upper-case hex without
 * braces, `Identifier::parse` takes that same shape in either letter case and answers
 * `std::nullopt` to the malformed texts tried here, and `Identifier::lessByText` has to order ids
 * the way their texts sort. The functions are checked against each other as well as against fixed
 * values: a new id must survive text and parse, and the sort is compared with an independent sort
 * of the strings.
 */
#include "model/values/Identifier.h"

#include <QtCore/QStringList>
#include <algorithm>
#include <gtest/gtest.h>

TEST(IdentifierTest, WritesUpperCaseWithoutBraces)
{
    const QUuid id = QUuid::fromString(u"{6f9619ff-8b86-d011-b42d-00c04fc964ff}");
    EXPECT_EQ(Identifier::text(id), QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"));

    const QUuid fresh = Identifier::make();
    EXPECT_FALSE(fresh.isNull());
    // Two calls in a row must give different ids, so a constant or cached result would fail here.
    EXPECT_NE(fresh, Identifier::make());
    EXPECT_EQ(Identifier::parse(Identifier::text(fresh)), fresh);
}

TEST(IdentifierTest, ReadsEitherCaseAndRefusesEverythingElse)
{
    const QUuid expected = QUuid::fromString(u"6F9619FF-8B86-D011-B42D-00C04FC964FF");
    for (const char *text :
         {"6F9619FF-8B86-D011-B42D-00C04FC964FF", "6f9619ff-8b86-d011-b42d-00c04fc964ff",
          "6f9619FF-8B86-d011-B42D-00c04fc964FF"})
        EXPECT_EQ(Identifier::parse(QString::fromLatin1(text)), expected) << text;

    // The all-zero text is well formed, so the result holds a null `QUuid`. That differs from the
    // `std::nullopt` expected for refused text below.
    EXPECT_EQ(Identifier::parse(u"00000000-0000-0000-0000-000000000000"), QUuid());

    for (const char *text : {
             "{6F9619FF-8B86-D011-B42D-00C04FC964FF}", // braces
             "(6F9619FF-8B86-D011-B42D-00C04FC964FF)",
             "6F9619FF8B86D011B42D00C04FC964FF",      // no dashes
             "6F9619FF-8B86-D011-B42D-00C04FC964F",   // one digit short
             "6F9619FF-8B86-D011-B42D-00C04FC964FF0", // one digit long
             "6F9619F-F8B86-D011-B42D-00C04FC964FF",  // dash misplaced
             "6F9619FF-8B86-D011-B42D_00C04FC964FF",  // wrong separator
             "6G9619FF-8B86-D011-B42D-00C04FC964FF",  // not hex
             " 6F9619FF-8B86-D011-B42D-00C04FC964F",  // leading space
             "urn:uuid:6F9619FF-8B86-D011-B42D-00C04F",
             "",
         })
        EXPECT_EQ(Identifier::parse(QString::fromLatin1(text)), std::nullopt) << text;

    // A full-width digit is a digit to Unicode, not to the identifier form.
    QString wide = QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF");
    // U+FF16 is the full-width six. It replaces the ASCII 6, so length and dashes stay right and
    // just the character test can refuse the text.
    wide[0] = QChar(0xFF16);
    EXPECT_EQ(Identifier::parse(wide), std::nullopt);
}

TEST(IdentifierTest, SortsByUpperCaseText)
{
    QList<QUuid> ids;
    for (int i = 0; i < 300; ++i)
        ids.append(Identifier::make());
    // Hand-made neighbours where a signed byte comparison or a lower-case comparison would differ.
    ids.append(QUuid::fromString(u"7FFFFFFF-0000-4000-8000-000000000000"));
    // As a signed byte 0x80 is -128 and would sort before 0x7F, while by text "8" follows "7".
    ids.append(QUuid::fromString(u"80000000-0000-4000-8000-000000000000"));
    ids.append(QUuid::fromString(u"9AAAAAAA-0000-4000-8000-000000000000"));
    ids.append(QUuid::fromString(u"A0000000-0000-4000-8000-000000000000"));

    QList<QUuid> byIdentifier = ids;
    std::sort(byIdentifier.begin(), byIdentifier.end(), Identifier::lessByText);
    QStringList texts;
    for (const QUuid &id : ids)
        texts.append(Identifier::text(id));
    // The texts are sorted on their own, which gives the expected order without going through
    // `lessByText`.
    texts.sort();
    QStringList sortedTexts;
    for (const QUuid &id : byIdentifier)
        sortedTexts.append(Identifier::text(id));
    EXPECT_EQ(sortedTexts, texts);
}
