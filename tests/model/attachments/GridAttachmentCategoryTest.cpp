/*
 * Checks how an attachment on the grid gets its category and how that category is shown. A file is
 * sorted by its extension, while an attachment of another kind keeps the category of that kind.
 * Each category then leads to a label, a symbol name, a fill colour and a symbol colour, some of
 * them shared between related categories. The last test runs over all cases of the enum, so a
 * newly added one is covered without a change there.
 */
#include "model/attachments/GridAttachmentCategory.h"
#include "model/values/Rgb.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace Qt::StringLiterals;

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the same namespace as
// the enum. It makes a failed comparison show the case name.
void PrintTo(GridAttachmentCategory category, std::ostream *os)
{
    *os << Enums::rawValue(category).toStdString();
}

struct AttachmentExtensionCase
{
    // An absent extension and an empty one are separate inputs, though both end up as other.
    std::optional<QString> extension;
    GridAttachmentCategory expected;
};

// The cases are numbered and not named, so this text tells which one failed. The quotes set an
// empty extension apart from a missing one.
void PrintTo(const AttachmentExtensionCase &entry, std::ostream *os)
{
    *os << (entry.extension ? '"' + entry.extension->toStdString() + '"' : "no extension");
}

class GridAttachmentClassifyTest : public testing::TestWithParam<AttachmentExtensionCase>
{};

TEST_P(GridAttachmentClassifyTest, FileExtensionGivesItsCategory)
{
    const AttachmentExtensionCase &entry = GetParam();
    // Letter case does not matter and one leading dot is dropped before the lookup: .PNG becomes
    // png and gives image, while ..pdf becomes .pdf, which is not found and gives other.
    EXPECT_EQ(GridAttachmentCategories::classify(entry.extension), entry.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Extensions, GridAttachmentClassifyTest,
    testing::Values(AttachmentExtensionCase{u".PNG"_s, GridAttachmentCategory::image},
                    AttachmentExtensionCase{u"Tar"_s, GridAttachmentCategory::archive},
                    AttachmentExtensionCase{u""_s, GridAttachmentCategory::other},
                    AttachmentExtensionCase{u"exe"_s, GridAttachmentCategory::other},
                    AttachmentExtensionCase{std::nullopt, GridAttachmentCategory::other},
                    AttachmentExtensionCase{u"pdf"_s, GridAttachmentCategory::pdf},
                    AttachmentExtensionCase{u"PDF"_s, GridAttachmentCategory::pdf},
                    AttachmentExtensionCase{u".pdf"_s, GridAttachmentCategory::pdf},
                    // Only one leading dot goes.
                    AttachmentExtensionCase{u"..pdf"_s, GridAttachmentCategory::other},
                    AttachmentExtensionCase{u"."_s, GridAttachmentCategory::other},
                    AttachmentExtensionCase{u"key"_s, GridAttachmentCategory::document},
                    AttachmentExtensionCase{u"ts"_s, GridAttachmentCategory::code},
                    AttachmentExtensionCase{u"tsv"_s, GridAttachmentCategory::spreadsheet},
                    AttachmentExtensionCase{u"MPEG"_s, GridAttachmentCategory::video},
                    AttachmentExtensionCase{u"opus"_s, GridAttachmentCategory::audio},
                    AttachmentExtensionCase{u"7z"_s, GridAttachmentCategory::archive},
                    AttachmentExtensionCase{u"epub"_s, GridAttachmentCategory::document},
                    // The extension is matched whole, not by its start or end.
                    AttachmentExtensionCase{u"pngx"_s, GridAttachmentCategory::other},
                    AttachmentExtensionCase{u"tar.gz"_s, GridAttachmentCategory::other}));

TEST(GridAttachmentCategoryTest, OnlyFilesGoByTheirExtension)
{
    using Kind = FloaterThumb::Kind;
    // Only for this kind is the extension passed on to the lookup, so a missing one gives other,
    // as it does there.
    EXPECT_EQ(GridAttachmentCategories::of(Kind::file, u"zip"_s), GridAttachmentCategory::archive);
    EXPECT_EQ(GridAttachmentCategories::of(Kind::file, std::nullopt),
              GridAttachmentCategory::other);
    // Every other kind is its own category, whatever extension it carries.
    EXPECT_EQ(GridAttachmentCategories::of(Kind::image, u"pdf"_s), GridAttachmentCategory::image);
    // The extension mp4 does not turn an audio attachment into a video: the kind decides first.
    EXPECT_EQ(GridAttachmentCategories::of(Kind::audio, u"mp4"_s), GridAttachmentCategory::audio);
    EXPECT_EQ(GridAttachmentCategories::of(Kind::code, u"zip"_s), GridAttachmentCategory::code);
    EXPECT_EQ(GridAttachmentCategories::of(Kind::noteEmbed, std::nullopt),
              GridAttachmentCategory::noteEmbed);
    EXPECT_EQ(GridAttachmentCategories::of(Kind::focusTimer, std::nullopt),
              GridAttachmentCategory::focusTimer);
    EXPECT_EQ(GridAttachmentCategories::of(Kind::countdown, std::nullopt),
              GridAttachmentCategory::countdown);
}

TEST(GridAttachmentCategoryTest, RawValuesAreTheCaseNamesInOrder)
{
    // The list fixes both the spelling and the order of the cases. A case that is added, renamed
    // or moved has to be changed here too.
    QStringList raw;
    for (GridAttachmentCategory category : Enums::allCases<GridAttachmentCategory>())
        raw.append(Enums::rawValue(category));
    EXPECT_EQ(raw, (QStringList{u"image"_s,    u"video"_s,       u"audio"_s,      u"pdf"_s,
                                u"document"_s, u"spreadsheet"_s, u"archive"_s,    u"code"_s,
                                u"textBox"_s,  u"table"_s,       u"checklist"_s,  u"folder"_s,
                                u"shape"_s,    u"contact"_s,     u"link"_s,       u"noteEmbed"_s,
                                u"clicker"_s,  u"progress"_s,    u"focusTimer"_s, u"countdown"_s,
                                u"shortcut"_s, u"mindMap"_s,     u"other"_s}));
    // Raw values are matched exactly, including letter case, so MindMap finds nothing while
    // mindMap does.
    EXPECT_EQ(Enums::fromRaw<GridAttachmentCategory>(u"mindMap"), GridAttachmentCategory::mindMap);
    // A label is not a raw value.
    EXPECT_FALSE(Enums::fromRaw<GridAttachmentCategory>(u"Mind Map"));
    EXPECT_FALSE(Enums::fromRaw<GridAttachmentCategory>(u"MindMap"));
}

TEST(GridAttachmentCategoryTest, LabelsSymbolsAndColours)
{
    // Labels are worded separately from the raw values: noteEmbed reads Note Link, other reads
    // File and focusTimer reads Timer.
    EXPECT_EQ(GridAttachmentCategories::label(GridAttachmentCategory::noteEmbed), u"Note Link"_s);
    EXPECT_EQ(GridAttachmentCategories::label(GridAttachmentCategory::other), u"File"_s);
    EXPECT_EQ(GridAttachmentCategories::label(GridAttachmentCategory::focusTimer), u"Timer"_s);
    EXPECT_EQ(GridAttachmentCategories::systemImage(GridAttachmentCategory::pdf),
              u"doc.richtext"_s);
    EXPECT_EQ(GridAttachmentCategories::systemImage(GridAttachmentCategory::other), u"doc"_s);
    // Fill and symbol colours are separate values: pdf has a pale fill with a darker symbol of a
    // similar hue.
    EXPECT_EQ(GridAttachmentCategories::fillColor(GridAttachmentCategory::pdf),
              Rgb::fromBytes(0xF4, 0xD7, 0xD2));
    EXPECT_EQ(GridAttachmentCategories::symbolColor(GridAttachmentCategory::pdf),
              Rgb::fromBytes(0xC2, 0x4A, 0x3A));
    EXPECT_EQ(GridAttachmentCategories::symbolColor(GridAttachmentCategory::other),
              Rgb::fromBytes(0x80, 0x80, 0x88));

    // A table object looks like a spreadsheet file but is named for what it is.
    EXPECT_EQ(GridAttachmentCategories::systemImage(GridAttachmentCategory::table),
              GridAttachmentCategories::systemImage(GridAttachmentCategory::spreadsheet));
    EXPECT_EQ(GridAttachmentCategories::fillColor(GridAttachmentCategory::table),
              GridAttachmentCategories::fillColor(GridAttachmentCategory::spreadsheet));
    EXPECT_EQ(GridAttachmentCategories::symbolColor(GridAttachmentCategory::table),
              GridAttachmentCategories::symbolColor(GridAttachmentCategory::spreadsheet));
    EXPECT_EQ(GridAttachmentCategories::label(GridAttachmentCategory::table), u"Table"_s);
    EXPECT_EQ(GridAttachmentCategories::label(GridAttachmentCategory::spreadsheet),
              u"Spreadsheet"_s);

    // Related categories may share one part of their look and differ in another: image and video
    // have the same fill, while the two timers have the same symbol but different fills.
    EXPECT_EQ(GridAttachmentCategories::fillColor(GridAttachmentCategory::image),
              GridAttachmentCategories::fillColor(GridAttachmentCategory::video));
    EXPECT_EQ(GridAttachmentCategories::systemImage(GridAttachmentCategory::focusTimer),
              GridAttachmentCategories::systemImage(GridAttachmentCategory::countdown));
    EXPECT_NE(GridAttachmentCategories::fillColor(GridAttachmentCategory::focusTimer),
              GridAttachmentCategories::fillColor(GridAttachmentCategory::countdown));
}

TEST(GridAttachmentCategoryTest, EveryCategoryHasItsOwnLookAndOnlyPicturesAreVisualMedia)
{
    for (GridAttachmentCategory category : Enums::allCases<GridAttachmentCategory>()) {
        // Names the category in a failure message, since the loop runs the same checks for each
        // one.
        SCOPED_TRACE(Enums::rawValue(category).toStdString());
        // Label and symbol only have to be present. They need not be unique, as table and
        // spreadsheet share a symbol.
        EXPECT_FALSE(GridAttachmentCategories::label(category).isEmpty());
        EXPECT_FALSE(GridAttachmentCategories::systemImage(category).isEmpty());
        // No table hex falls back to the grey of a bad value.
        EXPECT_NE(GridAttachmentCategories::fillColor(category), (Rgb{0.5, 0.5, 0.5, 1}));
        // The symbol colour has to be fully opaque.
        EXPECT_EQ(GridAttachmentCategories::symbolColor(category).alpha, 1);
        // Comparing with the full condition checks both directions: image and video must give
        // true, and the rest, such as audio and pdf, must give false.
        EXPECT_EQ(GridAttachmentCategories::isVisualMedia(category),
                  category == GridAttachmentCategory::image ||
                      category == GridAttachmentCategory::video);
    }
}
