/*
 * Applies a series of Dock icon preferences to one running desktop and compares the application's
 * window icon with the expected artwork. Each case stores its preferences, asks the shell to apply
 * them, then samples single pixels of the drawn icon: two in the margin for transparency and the
 * centre for colour.
 */
#include "WindowsFixture.h"
#include "model/appearance/DockIcon.h"
#include "windows/manager/ShellPresence.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>

class DockIconTest : public WindowsFixture
{};

TEST_F(DockIconTest, TheIconShowsTheChosenColourInsetOrTheInstalledIconForLightYellow)
{
    struct Case
    {
        const char *color;
        bool dark;
        bool hidden;
        std::optional<std::pair<const char *, bool>> artwork; // none: the installed icon
    };
    // Orange behaves as yellow does: in light mode it leaves the installed icon, in dark mode it
    // expects yellow's dark artwork. The cases share one desktop, so "blue" also shows that the
    // icon changes from the artwork before it.
    const Case cases[] = {
        {"yellow", false, false, std::nullopt},
        {"orange", false, false, std::nullopt},
        {"orange", true, false, std::pair{"yellow", true}},
        {"blue", false, false, std::pair{"blue", false}},
        // Offscreen nothing keeps windows out of the taskbar: the icon is shown again.
        {"red", true, true, std::pair{"red", true}},
        {"red", false, true, std::pair{"red", false}},
    };
    startDesktop();
    for (const Case &testCase : cases) {
        AppPreferences preferences = store->preferences();
        preferences.dockIconColor = QString::fromLatin1(testCase.color);
        preferences.isDarkMode = testCase.dark;
        preferences.hideDockIcon = testCase.hidden;
        store->setPreferences(preferences);
        desktop->room<ShellPresence>().applyDockIconVisibility();
        EXPECT_FALSE(store->preferences().hideDockIcon);

        const QIcon icon = QGuiApplication::windowIcon();
        const QString label = QStringLiteral("%1 dark %2 hidden %3")
                                  .arg(testCase.color)
                                  .arg(int(testCase.dark))
                                  .arg(int(testCase.hidden));
        // A null window icon stands for the installed one, so there are no pixels to compare.
        if (!testCase.artwork) {
            EXPECT_TRUE(icon.isNull()) << label.toStdString();
            continue;
        }
        ASSERT_FALSE(icon.isNull()) << label.toStdString();
        const QImage drawn = icon.pixmap(512).toImage();
        // The pixel positions below hold only for a 512 pixel square.
        ASSERT_EQ(drawn.size(), QSize(512, 512));
        const QImage artwork =
            DockIcon::image(QString::fromLatin1(testCase.artwork->first), testCase.artwork->second)
                .value();
        // A clear tenth on every side; the artwork's own middle in the middle.
        EXPECT_EQ(qAlpha(drawn.pixel(50, 256)), 0) << label.toStdString();
        // A tenth of 512 is 51.2, so column 50 lies in the left margin, and row 461 is the first
        // one wholly below 460.8, in the bottom margin.
        EXPECT_EQ(qAlpha(drawn.pixel(256, 461)), 0) << label.toStdString();
        const QColor middle = drawn.pixelColor(256, 256);
        const QColor expected = artwork.pixelColor(artwork.width() / 2, artwork.height() / 2);
        // Scaling the artwork may shift a channel slightly, so a difference of up to 3 passes.
        EXPECT_NEAR(middle.red(), expected.red(), 3) << label.toStdString();
        EXPECT_NEAR(middle.green(), expected.green(), 3) << label.toStdString();
        EXPECT_NEAR(middle.blue(), expected.blue(), 3) << label.toStdString();
    }
}
