/*
 * Checks the Displays page: first its text helpers by themselves, then the rows it builds from a
 * two-screen layout that is later cut to one. Results are read from visible labels and buttons,
 * found by object name or text, so renaming either breaks these tests.
 */
#include "PrefsFixture.h"
#include "settings/controls/PrefsSwitch.h"
#include "settings/tabs/DisplaysTab.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

class DisplaysTabTest : public PrefsFixture
{
protected:
    // Skips hidden labels and keeps the order in which the window's children are found, which the
    // tests rely on to match texts to screens.
    QStringList labelsNamed(const char *name) const
    {
        QStringList texts;
        for (QLabel *label : window->findChildren<QLabel *>(QLatin1String(name)))
            if (label->isVisibleTo(window.get()))
                texts << label->text();
        return texts;
    }
    int gatherButtons() const
    {
        // Each comparison adds 0 or 1, so only visible buttons with exactly this text are counted.
        int count = 0;
        for (QPushButton *button : window->findChildren<QPushButton *>())
            count += button->isVisibleTo(window.get()) &&
                     button->text() == QStringLiteral("Gather notes here");
        return count;
    }
};

TEST_F(DisplaysTabTest, CountsAndSizesReadAsTheyShould)
{
    // A zero part is left out of the text; only when both are zero does "No notes" appear.
    const std::tuple<int, int, const char *> counts[] = {
        {0, 0, "No notes"}, {0, 2, "2 bubbles"}, {3, 1, "3 notes · 1 bubbles"}, {3, 0, "3 notes"}};
    for (const auto &[notes, bubbles, expected] : counts)
        EXPECT_EQ(DisplaysTab::countsText(notes, bubbles), QString::fromUtf8(expected));
    // Fractions are cut off, not rounded: 1512.7 becomes 1512. The scale is shown for 2, but not
    // for 1.5 or 1.
    EXPECT_EQ(DisplaysTab::resolutionText(1512.7, 982.2, 2), QStringLiteral("1512×982 @2x"));
    EXPECT_EQ(DisplaysTab::resolutionText(1512, 982, 1.5), QStringLiteral("1512×982"));
    EXPECT_EQ(DisplaysTab::resolutionText(1512, 982, 1), QStringLiteral("1512×982"));
}

TEST_F(DisplaysTabTest, EachScreenListsItsNotesAndGatheringMovesThemThere)
{
    // R begins at x = 1440, where L ends. The notes below start at x = 100 to 300, so all three
    // belong to L.
    screens = ScreenLayout{{{Rect(0, 0, 1440, 900), Rect(0, 0, 1440, 900), QStringLiteral("L")},
                            {Rect(1440, 0, 1280, 800), Rect(1440, 0, 1280, 800),
                             QStringLiteral("R")}},
                           0,
                           Point(10, 10)};
    openNotes({note(QStringLiteral("a"), Rect(100, 100, 300, 300)),
               note(QStringLiteral("b"), Rect(200, 150, 300, 300)),
               note(QStringLiteral("c"), Rect(300, 200, 300, 300))});
    openWindow(PrefsTab::Displays);
    EXPECT_EQ(labelsNamed("displaysCounts"), (QStringList{"3 notes", "No notes"}));
    EXPECT_EQ(labelsNamed("displaysSize").value(1), QStringLiteral("1280×800"));
    EXPECT_EQ(labelsNamed("displaysMainBadge"), QStringList{QStringLiteral("Main")});
    ASSERT_EQ(gatherButtons(), 2);

    // The loop has no break, so the last match wins: the button in the second row, which is R's.
    QPushButton *gatherOnR = nullptr;
    for (QPushButton *button : window->findChildren<QPushButton *>())
        if (button->isVisibleTo(window.get()) &&
            button->text() == QStringLiteral("Gather notes here"))
            gatherOnR = button;
    click(*gatherOnR);
    settle();
    EXPECT_EQ(labelsNamed("displaysCounts"), (QStringList{"No notes", "3 notes"}));

    // One screen: no gathering, and the row that says so.
    screens.screens.removeLast();
    // The layout was edited in place, so the page is told to rebuild its rows from it.
    tab<DisplaysTab>()->rebuildRows();
    settle();
    EXPECT_EQ(gatherButtons(), 0);
    bool oneDisplay = false;
    for (QLabel *label : window->findChildren<QLabel *>())
        oneDisplay = oneDisplay || (label->isVisibleTo(window.get()) &&
                                    label->text() == QStringLiteral("You have one display"));
    EXPECT_TRUE(oneDisplay);

    DisplaysTab &page = *tab<DisplaysTab>();
    click(page.reconnectSwitch());
    EXPECT_FALSE(preferences().returnNotesToDisplayOnReconnect);
}
