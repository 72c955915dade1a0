#include "WindowsFixture.h"
#include "model/appearance/ColorMath.h"
#include "model/appearance/StickyColor.h"
#include "windows/window/NoteEditorResolvedAppearance.h"
#include "windows/window/NoteRootView.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QImage>

namespace {

// Channel distance allowed for gradient rounding and the faint sheen and shading layers.
constexpr int tolerance = 4;

// The paper's vertical gradient at fraction t, at the paper's opacity.
Rgb mix(const Rgb &from, const Rgb &to, double t, double alpha)
{
    return {from.red + (to.red - from.red) * t, from.green + (to.green - from.green) * t,
            from.blue + (to.blue - from.blue) * t, alpha};
}

QString describe(const QColor &color)
{
    return QStringLiteral("(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

// The paper at its opacity, over at most its own faint shadow.
::testing::AssertionResult near(const QColor &actual, const Rgb &expected)
{
    const QColor want = expected.toQColor();
    const int distance =
        std::max({std::abs(actual.red() - want.red()), std::abs(actual.green() - want.green()),
                  std::abs(actual.blue() - want.blue())});
    const double shadowed = expected.alpha + 0.16 * expected.alpha * (1 - expected.alpha);
    const bool alphaFits =
        actual.alpha() >= want.alpha() - 2 && actual.alpha() <= std::lround(shadowed * 255) + 2;
    if (distance <= tolerance && alphaFits)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << describe(actual).toStdString()
                                         << ", expected " << describe(want).toStdString();
}

} // namespace

class NotePaperRenderingTest : public WindowsFixture
{};

// Every colour in the light and the dark theme: the header band and the body show the paper's
// resolved top-to-bottom colours at the note's opacity; glass lets the desktop through.
TEST_F(NotePaperRenderingTest, EveryColourAndThemePaintsItsResolvedPaper)
{
    const QList<StickyColor> colors = StickyPalette::everyColor();
    ASSERT_EQ(colors.size(), 54);
    QList<NoteRecord> notes;
    for (StickyColor color : colors) {
        NoteRecord record = note(QString(), {100, 200, 300, 400});
        record.color = color;
        notes.append(record);
    }
    seedNotes(notes);
    TestDesktop &windows = startDesktop();
    // The launch opens the windows past its first few on later turns.
    scheduler.runDue();

    for (const bool dark : {false, true}) {
        AppPreferences preferences = store->preferences();
        preferences.isDarkMode = dark;
        store->setPreferences(preferences);
        for (const NoteRecord &record : std::as_const(notes)) {
            const std::string name =
                StickyPalette::displayName(record.color).toStdString() + (dark ? " dark" : "");
            auto *root = windows.window(record.id)->findChild<NoteRootView *>();
            ASSERT_NE(root, nullptr) << name;
            QImage image(root->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            root->render(&image);

            const NoteEditorResolvedAppearance resolved =
                NoteEditorResolvedAppearance::resolve(record, dark);
            const Rgb top = ColorMath::colorFromHex(resolved.topHex);
            const Rgb bottom = ColorMath::colorFromHex(resolved.bottomHex);
            const double alpha = root->state()->surface.paperOpacity();
            const int x = image.width() / 2;
            const int headerY = 30;
            const int bodyY = image.height() - 40;
            const QColor header = image.pixelColor(x, headerY);
            const QColor body = image.pixelColor(x, bodyY);
            if (record.color == StickyColor::Glassworks) {
                EXPECT_LT(header.alpha(), 160) << name << " glass shows the desktop";
                EXPECT_GT(header.alpha(), 0) << name;
                continue;
            }
            EXPECT_TRUE(near(header, mix(top, bottom, double(headerY) / image.height(), alpha)))
                << name;
            EXPECT_TRUE(near(body, mix(top, bottom, double(bodyY) / image.height(), alpha)))
                << name;
        }
    }
}
