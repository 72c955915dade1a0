/*
 * Tests the registry that lists the installed font families, turns a saved font choice into a
 * drawable font and tells the user about missing ones. Pure rules are checked on made-up faces,
 * the rest against the fonts of the machine. Listing picks a preferred face per family and builds
 * an entry from it; resolving goes from PostScript name to family to the fallback style, and
 * sizing builds on the resolved font. The registry remembers its loaded list until the shared font
 * registry signals a change.
 */
#include "model/appearance/fonts/NoteFontRegistry.h"
#include "model/appearance/fonts/TitleFontFitting.h"
#include "model/note/FontRun.h"
#include "platform/desktop/AlertRequest.h"
#include "platform/desktop/fonts/FontRegistry.h"

#include <QtGui/QFontInfo>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Runs on the fonts every machine of ours has: DejaVu (fonts-dejavu-core).
namespace {

// Without a family the id serves as the display name, since a choice needs some label. Defaults
// describe an installed font that falls back to the system style.
NoteFontChoice installedChoice(const QString &id, std::optional<QString> family,
                               std::optional<QString> postScriptName,
                               NoteFontStyle fallback = NoteFontStyle::System,
                               NoteFontSource source = NoteFontSource::Installed)
{
    return {id, family.value_or(id), family, postScriptName, source, std::nullopt, fallback};
}

NoteFontChoice missingChoice(const QString &name)
{
    // Both the family and the PostScript name are made up, so neither way of resolving the choice
    // can find a font.
    return installedChoice(u"installed:"_s + name, name, name + u"-Regular"_s);
}

FontRun runOf(const NoteFontChoice &choice)
{
    // The run's position plays no part in these tests; only its font choice is looked at.
    return {0, 1, choice, std::nullopt};
}

InstalledFontFace member(const QString &styleName, const QString &postScriptName = {})
{
    InstalledFontFace face;
    face.family = u"Foo"_s;
    face.styleName = styleName;
    // Tells null from empty: leaving the argument out gives a null string and the name is built,
    // as in Foo-Bold, while an explicit u""_s stays empty to stand for a face without a PostScript
    // name.
    face.postScriptName = postScriptName.isNull() ? u"Foo-"_s + styleName : postScriptName;
    return face;
}

// GoogleTest builds a new fixture for each test, so a list loaded by one test is not there in the
// next.
class NoteFontRegistryTest : public ::testing::Test
{
protected:
    // Wraps the process-wide font registry, which outlives the fixture and is shared by the tests.
    NoteFontRegistry registry{FontRegistry::shared()};
};

TEST_F(NoteFontRegistryTest, SymbolAndEmojiFamiliesAreNeverOffered)
{
    // The samples show that letter case is ignored and that the telling word may stand anywhere in
    // the name, as in "ITC Zapf Dingbats".
    for (const QString &family : {u"Apple Color Emoji"_s, u"Wingdings 2"_s, u"Noto Sans Symbols"_s,
                                  u"SYMBOL"_s, u"LastResort"_s, u"ITC Zapf Dingbats"_s})
        EXPECT_TRUE(NoteFontRegistry::isExcludedFamily(family)) << qPrintable(family);
    for (const QString &family : {u"DejaVu Sans"_s, u"Noto Serif"_s})
        EXPECT_FALSE(NoteFontRegistry::isExcludedFamily(family)) << qPrintable(family);

    registry.loadInstalledFonts();
    // Applies the same rule to the real list, to show that loading uses it.
    for (const InstalledNoteFont &font : registry.installedFonts())
        EXPECT_FALSE(NoteFontRegistry::isExcludedFamily(font.familyName));
}

TEST_F(NoteFontRegistryTest, APlainStyleStandsForTheFamily)
{
    struct Case
    {
        QList<InstalledFontFace> members;
        PreferredFontFace expected;
    };
    // Regular, Book and Medium win over Light and Bold wherever they stand, in any letter case.
    // With Light and Bold alone the first face is taken. An empty PostScript name becomes
    // std::nullopt while the style is kept, and no faces give an empty result.
    const Case cases[] = {
        {{member(u"Light"_s), member(u"Regular"_s), member(u"Bold"_s)},
         {u"Foo-Regular"_s, u"Regular"_s}},
        {{member(u"Bold"_s), member(u"Book"_s)}, {u"Foo-Book"_s, u"Book"_s}},
        {{member(u"Light"_s), member(u"Bold"_s)}, {u"Foo-Light"_s, u"Light"_s}},
        {{member(u"Bold"_s), member(u"MEDIUM"_s), member(u"Roman"_s)},
         {u"Foo-MEDIUM"_s, u"MEDIUM"_s}},
        {{member(u"Regular"_s, u""_s)}, {std::nullopt, u"Regular"_s}},
        {{}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NoteFontRegistry::preferredFace(c.members), c.expected);

    // DejaVu Sans calls its plain face Book, so this runs the rule on a real family.
    EXPECT_EQ(registry.preferredFace(u"DejaVu Sans"_s),
              (PreferredFontFace{u"DejaVuSans"_s, u"Book"_s}));
}

TEST_F(NoteFontRegistryTest, AnEntryIsNamedAfterItsPreferredFace)
{
    const InstalledNoteFont foo =
        NoteFontRegistry::installedFont(u"Foo-Sans"_s, {u"FooSans-Regular"_s, u"Regular"_s});
    // The id comes from the PostScript name, so it names a face and not just the family.
    EXPECT_EQ(foo.choice.id, u"installed:FooSans-Regular"_s);
    // The hyphen turns into a space for display only; familyName keeps it, because fonts are
    // looked up by that name.
    EXPECT_EQ(foo.choice.displayName, u"Foo Sans"_s);
    EXPECT_EQ(foo.choice.familyName, u"Foo-Sans"_s);
    EXPECT_EQ(foo.choice.source, NoteFontSource::Installed);
    EXPECT_EQ(foo.choice.preset, std::nullopt);
    EXPECT_EQ(foo.choice.fallback, NoteFontStyle::System);
    EXPECT_EQ(foo.familyName, u"Foo-Sans"_s);

    const InstalledNoteFont faceless = NoteFontRegistry::installedFont(u"Bar"_s, {});
    // With no face known, the family name takes the PostScript name's place in the id.
    EXPECT_EQ(faceless.choice.id, u"installed:Bar"_s);
    EXPECT_EQ(faceless.postScriptName, std::nullopt);
}

TEST_F(NoteFontRegistryTest, ListsInstalledFamiliesAndFiltersThem)
{
    EXPECT_FALSE(registry.hasLoadedInstalledFonts());
    QSignalSpy changed(&registry, &NoteFontRegistry::installedFontsChanged);
    registry.ensureInstalledFontsLoaded();
    EXPECT_TRUE(registry.hasLoadedInstalledFonts());
    EXPECT_EQ(changed.count(), 1);
    // The second call finds the list loaded and must not signal again, or listeners would rebuild
    // for nothing.
    registry.ensureInstalledFontsLoaded();
    EXPECT_EQ(changed.count(), 1);

    const QList<InstalledNoteFont> fonts = registry.installedFonts();
    const auto sans = std::find_if(fonts.cbegin(), fonts.cend(), [](const InstalledNoteFont &f) {
        return f.familyName == u"DejaVu Sans"_s;
    });
    ASSERT_NE(sans, fonts.cend());
    EXPECT_EQ(sans->choice.id, u"installed:DejaVuSans"_s);
    EXPECT_EQ(sans->postScriptName, u"DejaVuSans"_s);
    QSet<QString> ids;
    for (const InstalledNoteFont &font : fonts)
        ids.insert(font.choice.id);
    // A set drops duplicates, so equal sizes mean that no two entries share an id.
    EXPECT_EQ(ids.size(), fonts.size());

    // The query is trimmed first, so blank text counts as no filter and gives the whole list in
    // its order.
    EXPECT_EQ(registry.filteredFonts(u" \n\t"_s), fonts);
    const auto familiesOf = [](const QList<InstalledNoteFont> &list) {
        QStringList names;
        for (const InstalledNoteFont &font : list)
            names.append(font.familyName);
        return names;
    };
    EXPECT_TRUE(
        familiesOf(registry.filteredFonts(u" dejavu SERIF "_s)).contains(u"DejaVu Serif"_s));
    EXPECT_FALSE(familiesOf(registry.filteredFonts(u"serif"_s)).contains(u"DejaVu Sans"_s));
    // The PostScript name is searched too: "SansMono" is in no label.
    const QStringList bySansMono = familiesOf(registry.filteredFonts(u"sansmono"_s));
    EXPECT_TRUE(bySansMono.contains(u"DejaVu Sans Mono"_s));
    // DejaVuSans does not contain "sansmono", so only the monospaced family matches of these two.
    EXPECT_FALSE(bySansMono.contains(u"DejaVu Sans"_s));
    EXPECT_TRUE(registry.filteredFonts(u"zzzz"_s).isEmpty());
}

TEST_F(NoteFontRegistryTest, ResolvesPostScriptNamesAndFamiliesAndFallsBack)
{
    const auto drawn = [&](const NoteFontChoice &choice) {
        // QFontInfo describes the font Qt really matched, whereas QFont would only repeat what was
        // asked for.
        return QFontInfo(registry.font(choice, 18));
    };

    // A PostScript name picks that face, style included.
    const QFontInfo boldSerif = drawn(
        installedChoice(u"installed:DejaVuSerif-Bold"_s, u"DejaVu Serif"_s, u"DejaVuSerif-Bold"_s));
    EXPECT_EQ(boldSerif.family(), u"DejaVu Serif"_s);
    EXPECT_TRUE(boldSerif.bold());
    // Without one the family's preferred face, and a family's name in another case.
    const QFontInfo mono =
        drawn(installedChoice(u"installed:x"_s, u"dejavu sans mono"_s, std::nullopt));
    EXPECT_EQ(mono.family(), u"DejaVu Sans Mono"_s);
    EXPECT_FALSE(mono.bold());
    // A face that is gone falls back to its family.
    EXPECT_EQ(
        drawn(installedChoice(u"installed:y"_s, u"DejaVu Serif"_s, u"DejaVuSerif-Gone"_s)).family(),
        u"DejaVu Serif"_s);

    const NoteFontChoice gone = installedChoice(u"installed:Gone"_s, u"Gone Sans"_s, u"GoneSans"_s,
                                                NoteFontStyle::Monospaced);
    // Neither face nor family exists, so there is no result here; font() below still answers,
    // using the choice's monospaced fallback at the same size.
    EXPECT_FALSE(registry.resolveInstalledFont(gone, 18));
    EXPECT_TRUE(registry.font(gone, 18).fixedPitch());
    EXPECT_EQ(registry.font(gone, 18).pixelSize(), 18);
    // A preset never asks the installed fonts.
    const NoteFontChoice serif = NoteFontChoice::forPreset(NoteFontStyle::Serif);
    EXPECT_EQ(registry.font(serif, 12).styleHint(), QFont::Serif);
    EXPECT_TRUE(registry.isAvailable(serif));
}

TEST_F(NoteFontRegistryTest, TraitsChooseTheFamilysOwnFaces)
{
    const QFont book = *registry.resolveInstalledFont(
        installedChoice(u"installed:DejaVuSans"_s, u"DejaVu Sans"_s, u"DejaVuSans"_s), 20);
    // The font already has these traits and must come back equal, without a new match.
    EXPECT_EQ(registry.applyingTraits(book, false, QFont::Normal), book);
    const QFontInfo boldItalic(registry.applyingTraits(book, true, QFont::DemiBold));
    // The family has no demi-bold face, so the request lands on its bold one, in the slanted form.
    EXPECT_EQ(boldItalic.styleName(), u"Bold Oblique"_s);
    // Switching faces must carry the pixel size over.
    EXPECT_EQ(registry.applyingTraits(book, true, QFont::Normal).pixelSize(), 20);

    // A family without an italic face is slanted by the font engine.
    QFont single(u"No Such Family"_s);
    single.setPixelSize(20);
    const QFont slanted = registry.applyingTraits(single, true, QFont::Bold);
    EXPECT_TRUE(slanted.italic());
    EXPECT_EQ(slanted.weight(), QFont::Bold);
}

TEST_F(NoteFontRegistryTest, CapHeightMatchingGrowsWithinItsLimit)
{
    const NoteFontChoice system = NoteFontChoice::systemDefault();
    // The system font is the measure for capital height, so matching it with itself leaves 18 as
    // it is.
    EXPECT_NEAR(registry.capHeightMatchedSize(system, 18, QFont::Normal), 18, 1e-9);
    for (const QString &postScriptName :
         {u"DejaVuSans"_s, u"DejaVuSerif"_s, u"DejaVuSansMono-Bold"_s}) {
        const NoteFontChoice choice =
            installedChoice(u"installed:"_s + postScriptName, std::nullopt, postScriptName);
        for (QFont::Weight weight : {QFont::Normal, QFont::DemiBold}) {
            const double matched = registry.capHeightMatchedSize(choice, 18, weight);
            // Matching only enlarges: a face with taller capitals keeps 18, and one with very
            // small capitals stops at 18 * 1.6 = 28.8.
            EXPECT_GE(matched, 18);
            EXPECT_LE(matched, 18 * 1.6);
        }
    }
    // A size of zero gives zero back, not a NaN from scaling.
    EXPECT_EQ(registry.capHeightMatchedSize(system, 0, QFont::Normal), 0);

    const NoteCardFont card = registry.fontPair(system, 13, QFont::Bold);
    EXPECT_NEAR(card.points, 13, 1e-9);
    EXPECT_TRUE(QFontInfo(card.font).bold());
    const QFont title = registry.titleFont(NoteFontChoice::forPreset(NoteFontStyle::Monospaced));
    EXPECT_TRUE(QFontInfo(title).bold());
    EXPECT_TRUE(title.fixedPitch());
    EXPECT_GE(title.pixelSize(), 18);
}

TEST_F(NoteFontRegistryTest, TheTitleFontMatchesCapitalsAndFitsTheTitleLine)
{
    // A face that fits keeps its matched size.
    const NoteFontChoice sans =
        installedChoice(u"installed:DejaVuSans"_s, u"DejaVu Sans"_s, u"DejaVuSans"_s);
    const QFont plain = registry.titleFont(sans);
    // The matched size is fractional, so the title takes it rounded to whole pixels. DemiBold must
    // be used on both sides, as capital height can vary with weight.
    EXPECT_EQ(plain.pixelSize(), qRound(registry.capHeightMatchedSize(sans, 18, QFont::DemiBold)));
    // Qt calls weights above Medium bold, so a DemiBold title passes.
    EXPECT_TRUE(QFontInfo(plain).bold());

    // Tall faces (math and display families, where installed) shrink until they fit.
    registry.loadInstalledFonts();
    for (const InstalledNoteFont &font : registry.installedFonts()) {
        const QFont title = registry.titleFont(font.choice);
        // Which families run through this loop depends on the machine, so the name is printed to
        // tell which one failed.
        EXPECT_LE(TitleFontFitting::lineHeight(title), TitleFontFitting::titleLineHeightLimit())
            << qPrintable(font.familyName);
        // Shrinking has a floor; a title must satisfy both limits at once.
        EXPECT_GE(title.pixelSize(), TitleFontFitting::minimumPoints);
    }
}

TEST_F(NoteFontRegistryTest, MissingFontsAndTheirNotice)
{
    const NoteFontChoice sans =
        installedChoice(u"installed:DejaVuSans"_s, u"DejaVu Sans"_s, u"DejaVuSans"_s);
    const NoteFontChoice gone = missingChoice(u"Gone"_s);
    const NoteFontChoice lost = missingChoice(u"Lost"_s);
    const NoteFontChoice imported =
        installedChoice(u"imported:Elsewhere"_s, u"Elsewhere"_s, std::nullopt,
                        NoteFontStyle::System, NoteFontSource::Imported);
    const NoteFontChoice preset = NoteFontChoice::forPreset(NoteFontStyle::Serif);
    EXPECT_TRUE(registry.isAvailable(sans));
    EXPECT_FALSE(registry.isAvailable(gone));
    // An imported choice is not counted as missing even though its family is made up, so it never
    // reaches the notice in the cases below.
    EXPECT_TRUE(registry.isAvailable(imported));

    struct Case
    {
        NoteFontChoice note;
        QList<FontRun> runs;
        // Keeps the note's own missing font apart from those used only in runs, because the notice
        // is worded differently for each.
        MissingNoteFonts expected;
        std::optional<QString> notice;
    };
    // Lost appears in two runs but is listed once. In the last case Gone is both the note's font
    // and a run's, and is counted only as the note's, so the notice says 1 + 1 = 2 fonts.
    const Case cases[] = {
        {sans, {runOf(preset), runOf(imported)}, {}, std::nullopt},
        {gone,
         {runOf(gone), runOf(sans)},
         {gone, {}},
         u"Gone isn't installed on this computer. Showing a similar font."_s},
        {sans,
         {runOf(lost), runOf(lost)},
         {std::nullopt, {lost}},
         u"Lost is used on part of the text but isn't installed on this computer. Showing a "
         "similar font."_s},
        {gone,
         {runOf(lost), runOf(gone)},
         {gone, {lost}},
         u"2 fonts in this note aren't installed on this computer. Showing similar fonts."_s},
    };
    for (const Case &c : cases) {
        const MissingNoteFonts missing = registry.missingFonts(c.note, c.runs);
        EXPECT_EQ(missing, c.expected) << qPrintable(c.note.id);
        EXPECT_EQ(missing.notice(), c.notice) << qPrintable(c.note.id);
    }
}

TEST_F(NoteFontRegistryTest, AFontSetChangeForgetsWhatWasKnown)
{
    registry.loadInstalledFonts();
    const NoteFontChoice sans =
        installedChoice(u"installed:DejaVuSans"_s, u"DejaVu Sans"_s, u"DejaVuSans"_s);
    // Asks before the change, so that the later question comes after an answer has already been
    // given.
    EXPECT_TRUE(registry.isAvailable(sans));
    QSignalSpy changed(&registry, &NoteFontRegistry::fontSetChanged);

    // Emits the shared registry's signal by hand, as no font is really added or removed. The
    // counts are read right after it, so the registry must react directly and not through the
    // event loop.
    Q_EMIT FontRegistry::shared().fontSetChanged();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(registry.fontSetGeneration(), 1);
    // The old list is dropped, not reloaded, so a caller has to load it again.
    EXPECT_FALSE(registry.hasLoadedInstalledFonts());
    EXPECT_TRUE(registry.isAvailable(sans)); // asked again, and still there
}

TEST_F(NoteFontRegistryTest, TellsOncePerNoteWhichFontsAreMissing)
{
    QList<AlertRequest> alerts;
    QObject::connect(&registry, &NoteFontRegistry::alertRequested,
                     [&alerts](const AlertRequest &request) { alerts.append(request); });
    const QUuid note = QUuid::createUuid();
    const NoteFontChoice gone = missingChoice(u"Gone"_s);

    registry.reportMissingFonts(note, gone, {});
    registry.reportMissingFonts(note, gone, {});
    ASSERT_EQ(alerts.count(), 1);
    // This refers into the list and may dangle once another alert is appended, so read it only
    // before the next report.
    const AlertRequest &request = alerts.constFirst();
    EXPECT_EQ(request.informativeText,
              u"Gone isn't installed on this computer. Showing a similar font."_s);
    EXPECT_EQ(request.style, AlertRequest::Style::Informational);

    // Another missing font is news; a note whose fonts are all here says nothing.
    registry.reportMissingFonts(note, gone, {runOf(missingChoice(u"Lost"_s))});
    registry.reportMissingFonts(QUuid::createUuid(), NoteFontChoice::systemDefault(), {});
    // Gone alone gave one alert, Gone with Lost a second, and the note in the system font none.
    EXPECT_EQ(alerts.count(), 2);
}

} // namespace
