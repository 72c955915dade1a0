/*
 * Looks at the floating objects of a text view across their kinds, each of which has its own slot.
 * Three things are checked: which kind's selected id decides the selected view, which views take a
 * new alpha, and in what order the views are listed. In each case the fixed order or rule of the
 * kinds matters, not the order in which slots were installed or filled.
 */
#include "TestObjectViews.h"
#include "editor/floating/FloatingObjectViews.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/textview/reach/TextViewFloatingSelection.h"
#include "editor/textview/reach/TextViewObjectViews.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotBase.h"

#include <QtWidgets/QApplication>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Lets pending repaints happen, so that a count read afterwards shows only what follows.
void settlePaints()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

} // namespace

TEST(FloatingViewsOfTextViewTest, TheFirstKindWithASelectedIDDecidesEvenWithoutItsView)
{
    HostingFixture f;
    auto &videos = installTestViewSlot<FloatingVideo>(f.host());
    auto &codeBlocks = installTestViewSlot<FloatingCodeBlock>(f.host());
    auto &tables = installTestViewSlot<FloatingTable>(f.host());
    const auto video = testRecordAt<FloatingVideo>(20, 20);
    const auto codeBlock = testRecordAt<FloatingCodeBlock>(100, 20);
    const auto table = testRecordAt<FloatingTable>(20, 100);
    const FloatingClicker clicker = testClicker(200, 100);
    videos.reload({video});
    codeBlocks.reload({codeBlock});
    tables.reload({table});
    f.slot->reload({clicker});
    // Makes sure the table does have a view, so the null result below comes from its kind being
    // left out and not from a missing view.
    ASSERT_NE(tables.view(table.id), nullptr);

    tables.setSelectedID(table.id);
    EXPECT_EQ(floatingSelection(*f.view).selectedFloatingView(), nullptr)
        << "tables never take part";

    f.slot->setSelectedID(clicker.id);
    EXPECT_EQ(floatingSelection(*f.view).selectedFloatingView(), f.viewOf(clicker));
    // Now a clicker, a video and a code block each have a selected id at once, and the code
    // block's view is returned although its id was set last.
    videos.setSelectedID(video.id);
    codeBlocks.setSelectedID(codeBlock.id);
    EXPECT_EQ(floatingSelection(*f.view).selectedFloatingView(), codeBlocks.view(codeBlock.id))
        << "code blocks come before videos";

    // The image kind shows no views yet: its selected id still ends the search.
    f.host().slot(FloatingKind::image).setSelectedID(QUuid::createUuid());
    EXPECT_EQ(floatingSelection(*f.view).selectedFloatingView(), nullptr);
}

TEST(FloatingViewsOfTextViewTest, TheAlphaReachesTheKindsThatTakeItAndOnlyWhenItChanges)
{
    HostingFixture f;
    auto &files = installTestViewSlot<FloatingFileAttachment>(f.host());
    const auto file = testRecordAt<FloatingFileAttachment>(20, 100);
    const FloatingClicker clicker = testClicker(20, 20);
    files.reload({file});
    f.slot->reload({clicker});
    TestObjectView &clickerView = *f.viewOf(clicker);
    TestObjectView &fileView = *files.view(file.id);

    floatingObjectViews(*f.view).applyFloatingObjectAlpha(0.4);
    EXPECT_EQ(clickerView.objectAlpha(), 0.4);
    EXPECT_EQ(fileView.objectAlpha(), 1) << "file chips keep their own look";

    // Changing the alpha to 0.4 may have queued a repaint. It has to be done before the counter is
    // cleared, or it would be blamed on the second call.
    settlePaints();
    clickerView.paints = 0;
    floatingObjectViews(*f.view).applyFloatingObjectAlpha(0.4);
    settlePaints();
    EXPECT_EQ(clickerView.paints, 0) << "an equal alpha leaves the view untouched";

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN compares unequal even to itself. The second round matters most: the view already holds
    // NaN then, and setting it again must still repaint.
    for (int round = 0; round < 2; ++round) {
        clickerView.paints = 0;
        floatingObjectViews(*f.view).applyFloatingObjectAlpha(nan);
        settlePaints();
        EXPECT_TRUE(std::isnan(clickerView.objectAlpha()));
        EXPECT_GT(clickerView.paints, 0) << "not a number always counts as a change";
    }
}

TEST(FloatingViewsOfTextViewTest, EveryViewIsListedKindByKindInTheListingOrder)
{
    HostingFixture f;
    EXPECT_TRUE(floatingObjectViews(*f.view).allFloatingObjectViews().isEmpty());
    auto &tables = installTestViewSlot<FloatingTable>(f.host());
    auto &images = installTestViewSlot<FloatingImage>(f.host());
    auto &videos = installTestViewSlot<FloatingVideo>(f.host());
    const auto table = testRecordAt<FloatingTable>(20, 100);
    const auto image = testRecordAt<FloatingImage>(100, 100);
    const auto video = testRecordAt<FloatingVideo>(200, 100);
    const FloatingClicker clicker = testClicker(20, 20);
    // The slots are filled in the order clicker, table, video, image, and installed in yet another
    // order. The expected list matches neither, so it can only come from the order of the kinds.
    f.slot->reload({clicker});
    tables.reload({table});
    videos.reload({video});
    images.reload({image});
    // Videos come after the cards of links and contacts but before text boxes and tables;
    // clickers come after shapes.
    EXPECT_EQ(floatingObjectViews(*f.view).allFloatingObjectViews(),
              (QList<FloatingObjectView *>{images.view(image.id), videos.view(video.id),
                                           tables.view(table.id), f.viewOf(clicker)}));
}
