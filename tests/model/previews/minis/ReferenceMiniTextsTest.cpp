/*
 * Checks the short texts shown for folders, documents and embedded notes. Each one takes its
 * wording from the preview's fields and falls back to a fixed word or to nothing when a field is
 * absent. Cutting is by visible character, which matters for emoji and combining accents.
 */
#include "model/previews/StructuredCardPreview.h"
#include "model/previews/minis/ReferenceMiniTexts.h"

#include <QtCore/QLocale>
#include <gtest/gtest.h>

namespace {

// Both parts are optional, so a test can leave out the one it doesn't concern.
StructuredCardPreview withFile(std::optional<QString> name, std::optional<QString> extension = {})
{
    StructuredCardPreview preview;
    preview.fileName = std::move(name);
    preview.fileExt = std::move(extension);
    return preview;
}

} // namespace

TEST(ReferenceMiniTextsTest, FolderTitleIsCutAfterTwentySixCharacters)
{
    // Each thumb takes two UTF-16 units, so 26 of them are 52 units long and must still come back
    // uncut.
    const QString thumbs = QString(QStringLiteral("👍")).repeated(26);
    const struct
    {
        std::optional<QString> name;
        QString title;
    } cases[] = {
        {std::nullopt, QStringLiteral("Folder")},
        {QString(26, QLatin1Char('a')), QString(26, QLatin1Char('a'))},
        {QString(27, QLatin1Char('a')), QString(26, QLatin1Char('a')) + QChar(0x2026)},
        // Counted as characters, not as UTF-16 units.
        {thumbs, thumbs},
        {thumbs + QStringLiteral("e\u0301"), thumbs + QChar(0x2026)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReferenceMiniTexts::folderTitle(withFile(c.name)), c.title)
            << c.title.toStdString();
}

TEST(ReferenceMiniTextsTest, ExtensionLabelIsUpperCasedAndCutToFourCharacters)
{
    // The accented case has six UTF-16 units but five characters: e with its combining accent
    // counts as one, so four characters keep the accent and drop just the w. An empty extension
    // gives no label, like an absent one.
    const struct
    {
        std::optional<QString> extension;
        std::optional<QString> label;
    } cases[] = {
        {QStringLiteral("jpeg"), QStringLiteral("JPEG")},
        {QStringLiteral("heics"), QStringLiteral("HEIC")},
        {QStringLiteral("pdf"), QStringLiteral("PDF")},
        {QStringLiteral("e\u0301xyzw"), QStringLiteral("E\u0301XYZ")},
        {QString(), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ReferenceMiniTexts::documentExtensionLabel(withFile({}, c.extension)), c.label)
            << c.extension.value_or(QStringLiteral("(none)")).toStdString();
    }
}

TEST(ReferenceMiniTextsTest, ExtensionLabelIsTheSameInEveryLanguage)
{
    // Remembers the default locale, which is shared by the whole process.
    const QLocale before;
    // Turkish upper-cases "i" to a dotted capital.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const std::optional<QString> label =
        ReferenceMiniTexts::documentExtensionLabel(withFile({}, QStringLiteral("zip")));
    // Put back before the check, so that a failure can't leave Turkish set for the tests that
    // follow. The label was already computed under Turkish: with that language's rules "zip" would
    // become "ZİP".
    QLocale::setDefault(before);
    EXPECT_EQ(label, QStringLiteral("ZIP"));
}

TEST(ReferenceMiniTextsTest, DocumentNameDropsOnlyItsExtension)
{
    // Just the part after the last dot goes, so backup.tar.gz keeps ".tar". A dot at the very
    // start doesn't begin an extension, otherwise .bashrc would be left with no name.
    const struct
    {
        std::optional<QString> name;
        QString shown;
    } cases[] = {
        {QStringLiteral("Report.pdf"), QStringLiteral("Report")},
        {QStringLiteral("backup.tar.gz"), QStringLiteral("backup.tar")},
        // Linux names may hold ":"; they are shown as written.
        {QStringLiteral("12:30 notes.txt"), QStringLiteral("12:30 notes")},
        {QStringLiteral(".bashrc"), QStringLiteral(".bashrc")},
        {QStringLiteral("README"), QStringLiteral("README")},
        {QString(), QStringLiteral("File")},
        {std::nullopt, QStringLiteral("File")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReferenceMiniTexts::documentName(withFile(c.name)), c.shown)
            << c.shown.toStdString();
}

TEST(ReferenceMiniTextsTest, NoteEmbedTitleFallsBackAndNamesAMissingNote)
{
    StructuredCardPreview preview;
    EXPECT_EQ(ReferenceMiniTexts::noteEmbedTitle(preview), QStringLiteral("Untitled"));
    preview.embedTitle = QStringLiteral("Groceries");
    EXPECT_EQ(ReferenceMiniTexts::noteEmbedTitle(preview), QStringLiteral("Groceries"));
    // The title "Groceries" is still set, so a missing note must win over a title that is present.
    preview.embedIsMissing = true;
    EXPECT_EQ(ReferenceMiniTexts::noteEmbedTitle(preview), QStringLiteral("Missing note"));
}
