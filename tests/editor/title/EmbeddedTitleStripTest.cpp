/*
 * Opens a note editor with an embedded title and checks the space the title reserves, how it is
 * renamed, and how its strip stays above floating objects. Tests change the fixture's
 * RichTextEditor value and pass it through the host's update, the same path by which the view gets
 * its title settings, then read the result from the view's title strip. Focus changes, fades and
 * delays run on the fixture's scheduler, so a test has to run the due work or advance the time
 * before it looks at their effects. The title's callbacks write into a recorder that must outlive
 * the editor.
 */
#include "EditorTestSupport.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TextViewCursor.h"
#include "editor/title/EmbeddedTitleBand.h"
#include "editor/title/EmbeddedTitleMetrics.h"
#include "editor/title/MirvoTitleCloseButton.h"
#include "editor/title/MirvoTitleField.h"
#include "editor/title/MirvoTitleHoverProbe.h"
#include "editor/title/NoteTitleStrip.h"
#include "objects/hosting/FloatingObjectView.h"

#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

namespace {

// The title inputs of a note whose title shows, recording what its actions receive.
struct EmbeddedTitleStripInputs
{
    QStringList changes;
    int closes = 0;

    // The returned function keeps a copy of the title but the address of this recorder, and the
    // callbacks it installs do the same, so the recorder must stay in place while an editor can
    // still call them.
    std::function<void(RichTextEditor &)> configure(const QString &title)
    {
        return [this, title](RichTextEditor &value) {
            value.scrollingTitle = title;
            value.scrollingTitleOnChange = [this](const QString &text) {
                changes.append(text);
            };
            value.scrollingTitleOnSubmit = [] {
            };
            value.scrollingTitleOnClose = [this] {
                ++closes;
            };
        };
    }
};

// A note editor showing an embedded title, in an active window.
class EmbeddedTitleStripTest : public ::testing::Test
{
protected:
    // The additional setup runs after the default inputs and so can override any of them, before
    // the editor is built.
    void open(const std::function<void(RichTextEditor &)> &more = {})
    {
        fixture = std::make_unique<EditorFixture>(
            QStringLiteral("body"), [this, more](RichTextEditor &value) {
                inputs.configure(QStringLiteral("Plans"))(value);
                if (more)
                    more(value);
            });
        // A widget reports keyboard focus only in an active window, and several tests check the
        // focus.
        fixture->window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fixture->window));
        fixture->scheduler.runDue();
    }
    // Changes add up: each call edits the value left by the one before, so an earlier setting
    // stays until a test resets it.
    void reapply(const std::function<void(RichTextEditor &)> &change)
    {
        change(fixture->value);
        fixture->host->update(fixture->value);
        fixture->scheduler.runDue();
    }
    MirvoTextView &view() const { return *fixture->view(); }
    // Dereferences the strip's field directly, so it may be used only while the note has a title;
    // without one the pointer is null.
    MirvoTitleField &field() const { return *view().titleStrip().embeddedTitleField(); }
    QMargins scrollerInsets() const { return fixture->host->scrollView()->scrollerInsets(); }

    // Members are destroyed in reverse order, so with this one declared first the editor goes
    // before the recorder its callbacks point to. Swapping the two would leave those callbacks
    // with a dead address during teardown.
    EmbeddedTitleStripInputs inputs;
    std::unique_ptr<EditorFixture> fixture;
};

} // namespace

TEST_F(EmbeddedTitleStripTest, ATitleReservesItsStripInTheTextAndTheScroller)
{
    open();
    const double strip = EmbeddedTitleMetrics::stripHeight();
    ASSERT_TRUE(view().titleStrip().embeddedTitleField());
    EXPECT_EQ(field().text(), u"Plans");
    EXPECT_DOUBLE_EQ(view().embeddedTitleBand().height(), strip);
    // The strip's height is added to the text's top inset. With a strip of 44.75, for example, the
    // inset is 13 + 44.75 + 2 = 59.75.
    EXPECT_DOUBLE_EQ(view().textContainerInset().height(), 13 + strip + 2);
    // Margins are whole numbers, so the sum is rounded: a strip of 44.75 gives 52.75 and thus 53.
    // The bottom margin does not depend on the title and is 34 in both states.
    EXPECT_EQ(scrollerInsets().top(), qRound(strip + 8));
    EXPECT_EQ(scrollerInsets().bottom(), 34);

    // Without a title the strip goes and the text takes its plain inset.
    reapply([](RichTextEditor &value) { value.scrollingTitle.reset(); });
    EXPECT_FALSE(view().titleStrip().embeddedTitleField());
    EXPECT_DOUBLE_EQ(view().embeddedTitleBand().height(), 0);
    EXPECT_DOUBLE_EQ(view().textContainerInset().height(), 32);
    EXPECT_EQ(scrollerInsets(), QMargins(0, 14, 0, 34));
}

TEST_F(EmbeddedTitleStripTest, TheBackdropOpacityIsKeptBetweenZeroAndOne)
{
    open([](RichTextEditor &value) { value.scrollingTitleBackdropOpacity = 1.4; });
    // Values outside the range are clamped when the settings are taken over, not refused: 1.4
    // becomes 1 and -0.2 becomes 0.
    EXPECT_EQ(view().titleStrip().embeddedTitleSettings().backdropOpacity, 1);
    reapply([](RichTextEditor &value) { value.scrollingTitleBackdropOpacity = -0.2; });
    EXPECT_EQ(view().titleStrip().embeddedTitleSettings().backdropOpacity, 0);
}

TEST_F(EmbeddedTitleStripTest, ACentredTitleReservesTheLargerSideOnBothSides)
{
    open();
    const int width = view().width();
    struct Case
    {
        double badges;
        double each;
    };
    // Each side gets the larger of the badge reserve and the close button's 18. Badges of 30 put
    // the field at 21 + 30 = 51 with a width of the view less 102; badges of 10 are overruled by
    // 18, giving 39 and the view less 78.
    for (const Case c : {Case{30, 30}, Case{10, 18}}) {
        reapply([&c](RichTextEditor &value) { value.scrollingTitleRightReserved = c.badges; });
        EXPECT_EQ(field().geometry().x(), qRound(21 + c.each)) << c.badges;
        EXPECT_EQ(field().geometry().width(), qRound(width - 42 - 2 * c.each)) << c.badges;
    }
    // A left-aligned title puts the close reserve on the close button's side only.
    reapply([](RichTextEditor &value) {
        value.scrollingTitleAlignment = TitleAlignment::Left;
        value.scrollingTitleRightReserved = 0;
    });
    // Without the need for symmetry only one side gives up 18, so the field still starts at 39 but
    // is 18 wider than a centred one with the same reserve.
    EXPECT_EQ(field().geometry().x(), 21 + 18);
    EXPECT_EQ(field().geometry().width(), width - 42 - 18);
}

TEST_F(EmbeddedTitleStripTest, APeekArrowOnTheCloseEdgeMovesTheCloseButtonInward)
{
    open();
    const int plain = view().titleStrip().embeddedTitleCloseButton()->x();
    reapply([](RichTextEditor &value) {
        value.scrollingTitleReturnArrowOnCloseEdge = true;
        value.scrollingTitleAlignment = TitleAlignment::Left;
    });
    // The arrow takes 24 on the close edge. The button moves in by that much and the title's
    // reserve grows with it, from 18 to 42.
    EXPECT_EQ(view().titleStrip().embeddedTitleCloseButton()->x(), plain + 24);
    EXPECT_EQ(field().geometry().x(), 21 + 42);
}

TEST_F(EmbeddedTitleStripTest, WithoutACloseActionTheCloseButtonAndProbeHide)
{
    open();
    EXPECT_FALSE(view().titleStrip().embeddedTitleCloseButton()->isHidden());
    // An empty callback is what says that the note cannot be closed from its title.
    reapply([](RichTextEditor &value) { value.scrollingTitleOnClose = nullptr; });
    // isHidden looks at the widget's own state, whereas isVisible would also depend on its parents
    // being shown.
    EXPECT_TRUE(view().titleStrip().embeddedTitleCloseButton()->isHidden());
    EXPECT_TRUE(view().titleStrip().embeddedTitleHoverProbe()->isHidden());
}

TEST_F(EmbeddedTitleStripTest, RenamingSelectsTheTitleAndEscapeRestoresIt)
{
    open();
    ASSERT_TRUE(view().titleStrip().beginEmbeddedTitleEditing());
    // Focus and selection are checked only after the scheduled work has run.
    fixture->scheduler.runDue();
    ASSERT_TRUE(field().hasFocus());
    EXPECT_EQ(field().selectedText(), u"Plans");
    EXPECT_TRUE(field().placeholderText().isEmpty());
    // The whole title is selected, so the first key replaces it and the typed word stands alone
    // instead of being added to "Plans".
    QTest::keyClicks(&field(), QStringLiteral("Trips"));
    EXPECT_EQ(inputs.changes.last(), u"Trips");
    // The bridge's update while typing leaves the typed text alone.
    reapply([](RichTextEditor &value) { value.scrollingTitle = QStringLiteral("From sync"); });
    EXPECT_EQ(field().text(), u"Trips");

    QTest::keyClick(&field(), Qt::Key_Escape);
    // Escape goes back to the title as it was when the edit began, neither to the typed text nor
    // to the update that arrived meanwhile.
    EXPECT_EQ(field().text(), u"Plans");
    EXPECT_FALSE(field().isInTitleEditSession());
    EXPECT_FALSE(field().hasFocus());
    EXPECT_EQ(field().placeholderText(), u"Untitled");
}

TEST_F(EmbeddedTitleStripTest, ReturnHandsTheKeyboardBackToTheText)
{
    open();
    view().titleStrip().beginEmbeddedTitleEditing();
    fixture->scheduler.runDue();
    QTest::keyClicks(&field(), QStringLiteral("Groceries"));
    QTest::keyClick(&field(), Qt::Key_Return);
    // The focus moves on the next turn; the end of the edit follows on the one after.
    fixture->scheduler.runDue();
    // One turn would leave the view focused with the edit session still open, so both the session
    // and the read-only state are checked after the second.
    fixture->scheduler.runDue();
    EXPECT_TRUE(view().hasFocus());
    EXPECT_FALSE(field().isInTitleEditSession());
    EXPECT_TRUE(field().isReadOnly());
    EXPECT_EQ(inputs.changes.last(), u"Groceries");
}

TEST_F(EmbeddedTitleStripTest, ADoubleClickOnTheTitleRenamesIt)
{
    open();
    const std::optional<QRectF> zone = view().titleStrip().embeddedTitleClickZone();
    ASSERT_TRUE(zone);
    const QPoint point = zone->center().toPoint();
    // The double click is sent to the text view's viewport, not to the field, so the view itself
    // has to recognise the title's click zone and start the edit.
    QTest::mouseDClick(view().viewport(), Qt::LeftButton, {}, point);
    fixture->scheduler.runDue();
    EXPECT_TRUE(field().isInTitleEditSession());
    EXPECT_EQ(field().selectedText(), u"Plans");
}

TEST_F(EmbeddedTitleStripTest, ThePinnedStripCutsFloatingObjectsUnderItAndStaysOnTop)
{
    open([](RichTextEditor &value) { value.scrollingTitleAlwaysShown = true; });
    // The parent passed here owns the object, so the viewport deletes it and the test must not.
    auto *under = new FloatingObjectView(QUuid::createUuid(), view().viewport());
    under->setGeometry(40, 20, 100, 100);
    auto *far = new FloatingObjectView(QUuid::createUuid(), view().viewport());
    far->setGeometry(40, 250, 100, 60);
    under->show();
    far->show();
    // Both objects were added after the strip was last laid out, so the layout is asked for
    // explicitly before the masks are read.
    view().titleStrip().layoutEmbeddedTitleViews();
    EXPECT_FALSE(under->mask().isEmpty());
    // A mask is in the object's own coordinates. With its top at 20, local height 0 is 20 in the
    // viewport and under the strip, while local height 90 is 110 and below it.
    EXPECT_FALSE(under->mask().contains(QPoint(50, 0)));
    EXPECT_TRUE(under->mask().contains(QPoint(50, 90)));
    // Qt returns an empty region when no mask is set, so empty here means that the object is shown
    // whole, not that it is cut away.
    EXPECT_TRUE(far->mask().isEmpty());
    // Qt keeps child widgets in stacking order with the topmost last, so a position in this list
    // tells what covers what. Children that are not widgets are skipped, as they take no part in
    // it.
    QList<QWidget *> order;
    for (QObject *child : view().viewport()->children())
        if (child->isWidgetType())
            order.append(static_cast<QWidget *>(child));
    EXPECT_EQ(order.last(), view().titleStrip().embeddedTitleCloseButton());
    EXPECT_LT(order.indexOf(far), order.indexOf(&field()));

    // Unpinning has to lift the cut again, or the object would stay clipped beneath a strip that
    // is no longer held in place.
    reapply([](RichTextEditor &value) { value.scrollingTitleAlwaysShown = false; });
    EXPECT_TRUE(under->mask().isEmpty());
}

TEST_F(EmbeddedTitleStripTest, AnObjectMovedOrRaisedOnItsOwnIsCutAndStaysBelowTheStrip)
{
    open([](RichTextEditor &value) { value.scrollingTitleAlwaysShown = true; });
    auto *object = new FloatingObjectView(QUuid::createUuid(), view().viewport());
    object->setGeometry(40, 250, 100, 60);
    object->show();
    view().titleStrip().layoutEmbeddedTitleViews();
    EXPECT_TRUE(object->mask().isEmpty());

    object->move(40, 10); // a drag, with no scroll or layout of the strip
    EXPECT_FALSE(object->mask().contains(QPoint(50, 0))) << "cut under the strip at once";
    object->move(40, 250);
    EXPECT_TRUE(object->mask().isEmpty());

    // Raising moves the object to the end of the viewport's children. The strip has to answer by
    // itself, as no layout is requested before the order is read.
    object->raise(); // a gesture lifts its object above its siblings
    QWidget *top = nullptr;
    for (QObject *child : view().viewport()->children())
        if (child->isWidgetType())
            top = static_cast<QWidget *>(child);
    EXPECT_EQ(top, view().titleStrip().embeddedTitleCloseButton()) << "the strip stays above it";
}

TEST_F(EmbeddedTitleStripTest, TheTitleAccessoryIsKeptAcrossUpdatesAndGoesWhenUnset)
{
    QList<QWidget *> offered;
    open([&](RichTextEditor &value) {
        // The builder receives the accessory now shown, or null the first time. Handing the same
        // widget back keeps it, and a new label is made only when there is none.
        value.titleAccessory = [&](QWidget *shown) {
            offered.append(shown);
            return shown ? shown : new QLabel(QStringLiteral("★"));
        };
    });
    // A QPointer turns null when its widget is destroyed, which lets the last check see the
    // deletion without touching freed memory.
    QPointer<QWidget> accessory = view().titleStrip().embeddedTitleAccessoryHost();
    ASSERT_NE(accessory, nullptr);
    EXPECT_EQ(accessory->parentWidget(), view().viewport());
    reapply([](RichTextEditor &value) { value.scrollingTitle = QStringLiteral("Later"); });
    EXPECT_EQ(view().titleStrip().embeddedTitleAccessoryHost(), accessory)
        << "brought up to date in place";
    EXPECT_EQ(offered.first(), nullptr);
    EXPECT_EQ(offered.last(), accessory.data());

    reapply([](RichTextEditor &value) { value.titleAccessory = nullptr; });
    EXPECT_EQ(view().titleStrip().embeddedTitleAccessoryHost(), nullptr);
    // The accessory is deleted through a posted event, which a plain return to the test does not
    // deliver, so it is flushed here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(accessory.isNull());
}

TEST_F(EmbeddedTitleStripTest, AWindowDragHidesTheCloseButtonAndFadesTheBadges)
{
    open();
    MirvoTitleCloseButton &close = *view().titleStrip().embeddedTitleCloseButton();
    // Starts from a fully shown button, so that a target of zero can only come from the drag.
    close.setAlphaValue(1);
    view().titleStrip().setCloseButtonSuppressedForDrag(true);
    EXPECT_EQ(close.alphaTarget(), 0);
    // The badges fade over time: after 0.09 s some opacity is left, and after 0.19 s in all there
    // is none. The button's target, by contrast, is zero at once.
    fixture->scheduler.advanceSeconds(0.09);
    EXPECT_GT(view().titleStrip().floatingBadgeDragAlpha(), 0);
    fixture->scheduler.advanceSeconds(0.1);
    EXPECT_EQ(view().titleStrip().floatingBadgeDragAlpha(), 0);
    // While dragged, nothing reveals it.
    view().titleStrip().revealTitleCloseButton(false, 0.18);
    EXPECT_EQ(close.alphaTarget(), 0);

    // The end of the drag brings it back only over the strip, and a new drag within 0.1 s
    // keeps it hidden.
    // The probe itself: it asks again as the fixture's window goes.
    MirvoTitleHoverProbe *probe = view().titleStrip().embeddedTitleHoverProbe();
    // The probe is told that the pointer lies 5 points inside it, so the result does not depend on
    // where the real pointer is. The lambda holds the probe's address by value because it can be
    // called after this function's locals are gone.
    probe->pointerLocation = [probe] { return probe->mapToGlobal(QPoint(5, 5)); };
    view().titleStrip().setCloseButtonSuppressedForDrag(false);
    view().titleStrip().setCloseButtonSuppressedForDrag(true);
    // Waits past the 0.1 s delay of the drag that ended, so a reveal still pending from it would
    // have happened by now.
    fixture->scheduler.advanceSeconds(0.2);
    EXPECT_EQ(close.alphaTarget(), 0);
    view().titleStrip().setCloseButtonSuppressedForDrag(false);
    fixture->scheduler.advanceSeconds(0.2);
    EXPECT_EQ(QApplication::applicationState(), Qt::ApplicationActive);
    EXPECT_TRUE(view().titleStrip().embeddedTitleHoverProbe()->refreshMouseInside());
    EXPECT_EQ(close.alphaTarget(), 1);
    EXPECT_EQ(view().titleStrip().floatingBadgeDragAlpha(), 1);
}

TEST_F(EmbeddedTitleStripTest, TheTitleMenuPinsTheCloseButtonUntilItCloses)
{
    open();
    MirvoTitleCloseButton &close = *view().titleStrip().embeddedTitleCloseButton();
    MirvoTitleHoverProbe &probe = *view().titleStrip().embeddedTitleHoverProbe();
    // The pointer is placed away from the probe, so only the open menu can keep the button shown.
    QPoint pointer = probe.mapToGlobal(QPoint(300, 300));
    probe.pointerLocation = [&pointer] {
        return pointer;
    };
    QMenu menu;
    menu.addAction(QStringLiteral("Rename"));
    bool pinnedWhileOpen = false;
    // popUpTitleMenu returns only once the menu has closed, so the check is queued beforehand and
    // runs while the menu is open. It tries to hide the button, notes that the target stays at 1,
    // then closes the menu so that the call can return.
    QTimer::singleShot(0, &menu, [&] {
        view().titleStrip().hideTitleCloseButton();
        pinnedWhileOpen = view().titleStrip().titleMenuIsOpen() && close.alphaTarget() == 1;
        menu.close();
    });
    view().titleStrip().popUpTitleMenu(menu);
    EXPECT_TRUE(pinnedWhileOpen);
    EXPECT_FALSE(view().titleStrip().titleMenuIsOpen());
    EXPECT_EQ(close.alphaTarget(), 0);
}

TEST_F(EmbeddedTitleStripTest, ATextStartingWithALineFeedGetsTheProbeTextsHeadroom)
{
    open();
    fixture->view()->setPlainText(QStringLiteral("\nsecond"));
    // The first line is empty and has no glyphs to measure, so the rise of a fixed text is used,
    // kept between 0 and 12 and rounded up: 3.2 would give 4, and 14 would give 12.
    const double fallback =
        std::ceil(std::clamp(EmbeddedTitleMetrics::glyphRiseAboveAscender(
                                 view().document()->defaultFont(), QStringLiteral("Mljfí")),
                             0.0, 12.0));
    EXPECT_EQ(view().embeddedTitleBand().firstLineHeadroom(), fallback);
    fixture->view()->setPlainText(QString(300, u'a'));
    // A first line of plain "a" has nothing above the ascender, so it needs no headroom and the
    // fallback must not apply.
    EXPECT_EQ(view().embeddedTitleBand().firstLineHeadroom(), 0);
}

TEST_F(EmbeddedTitleStripTest, PressesBeforeTheViewTellTheTitleTextItsControlsAndTheChrome)
{
    open();
    // The queries on pointerCursor() below take window coordinates, while the points are worked
    // out in the view's, so each is mapped first.
    const auto inWindow = [&](QPointF viewPoint) {
        return QPointF(view().mapTo(view().window(), viewPoint.toPoint()));
    };
    const std::optional<QRectF> title = view().titleStrip().titleTextRect();
    ASSERT_TRUE(title);
    EXPECT_TRUE(view().titleStrip().embeddedTitleClickZone()->contains(title->center()));
    // The resize corner belongs to the part of the view that is on screen, so the points are taken
    // from the visible region and not from the view's full height.
    const QRectF shown(view().visibleRegion().boundingRect());
    const struct
    {
        const char *where;
        QPointF at;
        bool chrome;
    } cases[] = {
        {"the title", title->center(), true},
        {"the left margin", {10, shown.center().y()}, true},
        {"the right margin", {view().width() - 5.0, shown.center().y()}, true},
        {"the resize corner", {shown.right() - 10, shown.bottom() - 10}, true},
        {"the text", shown.center(), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(view().pointerCursor().pointIsOnChrome(inWindow(c.at)), c.chrome) << c.where;

    MirvoTitleCloseButton *close = view().titleStrip().embeddedTitleCloseButton();
    ASSERT_TRUE(close);
    const QPointF onClose = inWindow(QRectF(close->mapTo(&view(), QPoint(0, 0)),
                                            QSizeF(close->size()))
                                         .center());
    close->show();
    close->setAlphaValue(1);
    EXPECT_TRUE(view().pointerCursor().pointIsOnTitleControls(onClose));
    // The button is still shown as a widget but fully transparent, and then a press at its place
    // must not count as one on the title's controls.
    close->setAlphaValue(0);
    EXPECT_FALSE(view().pointerCursor().pointIsOnTitleControls(onClose));
    EXPECT_FALSE(view().pointerCursor().pointIsOnTitleControls(inWindow(shown.center())));

    reapply([](RichTextEditor &value) { value.scrollingTitle.reset(); });
    EXPECT_FALSE(view().titleStrip().titleTextRect());
}
