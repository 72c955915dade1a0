/*
 * Checks how a titlebar description becomes styled text runs and a glyph, and how the label paints
 * them. The rendering tests call the renderer directly and inspect runs, fonts, colours and glyph
 * values. The label tests use a fixture with a mid-grey host, read pixels back from a grab of it,
 * and count the rendered signal to learn when the label has drawn afresh.
 */
#include "TestSupport.h"
#include "library/window/LibraryTitlebarLabel.h"
#include "model/appearance/AppDarkMode.h"
#include "model/library/LibraryWindowIdentity.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace {

using TitlebarGlyphKind = LibraryTitlebarGlyph::Kind;

// Arguments are the symbol name, its hex colour and the emoji; one left out stays unset. Section
// and count are fixed, so the plain title reads "All Notes (12)".
LibraryTitlebarInfo titlebarTestInfo(std::optional<QString> glyph = std::nullopt,
                                     std::optional<QString> hex = std::nullopt,
                                     std::optional<QString> emoji = std::nullopt)
{
    LibraryTitlebarInfo info;
    info.glyphName = std::move(glyph);
    info.glyphColorHex = std::move(hex);
    info.emoji = std::move(emoji);
    info.section = u"All Notes"_qs;
    info.count = u"(12)"_qs;
    return info;
}

LibraryTitlebarRendering titlebarTestRender(const LibraryTitlebarInfo &info,
                                            LibraryTitlebarLayout layout = {})
{
    return LibraryTitlebarRenderer::render(info, layout, 1);
}

class LibraryTitlebarLabelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.setObjectName(QString::fromLatin1(LibraryWindowIdentity::objectName));
        host.resize(500, 60);
        QPalette grey = host.palette();
        // Halfway between black and white, so that both dark and light ink stand out from it.
        grey.setColor(QPalette::Window, QColor(128, 128, 128));
        host.setPalette(grey);
        host.setAutoFillBackground(true);
        label = new LibraryTitlebarLabel(&host);
        label->setGeometry(10, 9, 400, 42);
        host.show();
        ASSERT_TRUE(processEventsUntil([&] { return host.isVisible(); }));
    }

    // Dark mode is set through a free function and not on the label, so it would outlast the
    // fixture. TearDown also runs after a failed assertion, which keeps later tests in light mode.
    void TearDown() override { setAppIsInDarkMode(false); }

    // The painted label over the host's mid grey.
    QImage paintedLabel()
    {
        // Grabs the host and not the label, so that the grey behind the text is in the image.
        // Column 0 is the label's left edge.
        return host.grab(label->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    QWidget host;
    LibraryTitlebarLabel *label = nullptr;
};

// The leftmost column from `from` on with a pixel far from the background grey.
int titlebarTestFirstInkColumn(const QImage &image, int from)
{
    // Columns form the outer loop, so the first hit is the leftmost one whatever its row. Against
    // 128 a pixel counts when its grey level is below 88 or above 168, which passes over the faint
    // edges of smoothed text.
    for (int x = from; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (std::abs(qGray(image.pixel(x, y)) - 128) > 40)
                return x;
        }
    }
    // No column from the starting one on holds any ink.
    return -1;
}

TEST_F(LibraryTitlebarLabelTest, DrawsATitleOnlyWhenItChanges)
{
    QSignalSpy rendered(label, &LibraryTitlebarLabel::rendered);
    const LibraryTitlebarInfo info = titlebarTestInfo(u"folder"_qs);
    label->showTitlebarInfo(info);
    label->showTitlebarInfo(info);
    EXPECT_EQ(rendered.count(), 1);
    EXPECT_EQ(label->shownInfo(), info);
    // The accessible name is the section alone, without the count that the drawn text carries.
    EXPECT_EQ(label->accessibleName(), u"All Notes"_qs);

    // The layout pass repeats the standard sizes: nothing to draw again.
    label->applyLayout(LibraryTitlebarLayout::standard());
    EXPECT_EQ(rendered.count(), 1);

    LibraryTitlebarInfo renamed = info;
    renamed.section = u"Favorites"_qs;
    label->showTitlebarInfo(renamed);
    EXPECT_EQ(rendered.count(), 2);
    EXPECT_EQ(label->accessibleName(), u"Favorites"_qs);
    EXPECT_EQ(label->rendering().text(), u"Favorites (12)"_qs);
}

TEST(LibraryTitlebarRenderingTest, SetsTheTitleCountAndSelectionInTheirOwnType)
{
    LibraryTitlebarInfo info = titlebarTestInfo();
    info.selection = u"2 selected"_qs;
    const LibraryTitlebarRendering rendering = titlebarTestRender(info);
    // The runs are the title, a gap, the count, a second gap in the title's font, and the
    // selection.
    ASSERT_EQ(rendering.runs.size(), 5);
    EXPECT_EQ(rendering.text(), u"All Notes (12)  2 selected"_qs);

    const LibraryTitlebarRun &title = rendering.runs[0];
    EXPECT_EQ(title.font.weight(), QFont::Bold);
    EXPECT_EQ(Fonts::points(title.font), 22);
    EXPECT_EQ(title.color.light.alpha, 0.85);

    const LibraryTitlebarRun &gap = rendering.runs[1];
    const double space = QFontMetricsF(gap.font).horizontalAdvance(u' ');
    EXPECT_EQ(gap.font.weight(), QFont::Medium);
    EXPECT_EQ(Fonts::points(gap.font), 16);
    // The gap is a space widened by kerning to 8 in all. A space 5 wide would get 3 more, while
    // one wider than 8 gets 0.
    EXPECT_DOUBLE_EQ(gap.kerning, std::max(8 - space, 0.0));

    const LibraryTitlebarRun &count = rendering.runs[2];
    EXPECT_EQ(Fonts::points(count.font), 16);
    EXPECT_EQ(count.color.light.alpha, 0.48);
    EXPECT_EQ(count.color.dark.alpha, 0.48);

    EXPECT_EQ(rendering.runs[3].font, title.font);
    const LibraryTitlebarRun &selection = rendering.runs[4];
    EXPECT_EQ(selection.font.weight(), QFont::Medium);
    EXPECT_EQ(Fonts::points(selection.font), 14);
    EXPECT_EQ(selection.baselineOffset, 6);
    EXPECT_EQ(selection.color.light.alpha, 0.5);
}

TEST(LibraryTitlebarRenderingTest, CountFollowsTheLayoutAndNeverPullsCloserThanASpace)
{
    LibraryTitlebarLayout hidden;
    hidden.showsCount = false;
    // The gap goes together with the count, so no trailing space is left after the title.
    EXPECT_EQ(titlebarTestRender(titlebarTestInfo(), hidden).text(), u"All Notes"_qs);

    LibraryTitlebarLayout tight;
    // Narrower than a space of the gap's font, so 0.5 less the space's width is negative and the
    // kerning has to stop at 0.
    tight.countGap = 0.5;
    const LibraryTitlebarRendering rendering = titlebarTestRender(titlebarTestInfo(), tight);
    ASSERT_EQ(rendering.runs.size(), 3);
    EXPECT_EQ(rendering.runs[1].kerning, 0);
}

TEST(LibraryTitlebarRenderingTest, PicksAndTintsTheGlyph)
{
    const Rgb bcc0c9 = Rgb::fromBytes(0xBC, 0xC0, 0xC9);
    // The tint expected when a colour is given but cannot be read as six hex digits.
    const Rgb grey{0.5, 0.5, 0.5, 1};
    struct Case
    {
        const char *what;
        LibraryTitlebarInfo info;
        TitlebarGlyphKind kind;
        std::optional<Rgb> tint;
        double pointSize;
    };
    // A colour that is absent and one that is malformed differ: the first leaves the tint unset,
    // the second gives grey. An unknown symbol ends with no glyph, no tint and size 0 even though
    // its colour is valid.
    for (const Case &c : {
             Case{"emoji wins, untinted", titlebarTestInfo(u"folder"_qs, u"BCC0C9"_qs, u"🌿"_qs),
                  TitlebarGlyphKind::emoji, std::nullopt, 22},
             Case{"six digits", titlebarTestInfo(u"folder"_qs, u"BCC0C9"_qs),
                  TitlebarGlyphKind::symbol, bcc0c9, 22},
             Case{"six digits after #", titlebarTestInfo(u"folder"_qs, u"#BCC0C9"_qs),
                  TitlebarGlyphKind::symbol, bcc0c9, 22},
             Case{"five digits", titlebarTestInfo(u"folder"_qs, u"BCC0C"_qs),
                  TitlebarGlyphKind::symbol, grey, 22},
             Case{"not hex", titlebarTestInfo(u"folder"_qs, u"BCC0CZ"_qs),
                  TitlebarGlyphKind::symbol, grey, 22},
             Case{"eight digits", titlebarTestInfo(u"folder"_qs, u"BCC0C9FF"_qs),
                  TitlebarGlyphKind::symbol, grey, 22},
             Case{"no colour: the label's", titlebarTestInfo(u"folder"_qs),
                  TitlebarGlyphKind::symbol, std::nullopt, 22},
             Case{"the lock, smaller", titlebarTestInfo(u"lock"_qs), TitlebarGlyphKind::symbol,
                  std::nullopt, 20.5},
             Case{"unknown symbol", titlebarTestInfo(u"no.such.symbol"_qs, u"BCC0C9"_qs),
                  TitlebarGlyphKind::none, std::nullopt, 0},
             Case{"nothing", titlebarTestInfo(), TitlebarGlyphKind::none, std::nullopt, 0},
         }) {
        SCOPED_TRACE(c.what);
        const LibraryTitlebarRendering rendering = titlebarTestRender(c.info);
        EXPECT_EQ(rendering.glyph.kind, c.kind);
        EXPECT_EQ(rendering.glyph.tint, c.tint);
        EXPECT_EQ(rendering.glyph.pointSize, c.pointSize);
        // The glyph is held apart from the runs, so the title stays the first run whichever glyph
        // was picked.
        EXPECT_EQ(rendering.runs.front().text, u"All Notes"_qs);
    }
}

TEST(LibraryTitlebarRenderingTest, EmojiImageIsTheSmallestWholeSquareAroundIt)
{
    const QImage image = LibraryTitlebarRenderer::emojiGlyphImage(u"🌿"_qs, 22, 2);
    const QFontMetricsF metrics(Fonts::system(22));
    // The larger of the emoji's width and the line height, rounded up to a whole number: 27.3 by
    // 25.8 would give a side of 28.
    const double side = std::ceil(std::max(metrics.horizontalAdvance(u"🌿"_qs), metrics.height()));
    EXPECT_EQ(image.deviceIndependentSize(), QSizeF(side, side));
    EXPECT_EQ(image.width(), image.height());
    // Text with no width must still yield an image at least one pixel wide.
    EXPECT_GE(LibraryTitlebarRenderer::emojiGlyphImage(QString(), 22, 1).width(), 1);
}

TEST_F(LibraryTitlebarLabelTest, UnknownSymbolLeavesTheTitleWhereItWas)
{
    // Black is far enough from the grey for the ink search to find the glyph. The second title
    // keeps the colour, so the two differ in the symbol alone.
    label->showTitlebarInfo(titlebarTestInfo(u"folder"_qs, u"#000000"_qs));
    const QImage withGlyph = paintedLabel();
    label->showTitlebarInfo(titlebarTestInfo(u"no.such.symbol"_qs, u"#000000"_qs));
    const QImage without = paintedLabel();

    // Columns 0 to 23 are the glyph's place. It must hold ink with a known symbol and stay bare
    // with an unknown one, which shows that the space is kept.
    const int glyphSlot = 24;
    EXPECT_LT(titlebarTestFirstInkColumn(withGlyph, 0), glyphSlot);
    const int titleStart = titlebarTestFirstInkColumn(without, 0);
    EXPECT_GE(titleStart, glyphSlot);
    // Starting at column 24 skips the glyph, so the first ink found is the title, and it must
    // begin in the same column in both images.
    EXPECT_EQ(titleStart, titlebarTestFirstInkColumn(withGlyph, glyphSlot));
}

TEST_F(LibraryTitlebarLabelTest, FollowsTheAppearance)
{
    label->showTitlebarInfo(titlebarTestInfo());
    // Grabs the label anew on each call and returns its darkest and lightest grey levels, so it
    // can be compared before and after the change.
    const auto extremes = [&] {
        const QImage image = paintedLabel();
        int darkest = 255;
        int lightest = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                darkest = std::min(darkest, qGray(image.pixel(x, y)));
                lightest = std::max(lightest, qGray(image.pixel(x, y)));
            }
        }
        return std::pair(darkest, lightest);
    };
    EXPECT_LT(extremes().first, 60);

    // Created after the first drawing, so it counts only what the change of appearance brings
    // about.
    QSignalSpy rendered(label, &LibraryTitlebarLabel::rendered);
    // Set before the palette, so that a redraw prompted by the palette change already finds dark
    // mode on.
    setAppIsInDarkMode(true);
    // What a change of the desktop's theme delivers.
    QPalette changed = label->palette();
    changed.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(changed);
    // At least one and not exactly one: how many redraws the change takes is left open.
    EXPECT_GE(rendered.count(), 1);
    const auto [darkest, lightest] = extremes();
    EXPECT_GT(lightest, 200);
    // The background is 128, so a darkest level above 100 means none of the dark ink from before
    // is left.
    EXPECT_GT(darkest, 100);
}

} // namespace
