/*
 * Tests the banner that tells of conflict copies, first inside a whole library window and then
 * alone on a plain parent widget. In the window tests a list of notices names the copies, the view
 * keeps those the store still holds, and Show or Dismiss changes the view state, the notices or
 * the recorded calls. Changes to the notices reach the window on a later turn of the event loop,
 * which is why settle() stands between a change and its check. The tests of the banner alone feed
 * it through setInputs and look at its fade, its texts and its drawn pixels.
 */
#include "../LibraryTestNote.h"
#include "LibraryWindowFixture.h"
#include "ListedConflictNotices.h"
#include "RecordingLibraryServices.h"
#include "TestSupport.h"
#include "library/cards/LibraryCardDragController.h"
#include "library/cards/LibraryCardGridMetrics.h"
#include "library/view/LibraryView.h"
#include "library/window/ConflictCopyBanner.h"
#include "library/window/ConflictCopyBannerLook.h"
#include "library/window/LibraryWindow.h"
#include "model/library/LibraryItem.h"
#include "model/library/LibrarySelection.h"
#include "platform/desktop/AccessibilitySettings.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <gtest/gtest.h>
#include <limits>

namespace {

class ConflictCopyBannerTest : public LibraryWindowFixture
{
protected:
    // The constructor's body runs after the members are built, so the base is handed a live
    // object, and this happens before any test makes its window.
    ConflictCopyBannerTest() { conflictCopyNotices = &notices; }

    QUuid insertNote(const QString &text)
    {
        const NoteRecord note =
            libraryTestNote(text, scheduler.clock().now().secondsSinceReference());
        store->insertNote(note);
        return note.id;
    }

    // Plan is stored together with its copy, while Trip has only a copy. Three notes in all let a
    // list narrowed to the two copies differ from the whole section.
    void SetUp() override
    {
        LibraryWindowFixture::SetUp();
        plan = insertNote(QStringLiteral("Plan"));
        copyA = insertNote(QStringLiteral("Plan (Conflict Copy)"));
        copyB = insertNote(QStringLiteral("Trip (Conflict Copy)"));
    }

    LibraryWindow &openLibrary()
    {
        LibraryWindow &library = makeWindow();
        settle();
        // This is an EXPECT because the ASSERT macros return without a value, which a function
        // returning a reference can't do.
        EXPECT_TRUE(library.isVisible());
        return library;
    }

    QSet<QUuid> shownIDs() const
    {
        QSet<QUuid> ids;
        for (const LibraryItem &item : window->view().sectionItems())
            ids.insert(item.id);
        return ids;
    }
    qsizetype noteCount() const { return store->notes().size(); }

    QStringList calls() const { return services->calls; }
    // Builds a line in the form the recorder writes: the call's name, a space and the id without
    // braces.
    static QString call(const char *name, const QUuid &id)
    {
        return QString::fromLatin1(name) + u' ' + id.toString(QUuid::WithoutBraces);
    }

    ListedConflictNotices notices;
    QUuid plan;
    QUuid copyA;
    QUuid copyB;
};

TEST_F(ConflictCopyBannerTest, ShowsForTheCopiesTheStoreStillHoldsOutsideRecentlyDeleted)
{
    LibraryWindow &library = openLibrary();
    ConflictCopyBanner &banner = library.conflictBanner();
    EXPECT_FALSE(banner.hasCopies()) << "no notices, no banner";
    EXPECT_FALSE(banner.isVisible());

    notices.add(copyA);
    settle();
    EXPECT_TRUE(banner.hasCopies()) << "a notice arriving shows the banner";
    EXPECT_TRUE(banner.isVisible());
    // The message quotes the note's title without the "(Conflict Copy)" ending that the copy
    // itself carries.
    EXPECT_TRUE(banner.message().contains(u"“Plan”"))
        << banner.message().toStdString();

    notices.add(copyB);
    settle();
    // From two copies on, the message gives their number instead of a title.
    EXPECT_TRUE(banner.message().contains(u'2')) << banner.message().toStdString();
    EXPECT_EQ(library.view().conflictBannerCopies().size(), 2);

    // Above every section's pane except Recently Deleted's.
    clickSection(LibrarySection::Kind::favorites);
    EXPECT_TRUE(banner.hasCopies());
    clickSection(LibrarySection::Kind::recentlyDeleted);
    EXPECT_FALSE(banner.hasCopies());
    // hasCopies() changes at once, but the widget stays visible until its fade has ended, so its
    // visibility has to be waited for.
    EXPECT_TRUE(processEventsUntil([&] { return !banner.isVisible(); }));
    clickSection(LibrarySection::Kind::all);
    EXPECT_TRUE(banner.hasCopies());

    // Notices that name only deleted notes show nothing, though the list is not empty.
    store->deleteNote(copyA, false);
    store->deleteNote(copyB, false);
    settle();
    EXPECT_FALSE(banner.hasCopies());
    EXPECT_TRUE(library.view().conflictBannerCopies().isEmpty());
}

TEST_F(ConflictCopyBannerTest, NoticesNamingOnlyNotesTheStoreLacksShowNoBanner)
{
    // The notice is there before the window opens, and its id belongs to no stored note. The list
    // is not empty, so it is the lookup in the store that keeps the banner away.
    notices.add(QUuid::createUuid());
    LibraryWindow &library = openLibrary();
    EXPECT_FALSE(notices.isEmpty());
    EXPECT_FALSE(library.conflictBanner().hasCopies());
    EXPECT_FALSE(library.conflictBanner().isVisible());
}

TEST_F(ConflictCopyBannerTest, ShowOpensTheOneCopyStillThere)
{
    notices.add(copyA);
    notices.add(copyB);
    LibraryWindow &library = openLibrary();
    ASSERT_TRUE(library.conflictBanner().hasCopies());
    // The banner was given both; one goes before the click.
    const QList<NoteRecord> copies = library.view().conflictBannerCopies();
    store->deleteNote(copyB, false);
    services->calls.clear();
    // Passes the list taken before the deletion, as a click on a banner not yet refreshed would.
    // The copies are looked up again at this point, so Trip's copy drops out.
    library.view().showConflictCopies(copies);
    // A single remaining copy opens in its own window and leaves the list alone, so no focus is
    // set.
    EXPECT_EQ(calls(), QStringList{call("openWindow", copyA)});
    EXPECT_EQ(library.view().state().conflictFocusIDs, std::nullopt);
}

TEST_F(ConflictCopyBannerTest, ShowNarrowsAllNotesToSeveralCopiesAndDismissEndsIt)
{
    notices.add(copyA);
    notices.add(copyB);
    LibraryWindow &library = openLibrary();
    // Starts in another section, in list mode and with a search, so that the checks can tell what
    // Show resets (section and search) from what it keeps (the list mode).
    clickSection(LibrarySection::Kind::favorites);
    library.view().setViewModeRaw(QStringLiteral("list"));
    library.view().setSearch(QStringLiteral("Plan"));
    settle();

    QTest::mouseClick(&library.conflictBanner().showButton(), Qt::LeftButton);
    settle();
    // Held as a reference and read again after Dismiss below, where it must show the state of that
    // moment and not a copy from before.
    const LibraryViewState &state = library.view().state();
    EXPECT_EQ(state.section, LibrarySection(LibrarySection::Kind::all));
    EXPECT_EQ(state.search, QString());
    EXPECT_EQ(state.viewModeRaw, QStringLiteral("list")) << "only the graph gives way to cards";
    EXPECT_EQ(shownIDs(), (QSet<QUuid>{copyA, copyB}));
    // Several copies narrow the list and open no windows.
    EXPECT_TRUE(services->calls.filter(QStringLiteral("open")).isEmpty());

    QTest::mouseClick(&library.conflictBanner().dismissButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(notices.isEmpty());
    // Both notices are forgotten in one save.
    EXPECT_EQ(notices.saveCount, 1);
    EXPECT_EQ(state.conflictFocusIDs, std::nullopt);
    EXPECT_EQ(shownIDs().size(), noteCount()) << "the whole section again";
    EXPECT_FALSE(library.conflictBanner().hasCopies());
    EXPECT_TRUE(processEventsUntil([&] { return !library.conflictBanner().isVisible(); }));

    // Nothing left to forget: nothing saved.
    library.view().dismissConflictCopies();
    EXPECT_EQ(notices.saveCount, 1);
}

TEST_F(ConflictCopyBannerTest, ShowOverASearchInAllNotesEmptiesItAsTypingWould)
{
    notices.add(copyA);
    notices.add(copyB);
    LibraryWindow &library = openLibrary();
    library.view().setSearch(QStringLiteral("Plan"));
    settle();
    // The selection is made while the search is on. Emptying the search has to drop it, even
    // though the selected copy is still among the notes shown afterwards.
    library.view().selection().setState({QSet<QUuid>{copyA}, copyA});
    settle();

    QTest::mouseClick(&library.conflictBanner().showButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(library.view().state().search, QString());
    EXPECT_TRUE(library.view().selection().selection().isEmpty());
    EXPECT_EQ(shownIDs(), (QSet<QUuid>{copyA, copyB}));
}

TEST_F(ConflictCopyBannerTest, TheNarrowingEndsWithTheSectionChosenAgainTypingOrEmptiedNotices)
{
    notices.add(copyA);
    notices.add(copyB);
    LibraryWindow &library = openLibrary();
    LibraryView &view = library.view();
    // Enters the narrowed state from graph mode each time, so every ending below starts from the
    // same place. The ASSERT inside leaves only the lambda, not the test.
    const auto narrow = [&] {
        view.setViewModeRaw(QStringLiteral("graph"));
        view.performConflictAction({copyA, copyB});
        settle();
        ASSERT_EQ(shownIDs(), (QSet<QUuid>{copyA, copyB}));
    };

    narrow();
    EXPECT_EQ(view.state().viewModeRaw, QStringLiteral("cards")) << "the graph gives way to cards";
    // The section is already All, so nothing about it changes here. Choosing it again must still
    // end the narrowing instead of being skipped as a repeat.
    view.selectSection(LibrarySection(LibrarySection::Kind::all));
    EXPECT_EQ(view.state().conflictFocusIDs, std::nullopt) << "All chosen again";
    EXPECT_EQ(shownIDs().size(), noteCount());

    narrow();
    clickSection(LibrarySection::Kind::all);
    EXPECT_EQ(view.state().conflictFocusIDs, std::nullopt) << "All's sidebar row clicked again";

    narrow();
    clickSection(LibrarySection::Kind::favorites);
    EXPECT_EQ(view.state().conflictFocusIDs, std::nullopt) << "another section";
    view.selectSection(LibrarySection(LibrarySection::Kind::all));

    narrow();
    // One typed character is enough, whether or not it matches a copy.
    view.setSearch(QStringLiteral("P"));
    EXPECT_EQ(view.state().conflictFocusIDs, std::nullopt) << "typing";

    view.setSearch({});
    narrow();
    // Sync forgets the notices on its own: a leftover focus narrows nothing.
    notices.keepIDs([](const QUuid &) { return false; });
    settle();
    // The focus is still set, yet the whole section shows: narrowing needs both the focus and
    // notices that name its copies.
    ASSERT_TRUE(view.state().conflictFocusIDs.has_value());
    EXPECT_EQ(shownIDs().size(), noteCount());
}

TEST_F(ConflictCopyBannerTest, AShowRequestIsHandledOnALaterTurnAndConsumedOnce)
{
    notices.add(copyA);
    openLibrary();
    services->calls.clear();

    // The request is only stored at this point, and the window picks it up when the event loop
    // runs in settle().
    notices.requestShow({copyA});
    EXPECT_TRUE(calls().isEmpty()) << "not inside the notice";
    ASSERT_TRUE(notices.showRequest().has_value());
    settle();
    EXPECT_EQ(calls(), QStringList{call("openWindow", copyA)});
    EXPECT_EQ(notices.showRequest(), std::nullopt) << "consumed";
    // A second settle would run the request again if handling it had not taken it away.
    settle();
    EXPECT_EQ(calls().size(), 1) << "handled once";

    // A newer request before the turn replaces the first: the newer one is handled and taken.
    services->calls.clear();
    // The first request names a note that the store lacks, so the two requests would have
    // different results. Only the second one's shows.
    notices.requestShow({QUuid::createUuid()});
    notices.requestShow({copyA, copyB});
    settle();
    EXPECT_TRUE(calls().isEmpty());
    EXPECT_EQ(shownIDs(), (QSet<QUuid>{copyA, copyB})) << "two copies narrow the list";
    EXPECT_EQ(notices.showRequest(), std::nullopt);

    // Copies all gone: nothing shown, the request still taken.
    const QUuid ticket = notices.requestShow({QUuid::createUuid()});
    settle();
    EXPECT_TRUE(calls().isEmpty());
    EXPECT_EQ(notices.showRequest(), std::nullopt);
    // An old ticket handed back leaves a newer request alone.
    notices.requestShow({copyA});
    // Consuming compares the ticket with the waiting request. This one belongs to an earlier
    // request, so the newer one stays.
    notices.consumeShowRequest(ticket);
    EXPECT_TRUE(notices.showRequest().has_value());

    // A library closed before the turn handles nothing.
    delete window;
    settle();
    EXPECT_TRUE(calls().isEmpty());
    // The request for the first copy was still waiting when the window went. It is not used up,
    // and no call was recorded for it.
    EXPECT_TRUE(notices.showRequest().has_value());
}

TEST_F(ConflictCopyBannerTest, SitsTwelvePointsBelowTheTopChromeInsetOverTheContent)
{
    notices.add(copyA);
    LibraryWindow &library = openLibrary();
    ConflictCopyBanner &banner = library.conflictBanner();
    const QWidget *body = library.shownPage()->parentWidget();
    const QRect content = body->geometry();
    const double inset = library.cardDragController().topChromeInset();
    // The inset is cut to whole pixels before the gap of 12 is added, since widget geometry is in
    // integers.
    EXPECT_EQ(banner.geometry().top(), content.top() + int(inset) + 12);
    // At most 720 wide, centred over the content; narrower content keeps 24 each side.
    const int expectedWidth = std::min(content.width() - 48, ConflictCopyBanner::maximumWidthPoints);
    EXPECT_EQ(banner.width(), expectedWidth);
    // Centring an odd difference in whole pixels can be off by one.
    EXPECT_LE(std::abs(banner.geometry().center().x() - content.center().x()), 1);
    EXPECT_GT(banner.height(), 0);

    // The toolbar band grows: the banner moves down with it.
    library.cardDragController().setTopChromeInset(inset + 20);
    // Checked without settling first: the banner has to move within the call that changes the
    // inset.
    EXPECT_EQ(banner.geometry().top(), content.top() + int(inset) + 20 + 12);

    // The first row of cards starts below it, so it covers no title, and moves up once it goes.
    const auto topOfCards = [&] {
        settle();
        // Starts from the largest double, so a grid without cards fails the comparisons instead of
        // looking like a row at 0.
        double top = std::numeric_limits<double>::max();
        for (const Rect &frame : library.cardDragController().cardFrames())
            top = std::min(top, frame.minY());
        return top;
    };
    // Where the first row sits without a banner: the content's top, the grown inset and the grid's
    // own padding.
    const double firstRow = content.top() + inset + 20 + LibraryCardGrid::topPadding;
    // While the banner shows, the row is pushed down by the gap and the banner's height, so a
    // banner 44 high would move the cards by 56.
    EXPECT_NEAR(topOfCards(), firstRow + 12 + banner.height(), 1.0);
    // This was the only copy named in the notices, so the banner goes and the row returns to its
    // place.
    store->deleteNote(copyA, false);
    EXPECT_NEAR(topOfCards(), firstRow, 1.0);
}

} // namespace

namespace {

TEST(ConflictCopyBannerViewTest, FadesInAndOutOrAtOnceWithReduceMotion)
{
    const auto copy = [](const QString &title) {
        NoteRecord note;
        note.id = QUuid::createUuid();
        note.title = title;
        note.text = title;
        return note;
    };
    // Declared before the banner, which is therefore destroyed first. In the other order the
    // parent would delete a child that lives on the stack.
    QWidget parent;
    parent.resize(600, 200);
    parent.show();
    ConflictCopyBanner banner(&parent);
    int shown = 0;
    int dismissed = 0;
    // Both callbacks count into locals captured by reference, so every set of inputs made here
    // adds to the same two counters.
    const auto inputsWith = [&](QList<NoteRecord> copies) {
        return ConflictCopyBanner::Inputs{std::move(copies), false, [&] { ++shown; },
                                          [&] {
                                              ++dismissed;
                                          }};
    };

    banner.setInputs(inputsWith({copy(QStringLiteral("Plan"))}));
    EXPECT_TRUE(banner.isVisible());
    QTest::mouseClick(&banner.showButton(), Qt::LeftButton);
    QTest::mouseClick(&banner.dismissButton(), Qt::LeftButton);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(dismissed, 1);
    // The fade runs on this effect's opacity. The pointer is kept and read again further down, so
    // the banner must go on using the same effect.
    const auto *opacity = qobject_cast<const QGraphicsOpacityEffect *>(banner.graphicsEffect());
    ASSERT_NE(opacity, nullptr);
    EXPECT_TRUE(processEventsUntil([&] { return opacity->opacity() == 1.0; })) << "faded in";

    // An empty list starts the fade out, and the widget hides only when that has finished.
    banner.setInputs(inputsWith({}));
    EXPECT_TRUE(banner.isVisible()) << "fading out";
    EXPECT_TRUE(processEventsUntil([&] { return !banner.isVisible(); }));

    // Has to be set before the inputs, because setInputs is what starts or skips the fade.
    AccessibilitySettings::setReduceMotion(true);
    banner.setInputs(inputsWith({copy(QStringLiteral("Plan")), copy(QStringLiteral("Trip"))}));
    EXPECT_EQ(opacity->opacity(), 1.0) << "at once";
    // Two untitled copies give the same message as Plan and Trip, since with several copies only
    // their number counts.
    EXPECT_EQ(banner.message(), ConflictCopyBanner::messageFor({copy({}), copy({})}));
    banner.setInputs(inputsWith({}));
    EXPECT_FALSE(banner.isVisible()) << "gone at once";
    // The setting belongs to the process and not to this banner, so it is put back for the tests
    // that follow.
    AccessibilitySettings::setReduceMotion(false);
}

TEST(ConflictCopyBannerViewTest, TellsOfOneCopyByItsTitleAndOfSeveralByTheirNumber)
{
    const auto copy = [](const QString &title, bool locked = false) {
        NoteRecord note;
        note.id = QUuid::createUuid();
        note.title = title;
        note.isLocked = locked;
        return note;
    };
    ConflictCopyBanner banner;
    EXPECT_EQ(banner.maximumWidth(), 720);
    EXPECT_EQ(banner.dismissButton().accessibleName(), u"Dismiss conflict notice");
    // The ending is taken off the title, so "Groceries (Conflict Copy)" is told as “Groceries”. A
    // title that is nothing but the ending leaves an empty name, and the message then says "a
    // note".
    const struct
    {
        QList<NoteRecord> copies;
        QString message;
        QString showLabel;
    } cases[] = {
        {{copy(u"Groceries (Conflict Copy)"_qs)},
         u"Mirvo kept both versions of “Groceries” because it changed on two devices. Nothing was lost."_qs,
         u"Show the conflict copy"_qs},
        // The banner is this computer's own: a locked copy's title shows.
        {{copy(u"Diary (Conflict Copy)"_qs, true)},
         u"Mirvo kept both versions of “Diary” because it changed on two devices. Nothing was lost."_qs,
         u"Show the conflict copy"_qs},
        {{copy(u" (Conflict Copy)"_qs)},
         u"Mirvo kept both versions of a note because it changed on two devices. Nothing was lost."_qs,
         u"Show the conflict copy"_qs},
        {{copy(u"A"_qs), copy(u"B"_qs)},
         u"Mirvo kept both versions of 2 notes because they changed on two devices. Nothing was lost."_qs,
         u"Show the conflict copies"_qs},
    };
    for (const auto &test : cases) {
        // One banner goes through all the cases, so each set of inputs must fully replace the
        // message and labels of the one before. The callbacks stay empty, as nothing is clicked.
        banner.setInputs({test.copies, false, {}, {}});
        EXPECT_EQ(banner.message(), test.message);
        EXPECT_EQ(banner.accessibleName(), test.message);
        EXPECT_EQ(banner.showButton().accessibleName(), test.showLabel);
    }
}

} // namespace

namespace {

NoteRecord bannerCopy(const QString &title)
{
    NoteRecord note;
    note.id = QUuid::createUuid();
    note.title = title;
    return note;
}

// The card drawn over a plain backdrop in one appearance, with the banner at `card`.
struct DrawnBanner
{
    explicit DrawnBanner(bool dark, const QRect &card = {40, 40, 520, 44})
    {
        backdropColor = dark ? QColor(0x1E, 0x1E, 0x1E) : QColor(Qt::white);
        parent.setAutoFillBackground(true);
        QPalette colours = parent.palette();
        colours.setColor(QPalette::Window, backdropColor);
        parent.setPalette(colours);
        parent.resize(600, 200);
        parent.show();
        // Reduced motion makes the banner fully opaque at once. Without it the picture below could
        // be taken in the middle of the fade.
        AccessibilitySettings::setReduceMotion(true);
        banner.setInputs({{bannerCopy(u"Plan (Conflict Copy)"_qs)}, dark, {}, {}});
        AccessibilitySettings::setReduceMotion(false);
        banner.setGeometry(card);
        // Taken last, when the colours, the inputs and the position are all set. Grabbing the
        // parent brings in the backdrop and the shadow along with the card.
        image = parent.grab().toImage();
    }
    // Runs from 0 for white to 255 for black, so the light backdrop gives 0 and the dark one 225.
    int darkness(int x, int y) const { return 255 - qGray(image.pixel(x, y)); }

    // The order of these members matters: the banner is built on the parent, and it must be
    // destroyed before the parent, which would otherwise delete it as its child.
    QWidget parent;
    ConflictCopyBanner banner{&parent};
    QColor backdropColor;
    QImage image;
};

TEST(ConflictCopyBannerViewTest, DrawsItsCardSymbolAndShadowWithoutACompositor)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        DrawnBanner drawn(dark);
        const QRect card = drawn.banner.geometry();
        QWidget *shadow = drawn.banner.shadow();
        ASSERT_NE(shadow, nullptr);
        EXPECT_TRUE(shadow->isVisible());
        EXPECT_TRUE(shadow->testAttribute(Qt::WA_TransparentForMouseEvents))
            << "clicks beside the card reach the cards";
        // The shadow is a widget of its own, placed in the same coordinates as the card and larger
        // by its margins, so it can paint outside the card's edges.
        EXPECT_EQ(shadow->geometry(), card.marginsAdded(ConflictCopyBanner::shadowMargins()));

        // The shadow falls below the card, 2 points down, and fades out beyond its reach.
        const int middle = card.center().x();
        // For a card from y 40 to 83 the three samples lie at y 86, 37 and 123. The first two are
        // equally far from the card, so a difference between them comes from the shadow's shift
        // downwards.
        const int below = drawn.darkness(middle, card.bottom() + 3);
        const int above = drawn.darkness(middle, card.top() - 3);
        const int far = drawn.darkness(middle, card.bottom() + 40);
        EXPECT_GT(below, far + 2) << below << " " << far;
        EXPECT_GT(below, above);
        // The card's fill is the window's shade, a little of the backdrop showing through.
        const QColor fill(drawn.image.pixel(card.left() + 6, card.center().y()));
        EXPECT_NE(fill, drawn.backdropColor);
        EXPECT_EQ(dark, fill.lightness() < 128);
        // The copies' symbol in the library's accent, left in the card.
        bool accentSeen = false;
        for (int x = card.left() + 12; x < card.left() + 30 && !accentSeen; ++x)
            for (int y = card.top(); y <= card.bottom() && !accentSeen; ++y) {
                const QColor pixel(drawn.image.pixel(x, y));
                // Looks for green and blue both well above red instead of one exact colour,
                // because smoothed edges and the translucent fill mix the shades.
                accentSeen = pixel.green() > pixel.red() + 30 && pixel.blue() > pixel.red() + 30;
            }
        EXPECT_TRUE(accentSeen);
    }
    EXPECT_EQ(ConflictCopyBannerLook::border(true), QColor::fromRgbF(1, 1, 1, 0.09f));
    EXPECT_EQ(ConflictCopyBannerLook::border(false), QColor::fromRgbF(0, 0, 0, 0.1f));
    EXPECT_EQ(ConflictCopyBannerLook::shadowOpacity(true), 0.35);
    EXPECT_EQ(ConflictCopyBannerLook::shadowOpacity(false), 0.12);
}

TEST(ConflictCopyBannerViewTest, ALongTitleIsCutShortAtTheEndOfTheSecondLine)
{
    QWidget parent;
    parent.resize(600, 300);
    parent.show();
    ConflictCopyBanner banner(&parent);
    // The phrase has 40 characters, so the title comes to 160, too long for two lines in a banner
    // 420 wide.
    const QString title = QString(u"Shopping list for the long weekend away "_qs).repeated(4);
    AccessibilitySettings::setReduceMotion(true);
    banner.setInputs({{bannerCopy(title + u" (Conflict Copy)"_qs)}, false, {}, {}});
    AccessibilitySettings::setReduceMotion(false);
    // The height depends on how the text wraps, so it is asked for at the very width that is set.
    banner.setGeometry(0, 0, 420, banner.heightForWidth(420));
    QApplication::processEvents();

    const auto *text = banner.findChild<QLabel *>();
    ASSERT_NE(text, nullptr);
    // The label's text carries its own line break, so one newline means two lines.
    EXPECT_EQ(text->text().count(u'\n'), 1) << text->text().toStdString();
    EXPECT_TRUE(text->text().endsWith(u'…')) << text->text().toStdString();
    EXPECT_LE(text->height(), 2 * text->fontMetrics().lineSpacing());
    EXPECT_TRUE(banner.message().contains(title.trimmed())) << "the whole text is still told";
    // The label shows the shortened text, but assistive technology is given the full message.
    EXPECT_EQ(text->accessibleName(), banner.message());

    // Wide enough, the whole message shows.
    parent.resize(800, 300);
    banner.setInputs({{bannerCopy(u"Plan (Conflict Copy)"_qs)}, false, {}, {}});
    banner.setGeometry(0, 0, 720, banner.heightForWidth(720));
    QApplication::processEvents();
    // The label found earlier is read again: new inputs and a new width must refill it, with no
    // break or ellipsis left over.
    EXPECT_EQ(text->text(), banner.message());
}

} // namespace
