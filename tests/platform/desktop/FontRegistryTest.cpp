/*
 * Checks the registry of installed fonts against the DejaVu families: listing, lookup by
 * PostScript name, conversion to bold or italic, and the fonts built from faces. Most tests go
 * through the face helper, which turns a PostScript name into a face that is then compared or
 * handed on to faceWithTraits or font. All of them share one registry, so a test may find it
 * already filled by an earlier one.
 */
#include "platform/desktop/fonts/FontRegistry.h"

#include <QtGui/QFontInfo>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Runs on the fonts every machine of ours has: DejaVu (fonts-dejavu-core).
namespace {

FontRegistry &registry()
{
    return FontRegistry::shared();
}

// A missing face fails the calling test but does not stop it: an empty face is returned, so the
// checks that follow fail too instead of reading an empty optional.
InstalledFontFace face(const QString &postScriptName)
{
    const auto found = registry().faceWithPostScriptName(postScriptName);
    EXPECT_TRUE(found) << qPrintable(postScriptName);
    return found.value_or(InstalledFontFace{});
}

TEST(FontRegistryTest, ListsFamiliesOnceInCollationOrderAndFacesByWeight)
{
    const QStringList families = registry().families();
    ASSERT_TRUE(families.contains(u"DejaVu Sans"_s));
    EXPECT_EQ(families.count(u"DejaVu Sans"_s), 1);
    EXPECT_LT(families.indexOf(u"DejaVu Sans"_s), families.indexOf(u"DejaVu Serif"_s));

    const QList<InstalledFontFace> faces = registry().faces(u"DejaVu Sans"_s);
    // The later comparison of neighbours needs at least two faces, and DejaVu Sans brings four or
    // more.
    ASSERT_GE(faces.size(), 4);
    // Equal weights may stand side by side, as an upright face and its oblique do, so the order is
    // only required not to fall.
    for (qsizetype i = 1; i < faces.size(); ++i)
        EXPECT_LE(faces[i - 1].weight, faces[i].weight);
    // Names differing only in case still find the family.
    EXPECT_EQ(registry().faces(u"dejavu sans"_s), faces);
    EXPECT_TRUE(registry().faces(u"No Such Family"_s).isEmpty());
}

TEST(FontRegistryTest, FindsFacesByPostScriptNameWithTheirTraits)
{
    const InstalledFontFace book = face(u"DejaVuSans"_s);
    EXPECT_EQ(book.family, u"DejaVu Sans"_s);
    EXPECT_EQ(book.styleName, u"Book"_s);
    EXPECT_EQ(book.weight, 400);
    EXPECT_FALSE(book.italic);
    // 100 is the normal width, and a condensed face lies below it.
    EXPECT_EQ(book.width, 100);

    const InstalledFontFace bold = face(u"DejaVuSerif-Bold"_s);
    EXPECT_EQ(bold.family, u"DejaVu Serif"_s);
    EXPECT_TRUE(bold.isBold());

    const InstalledFontFace condensed = face(u"DejaVuSansCondensed-Oblique"_s);
    // The condensed face is listed under the plain family name and told apart by its width alone.
    EXPECT_EQ(condensed.family, u"DejaVu Sans"_s);
    EXPECT_TRUE(condensed.italic);
    EXPECT_LT(condensed.width, 100);

    EXPECT_FALSE(registry().faceWithPostScriptName(u"dejavusans"_s)); // exact, as stored
    EXPECT_FALSE(registry().faceWithPostScriptName(u"NoSuchFace-Regular"_s));
}

// What Qt really draws for a face: the family and the style of the face, not a neighbour.
TEST(FontRegistryTest, FontDrawsTheFaceItNames)
{
    struct Case
    {
        QString postScriptName;
        QString family;
        bool bold;
        bool italic;
    };
    const Case cases[] = {
        {u"DejaVuSans"_s, u"DejaVu Sans"_s, false, false},
        {u"DejaVuSans-Bold"_s, u"DejaVu Sans"_s, true, false},
        {u"DejaVuSerif-Italic"_s, u"DejaVu Serif"_s, false, true},
        {u"DejaVuSansMono-BoldOblique"_s, u"DejaVu Sans Mono"_s, true, true},
    };
    for (const Case &c : cases) {
        // The size is in pixels, as the pixelSize check below confirms.
        const QFont font = FontRegistry::font(face(c.postScriptName), 13);
        // QFontInfo reports the font Qt matched, while QFont would only repeat what was asked for.
        const QFontInfo drawn(font);
        EXPECT_EQ(drawn.family(), c.family) << qPrintable(c.postScriptName);
        EXPECT_EQ(drawn.bold(), c.bold) << qPrintable(c.postScriptName);
        EXPECT_EQ(drawn.italic(), c.italic) << qPrintable(c.postScriptName);
        EXPECT_EQ(font.pixelSize(), 13);
    }
}

TEST(FontRegistryTest, FindsTheFamilyMemberWithTraits)
{
    const InstalledFontFace book = face(u"DejaVuSans"_s);
    // The two flags are bold and italic, in that order.
    EXPECT_EQ(registry().faceWithTraits(book, true, false)->postScriptName, u"DejaVuSans-Bold"_s);
    EXPECT_EQ(registry().faceWithTraits(book, true, true)->postScriptName,
              u"DejaVuSans-BoldOblique"_s);
    // A condensed face stays condensed.
    EXPECT_EQ(
        registry().faceWithTraits(face(u"DejaVuSansCondensed"_s), true, false)->postScriptName,
        u"DejaVuSansCondensed-Bold"_s);
    // A family with one face has nothing to convert to.
    const auto math = registry().faces(u"DejaVu Math TeX Gyre"_s);
    // Checked only where the family is installed with exactly one face, since constFirst needs an
    // element and a second face could be a valid match.
    if (math.size() == 1) {
        EXPECT_FALSE(registry().faceWithTraits(math.constFirst(), false, true));
    }

    // The opposite direction: an ordinary QFont, built from family and weight, is traced back to
    // its installed face.
    QFont boldSans(u"DejaVu Sans"_s);
    boldSans.setWeight(QFont::Bold);
    EXPECT_EQ(registry().faceOf(boldSans)->postScriptName, u"DejaVuSans-Bold"_s);
}

// Fallback fonts would draw what the face lacks; only the face's own glyphs count.
TEST(FontRegistryTest, SampleSupportComesFromTheFaceItself)
{
    const QFont sans = FontRegistry::font(face(u"DejaVuSans"_s), 13);
    EXPECT_TRUE(FontRegistry::canDrawAnyOf(sans, u"A"));
    // One drawable character is enough: the face lacks the two ideographs but has the A.
    EXPECT_TRUE(FontRegistry::canDrawAnyOf(sans, u"漢字A"));
    EXPECT_FALSE(FontRegistry::canDrawAnyOf(sans, u"漢字あ"));
    EXPECT_FALSE(FontRegistry::canDrawAnyOf(sans, u""));
    // Qt would substitute another family here, and that substitute's A must not count.
    EXPECT_FALSE(FontRegistry::canDrawAnyOf(QFont(u"No Such Family 42"_s), u"A"));
}

TEST(FontRegistryTest, AnUnchangedFontSetIsNotReadAgain)
{
    // Listing the families first makes sure the fonts have been read before the generation is
    // noted.
    registry().families();
    const int generation = registry().generation();
    registry().refreshIfStale();
    EXPECT_EQ(registry().generation(), generation);
}

} // namespace
