#include "app/menus/StatusMenuRules.h"
#include "app/menus/StatusMenuSource.h"
#include "model/appearance/ColorMath.h"

#include <gtest/gtest.h>

TEST(StatusMenuRules, TitlesAreCutAfter44UserPerceivedCharacters)
{
    const QString a43 = QString(43, u'a');
    const struct
    {
        const char *name;
        QString title;
        QString expected;
    } cases[] = {
        {"44 stays whole", a43 + u'b', a43 + u'b'},
        {"45 is cut", a43 + u"bc", a43 + u"b…"},
        {"space at 44 dropped", a43 + u"  tail", a43 + u"…"},
        {"tab at the start trimmed", u'\t' + a43 + u"bc", a43 + u"…"},
        {"emoji count once", QString(44, u'x').replace(0, 1, QStringLiteral("👍🏽")),
         QString(44, u'x').replace(0, 1, QStringLiteral("👍🏽"))},
        {"line break kept", QStringLiteral("a\nb"), QStringLiteral("a\nb")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StatusMenuRules::cutTitle(c.title), c.expected) << c.name;
}

TEST(StatusMenuRules, NewestViewFirstThenIdentifierText)
{
    const QUuid small(QStringLiteral("{0A000000-0000-4000-8000-000000000000}"));
    const QUuid large(QStringLiteral("{B0000000-0000-4000-8000-000000000000}"));
    const StatusMenuNote old{small, {}, false, false, Date(100)};
    const StatusMenuNote recent{large, {}, false, false, Date(200)};
    EXPECT_TRUE(StatusMenuRules::recentlyViewedFirst(recent, old));
    EXPECT_FALSE(StatusMenuRules::recentlyViewedFirst(old, recent));

    const StatusMenuNote neverA{small, {}, false, false, Date::distantPast()};
    const StatusMenuNote neverB{large, {}, false, false, Date::distantPast()};
    EXPECT_TRUE(StatusMenuRules::recentlyViewedFirst(neverA, neverB));
    EXPECT_FALSE(StatusMenuRules::recentlyViewedFirst(neverB, neverA));
}

TEST(StatusMenuRules, SymbolColoursAreMadeLegibleForTheAppearance)
{
    const auto hsv = [](const Rgb &c) {
        return ColorMath::hsvFromRgb(c.red, c.green, c.blue);
    };
    const ColorMath::Hsv teal = ColorMath::hsvFromRgb(0x47 / 255.0, 0xA8 / 255.0, 0xA4 / 255.0);

    const auto tealDark = hsv(StatusMenuRules::legibleSymbolColor(u"47A8A4", true));
    EXPECT_NEAR(tealDark.hue, teal.hue, 1e-9);
    EXPECT_NEAR(tealDark.saturation, teal.saturation, 1e-9);
    EXPECT_NEAR(tealDark.value, 0.85, 1e-9);

    const auto tealLight = hsv(StatusMenuRules::legibleSymbolColor(u"#47A8A4", false));
    EXPECT_NEAR(tealLight.hue, teal.hue, 1e-9);
    EXPECT_NEAR(tealLight.saturation, teal.saturation + 0.18, 1e-9);
    EXPECT_NEAR(tealLight.value, 0.58, 1e-9);

    const auto blueDark = hsv(StatusMenuRules::legibleSymbolColor(u"0000FF", true));
    EXPECT_NEAR(blueDark.saturation, 1.0 - 6 * 0.08, 1e-9);
    EXPECT_NEAR(blueDark.value, 1.0, 1e-9);

    const auto notAColour = hsv(StatusMenuRules::legibleSymbolColor(u"abc", false));
    EXPECT_NEAR(notAColour.hue, 0, 1e-9);
    EXPECT_NEAR(notAColour.saturation, 0.18, 1e-9);
    EXPECT_NEAR(notAColour.value, 0.5, 1e-9);
}
