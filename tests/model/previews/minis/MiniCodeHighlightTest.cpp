/*
 * Checks the coloured code text of a small preview and the store that keeps finished results.
 * highlightedCode turns colour inputs into an AttributedText: a monospaced base for the whole
 * text, with theme colours laid over the tokens of a known language. The store is shared by the
 * whole process, so entries from one test are still there in the next, and the tests compare
 * counts with an earlier count or with the limit.
 */
#include "model/codeblocks/CodeThemePalette.h"
#include "model/codeblocks/CodeThemePreset.h"
#include "model/previews/minis/MiniCodeHighlight.h"
#include "model/previews/minis/MiniColors.h"
#include "model/richtext/AttributedText.h"
#include "platform/desktop/fonts/Fonts.h"

#include <gtest/gtest.h>

// Helpers as members: test files are compiled together, so free helpers could clash.
class MiniCodeHighlightTest : public ::testing::Test
{
protected:
    // A fresh object id for each call keeps the entries of different tests apart in the shared
    // store. A test that wants the same object again must copy the inputs instead of calling this
    // twice.
    static MiniColorInputs code(const QString &text, const std::optional<QString> &language)
    {
        MiniColorInputs inputs;
        inputs.preview.kind = StructuredCardPreview::Kind::code;
        inputs.preview.objectID = QUuid::createUuid();
        inputs.preview.codeText = text;
        inputs.preview.codeLanguage = language;
        inputs.textColor = Rgb{0.1, 0.2, 0.3, 1};
        inputs.noteBottomHex = QStringLiteral("F2E688");
        return inputs;
    }

    // Gives no value when the character has no foreground colour of its own.
    static std::optional<Rgb> colorAt(const AttributedText &text, qsizetype index)
    {
        return text.attributesAt(index).get<Rgb>(TextAttribute::ForegroundColor);
    }
};

TEST_F(MiniCodeHighlightTest, PlainTextKeepsTheMonospacedBaseOnly)
{
    const QString source = QStringLiteral("def f():\n    return 1  # done");
    for (const QString &language : {QStringLiteral("Text"), QStringLiteral("Plain Code")}) {
        const MiniColorInputs inputs = code(source, language);
        const AttributedText result = MiniCodeHighlight::highlightedCode(inputs);
        ASSERT_EQ(result.text(), source) << language.toStdString();
        // A single run proves that no token was coloured, even though the source holds a keyword,
        // a number and a comment.
        ASSERT_EQ(result.runs().size(), 1) << language.toStdString();
        const TextAttributes &base = result.runs().front().attributes;
        EXPECT_EQ(base.get<QString>(TextAttribute::FontFamily),
                  Fonts::monospaced(MiniCodeHighlight::fontPoints).family());
        EXPECT_EQ(base.get<double>(TextAttribute::FontSize), 10.5);
        EXPECT_EQ(base.get<qint64>(TextAttribute::FontWeight), 400);
        EXPECT_EQ(base.get<Rgb>(TextAttribute::ForegroundColor), (Rgb{1, 1, 1, 0.82}));
    }
    // No code at all is an empty text, not a failure.
    MiniColorInputs empty = code(QString(), std::nullopt);
    // Removes the text altogether, which is a different input from the empty string set above.
    empty.preview.codeText.reset();
    EXPECT_TRUE(MiniCodeHighlight::highlightedCode(empty).isEmpty());
}

TEST_F(MiniCodeHighlightTest, TokensTakeTheirThemeColours)
{
    MiniColorInputs inputs = code(QStringLiteral("def f():\n    return \"x\""), "Python");
    inputs.preview.codeTheme = CodeThemePreset::dracula;
    const CodeThemePalette palette = *CodeThemes::palette(CodeThemePreset::dracula);
    const AttributedText result = MiniCodeHighlight::highlightedCode(inputs);
    // Index 0 is the d of def, a keyword, and the last character is the closing quote, which
    // belongs to the string.
    EXPECT_EQ(colorAt(result, 0), CodeThemePalette::colorFromHex(palette.keywordHex));
    EXPECT_EQ(colorAt(result, result.length() - 1),
              CodeThemePalette::colorFromHex(palette.stringHex));
    // The space between keyword and name is plain: the base colour.
    EXPECT_EQ(colorAt(result, 3), CodeThemePalette::colorFromHex(palette.foregroundHex));
}

TEST_F(MiniCodeHighlightTest, EachTextOfAnObjectHasItsOwnEntry)
{
    MiniColorInputs first = code(QStringLiteral("let a = 1"), "Swift");
    // The copy keeps the object id, so the two inputs differ only in their text. A store keyed by
    // id alone would return the first text for both.
    MiniColorInputs second = first;
    second.preview.codeText = QStringLiteral("let b = 2");

    const AttributedText a = MiniCodeHighlight::highlightedCode(first);
    const AttributedText b = MiniCodeHighlight::highlightedCode(second);
    EXPECT_EQ(a.text(), "let a = 1");
    EXPECT_EQ(b.text(), "let b = 2");

    // A hit hands back the stored text and adds nothing.
    const qsizetype count = MiniCodeHighlight::cachedCount();
    EXPECT_EQ(MiniCodeHighlight::highlightedCode(first), a);
    EXPECT_EQ(MiniCodeHighlight::cachedCount(), count);

    // A new note header recolours the same text instead of showing the stored colours.
    MiniColorInputs headed = first;
    headed.noteHeaderHex = QStringLiteral("E0D070");
    const AttributedText recoloured = MiniCodeHighlight::highlightedCode(headed);
    // Index 3 is the space after let, which carries the base colour. With a header set, that is
    // the note's text colour at 0.9, so the header has to count when a stored entry is looked up.
    EXPECT_EQ(colorAt(recoloured, 3), headed.textColor.withAlpha(0.9));
    EXPECT_NE(recoloured, a);
}

TEST_F(MiniCodeHighlightTest, StoreKeepsAtMostSixty)
{
    // Each round has a new id and a new text, so it adds a new entry. Going to twice the limit
    // forces old entries out, and the store must end exactly full, whatever earlier tests left in
    // it.
    for (int i = 0; i < 2 * MiniCodeHighlight::cacheLimit; ++i)
        MiniCodeHighlight::highlightedCode(code(QStringLiteral("x = %1").arg(i), "Python"));
    EXPECT_EQ(MiniCodeHighlight::cachedCount(), MiniCodeHighlight::cacheLimit);
}
