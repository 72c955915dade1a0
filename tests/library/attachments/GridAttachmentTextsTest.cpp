/*
 * Checks the words shown and spoken for attachments: row titles, chip tooltips, accessibility
 * labels, click hints and the chip that counts the rest. Thumbs are built in memory and passed
 * straight to the text functions, so no widget or file is involved. A table runs each thumb
 * through three functions at once, which shows where their wording agrees and where it differs.
 */
#include "library/attachments/GridAttachmentTexts.h"
#include "model/attachments/GridAttachmentCategory.h"
#include "model/previews/FloaterThumb.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The language comes before the extension here, so a file case has to skip the language with {} to
// reach the extension. No ids are set, because the expected texts do not depend on them.
FloaterThumb attachmentTextsThumb(FloaterThumb::Kind kind, std::optional<QString> filename = {},
                                  std::optional<QString> codeLanguage = {},
                                  std::optional<QString> fileExtension = {})
{
    FloaterThumb thumb;
    thumb.kind = kind;
    thumb.filename = std::move(filename);
    thumb.codeLanguage = std::move(codeLanguage);
    thumb.fileExtension = std::move(fileExtension);
    return thumb;
}

} // namespace

TEST(GridAttachmentTextsTest, TitlesTooltipsAndSpokenLabels)
{
    using Kind = FloaterThumb::Kind;
    const struct
    {
        const char *what;
        // An empty text counts as a missing one: a file named "" with extension pdf falls back to
        // "PDF", and an empty language gives plain "Code". An extension without a known kind, such
        // as exe, ends at "File".
        FloaterThumb thumb;
        // Every colon of a stored name becomes a slash, so "a:b:c.pdf" reads "a/b/c.pdf" in all
        // three texts.
        QString rowTitle;
        // Differs from the row title only for unnamed code with a language: "Code Block · ruby"
        // against "Code (ruby)".
        QString tooltip;
        // The usual prefix is "Attachment: ". Code described by its language and named contacts
        // have their own, and a contact without a name is just "Contact".
        QString label;
    } cases[] = {
        {"code with a language", attachmentTextsThumb(Kind::code, {}, u"ruby"_s), u"Code (ruby)"_s,
         u"Code Block · ruby"_s, u"Code attachment: ruby"_s},
        {"code with an empty language", attachmentTextsThumb(Kind::code, {}, u""_s), u"Code"_s,
         u"Code"_s, u"Attachment: Code"_s},
        {"code without a language", attachmentTextsThumb(Kind::code), u"Code"_s, u"Code"_s,
         u"Attachment: Code"_s},
        // The name wins over the language.
        {"named code", attachmentTextsThumb(Kind::code, u"main.rb"_s, u"ruby"_s), u"main.rb"_s,
         u"main.rb"_s, u"Attachment: main.rb"_s},
        {"a file name as stored", attachmentTextsThumb(Kind::file, u"a:b:c.pdf"_s, {}, u"pdf"_s),
         u"a/b/c.pdf"_s, u"a/b/c.pdf"_s, u"Attachment: a/b/c.pdf"_s},
        {"an empty file name", attachmentTextsThumb(Kind::file, u""_s, {}, u"pdf"_s), u"PDF"_s,
         u"PDF"_s, u"Attachment: PDF"_s},
        {"a file of no known kind", attachmentTextsThumb(Kind::file, {}, {}, u"exe"_s), u"File"_s,
         u"File"_s, u"Attachment: File"_s},
        {"a contact without a name", attachmentTextsThumb(Kind::contact), u"Contact"_s,
         u"Contact"_s, u"Contact"_s},
        {"a named contact", attachmentTextsThumb(Kind::contact, u"Ann: Lee"_s), u"Ann/ Lee"_s,
         u"Ann/ Lee"_s, u"Contact: Ann/ Lee"_s},
        {"a note link", attachmentTextsThumb(Kind::noteEmbed), u"Note Link"_s, u"Note Link"_s,
         u"Attachment: Note Link"_s},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.what);
        EXPECT_EQ(GridAttachmentTexts::rowTitle(entry.thumb), entry.rowTitle);
        EXPECT_EQ(GridAttachmentTexts::chipTooltip(entry.thumb), entry.tooltip);
        EXPECT_EQ(GridAttachmentTexts::chipAccessibilityLabel(entry.thumb), entry.label);
    }
}

TEST(GridAttachmentTextsTest, HintsSayWhatAClickDoes)
{
    using Category = GridAttachmentCategory;
    EXPECT_EQ(GridAttachmentTexts::chipAccessibilityHint(Category::audio),
              u"Plays or pauses this audio attachment"_s);
    EXPECT_EQ(GridAttachmentTexts::chipAccessibilityHint(Category::folder), u"Opens this folder"_s);
    EXPECT_EQ(GridAttachmentTexts::chipAccessibilityHint(Category::contact),
              u"Shows this contact's information"_s);
    // Categories without an action of their own share the preview hint, as pdf and other do here.
    EXPECT_EQ(GridAttachmentTexts::chipAccessibilityHint(Category::pdf),
              u"Opens this attachment preview"_s);
    EXPECT_EQ(GridAttachmentTexts::chipAccessibilityHint(Category::other),
              u"Opens this attachment preview"_s);
}

TEST(GridAttachmentTextsTest, OverflowChipCountsTheRest)
{
    // The argument is the number of hidden attachments, not the total, and appears unchanged in
    // both texts.
    EXPECT_EQ(GridAttachmentTexts::overflowText(8), u"+8"_s);
    EXPECT_EQ(GridAttachmentTexts::overflowAccessibilityLabel(8), u"8 more attachments"_s);
    EXPECT_EQ(GridAttachmentTexts::overflowAccessibilityHint(),
              u"Shows all attachments for this note"_s);
}
