/*
 * Checks that the opacity originals survive an encode and decode round trip, and that decoding
 * damaged JSON keeps the sound entries and drops the rest without failing.
 */
#include "model/stacks/peek/RaisedOpacityOriginals.h"
#include "model/values/Identifier.h"

#include <gtest/gtest.h>

using RaisedOpacityOriginals::Originals;

TEST(RaisedOpacityOriginalsTest, EncodedOriginalsDecodeAsTheyWere)
{
    // An opacity of 0.0 is a valid original and has to come back as an entry, not be taken for an
    // absent one.
    const Originals originals{{Identifier::make(), 0.3}, {Identifier::make(), 0.0}};
    EXPECT_EQ(RaisedOpacityOriginals::decode(RaisedOpacityOriginals::encode(originals)), originals);
}

// Text that is not a complete JSON object yields nothing. Inside an object, a key that is no id or
// a value that is no number from 0 to 1 costs just that entry.
TEST(RaisedOpacityOriginalsTest, ADamagedValueKeepsOnlyItsSoundEntries)
{
    const QUuid kept = Identifier::make();
    const QString good = QStringLiteral("\"%1\":0.25").arg(Identifier::text(kept));
    const QString other = Identifier::text(Identifier::make());
    const struct
    {
        QString json;
        Originals expected;
    } cases[] = {
        {QString(), {}},
        {QStringLiteral("[0.3]"), {}},
        {QStringLiteral("{\"%1\":0.3"), {}},
        {QStringLiteral("{%1,\"not an id\":0.3}").arg(good), {{kept, 0.25}}},
        {QStringLiteral("{%1,\"%2\":1.5}").arg(good, other), {{kept, 0.25}}},
        {QStringLiteral("{%1,\"%2\":-0.1}").arg(good, other), {{kept, 0.25}}},
        {QStringLiteral("{%1,\"%2\":\"0.3\"}").arg(good, other), {{kept, 0.25}}},
        {QStringLiteral("{%1,\"%2\":null}").arg(good, other), {{kept, 0.25}}},
    };
    for (const auto &damaged : cases)
        EXPECT_EQ(RaisedOpacityOriginals::decode(damaged.json.toUtf8()), damaged.expected)
            << damaged.json.toStdString();
}
