/*
 * Checks how a code or text block's face is computed and painted, from the fade and the coloured
 * runs to the finished image. The helpers build CodeBlockFaceInputs by hand, and the tests pass
 * these to showsFade, layout, styledLine and richPreview. Colours are first resolved from the
 * inputs by colors() and then handed to the run builders, so a test that changes the theme has to
 * resolve them again. The last test goes through the renderer and looks at pixels instead of runs.
 */
#include "model/codeblocks/CodeBlockLanguages.h"
#include "model/codeblocks/CodeThemePalette.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/rtf/RtfWriter.h"
#include "objects/code/CodeBlockFace.h"
#include "objects/code/CodeBlockFaceRenderer.h"

#include <gtest/gtest.h>

using namespace CodeBlockFace;

namespace {

// Keeps previewLines and totalLineCount consistent by splitting the same code twice, once limited
// to the budget and once in full. With "a\nb\nc\nd" and a budget of 3 the total is 4, one more
// than the budget.
CodeBlockFaceInputs codeInputs(const QString &code, int budget,
                               CodeThemePreset theme = CodeThemePreset::dracula)
{
    CodeBlockFaceInputs inputs;
    inputs.snippet.code = code;
    inputs.snippet.language = QStringLiteral("Python");
    inputs.snippet.codeTheme = theme;
    inputs.theme.headerHex = QStringLiteral("1E1E1E");
    inputs.theme.textHex = QStringLiteral("EEEEEE");
    inputs.maxPreviewLines = budget;
    inputs.previewLines = splitCodeLines(code, budget);
    inputs.totalLineCount = int(splitCodeLines(code).size());
    inputs.resolvedLanguage = inputs.snippet.language;
    return inputs;
}

// A text block is measured by its characters, so the preview lines are emptied and the total is
// set to the single unbroken line that the run of a's forms.
CodeBlockFaceInputs textInputs(qsizetype characters, int budget)
{
    CodeBlockFaceInputs inputs = codeInputs(QString(characters, u'a'), budget);
    inputs.snippet.language = QStringLiteral("Text");
    inputs.previewLines.clear();
    inputs.totalLineCount = 1;
    return inputs;
}

} // namespace

// The flag and the layout must agree: layout() carries a fade rectangle exactly when showsFade()
// is true, so each case checks both. For text at budget 6 the limit lies between 720 and 721
// characters.
TEST(CodeBlockFaceTest, FadeShowsOnlyWhenContentIsCut)
{
    const struct
    {
        CodeBlockFaceInputs inputs;
        bool fade;
        const char *why;
    } cases[] = {
        {codeInputs(QString(), 1), false, "an empty block is one line"},
        {codeInputs(QStringLiteral("a\n"), 1), true, "a final break adds an empty line"},
        {codeInputs(QStringLiteral("a\nb\nc"), 3), false, "exactly the budget"},
        {codeInputs(QStringLiteral("a\nb\nc\nd"), 3), true, "one line more"},
        {textInputs(721, 6), true, "721 characters at budget 6"},
        {textInputs(720, 6), false, "720 characters at budget 6"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(showsFade(c.inputs), c.fade) << c.why;
        EXPECT_EQ(layout(c.inputs, 320, 200, 16.9).fade.has_value(), c.fade) << c.why;
    }
}

// Each line is styled without any state from the lines before it. Keywords and function names take
// the preset's colours, and whatever is not highlighted falls back to colors.text.
TEST(CodeBlockFaceTest, LinesAreColouredOnTheirOwnInTheTheme)
{
    const CodeBlockFaceInputs inputs = codeInputs(QStringLiteral("def f():"), 6);
    const Colors colors = CodeBlockFace::colors(inputs);
    const QList<StyledRun> runs = styledLine(inputs, colors, u"def f():");
    ASSERT_GE(runs.size(), 3);
    EXPECT_EQ(runs[0].text, "def");
    EXPECT_EQ(runs[0].color, CodeThemePalette::colorFromHex(u"#FF79C6"));
    // The space between def and f is a run of its own, which puts the function name at index 2.
    EXPECT_EQ(runs[2].color, CodeThemePalette::colorFromHex(u"#50FA7B")) << "f( is a function";

    const QList<StyledRun> empty = styledLine(inputs, colors, u"");
    ASSERT_EQ(empty.size(), 1);
    EXPECT_EQ(empty[0].text, " ") << "an empty line keeps its height";
    // The second line of a block comment is not a comment on its own.
    CodeBlockFaceInputs swift = codeInputs(QStringLiteral("/* a\nb */"), 6);
    swift.resolvedLanguage = QStringLiteral("Swift");
    EXPECT_EQ(styledLine(swift, colors, u"b */").first().color, colors.text);

    // A language without highlighting gives the whole line back as one run in the text colour,
    // spaces included.
    CodeBlockFaceInputs plain = inputs;
    plain.resolvedLanguage = QStringLiteral("Plain Code");
    EXPECT_EQ(styledLine(plain, colors, u"def f():"), (QList<StyledRun>{{"def f():", colors.text}}));
}

// With the default preset the tint follows the note's header colour: a dark header gets white at
// 0.14, and one read as mid grey gets black at 0.14.
TEST(CodeBlockFaceTest, NoteColoursDecideTintBorderAndRainbow)
{
    CodeBlockFaceInputs inputs = codeInputs(QStringLiteral("a b"), 6, CodeThemePreset::mirvoDefault);
    Colors dark = CodeBlockFace::colors(inputs);
    EXPECT_EQ(dark.tint, (Rgb{1, 1, 1, 0.14}));
    EXPECT_EQ(dark.border, (Rgb{1, 1, 1, 0.2}));
    inputs.theme.headerHex = QStringLiteral("1E1E1E80"); // eight digits read as grey 0.5
    EXPECT_EQ(CodeBlockFace::colors(inputs).tint, (Rgb{0, 0, 0, 0.14}));

    // With rainbow colours each character becomes a run. The a takes colour 0 and moves the index
    // to 1, the space takes colour 1 without moving it, and so the b takes colour 1 as well.
    inputs.theme.rainbowTextHexes = QStringList{QStringLiteral("FF0000"), QStringLiteral("00FF00")};
    const Colors colors = CodeBlockFace::colors(inputs);
    const QList<StyledRun> runs = styledLine(inputs, colors, u"a b");
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(runs[0].color, colors.rainbow[0]);
    EXPECT_EQ(runs[1].color, colors.rainbow[1]) << "a space takes a colour but does not count";
    EXPECT_EQ(runs[2].color, colors.rainbow[1]);
}

// A run whose stored colour equals the base colour counts as uncoloured and follows the theme,
// while a run with a different colour keeps it. Bold and alignment survive the trip through RTF.
TEST(CodeBlockFaceTest, RichPreviewGivesBaseColouredRunsTheThemeText)
{
    AttributedText text;
    TextAttributes base;
    base.set(TextAttribute::ForegroundColor, Rgb{1, 1, 1, 1});
    base.set(TextAttribute::Alignment, TextAlignment::Right);
    TextAttributes red;
    red.set(TextAttribute::ForegroundColor, Rgb{1, 0, 0, 1});
    red.set(TextAttribute::FontWeight, qint64(700));
    text.append(u"plain ", base);
    text.append(u"red", red);
    // Nine is the length of "plain red", so the inputs describe the same amount of text as the RTF
    // data.
    CodeBlockFaceInputs inputs = textInputs(9, 6);
    inputs.snippet.richTextData = RtfWriter::write(text);
    inputs.snippet.richTextBaseColorHex = QStringLiteral("FFFFFF");
    const Colors colors = CodeBlockFace::colors(inputs);

    const auto preview = richPreview(inputs, colors);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->alignment, Alignment::trailing);
    ASSERT_EQ(preview->runs.size(), 2);
    EXPECT_EQ(preview->runs[0].color, colors.text);
    EXPECT_EQ(preview->runs[1].color, (Rgb{1, 0, 0, 1}));
    EXPECT_TRUE(preview->runs[1].bold);

    inputs.snippet.richTextBaseColorHex.reset();
    EXPECT_EQ(richPreview(inputs, colors)->runs[1].color, colors.text)
        << "without a base colour every run takes the theme's text";
    // Data that does not parse as RTF gives an empty result, not an empty preview, so a caller
    // must test it before use.
    inputs.snippet.richTextData = QByteArray("not rtf");
    EXPECT_FALSE(richPreview(inputs, colors));
}

// A theme's keyword colour must reach the pixels: the face is really coloured.
TEST(CodeBlockFaceTest, RenderedFaceHoldsTheKeywordColour)
{
    const CodeBlockFaceInputs inputs = codeInputs(QStringLiteral("def f():\n    return 1"), 3);
    const QImage face = CodeBlockFaceRenderer::standard().render(inputs, QSizeF(320, 200), 2);
    ASSERT_FALSE(face.isNull());
    const QColor keyword(0xFF, 0x79, 0xC6);
    bool found = false;
    // Both loops test found, so the scan stops at the first match. The margin of 12 per channel
    // allows for glyph edges that blend with the background.
    for (int y = 0; y < face.height() && !found; ++y)
        for (int x = 0; x < face.width() && !found; ++x) {
            const QColor c = face.pixelColor(x, y);
            found = std::abs(c.red() - keyword.red()) <= 12 &&
                    std::abs(c.green() - keyword.green()) <= 12 &&
                    std::abs(c.blue() - keyword.blue()) <= 12;
        }
    EXPECT_TRUE(found);
    // This pixel has to lie clear of the glyphs, because it is compared exactly with the theme's
    // background.
    EXPECT_EQ(face.pixelColor(300, 200), CodeThemePalette::colorFromHex(u"#282A36").toQColor());
}
