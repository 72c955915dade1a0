/*
 * Shows the same deleted note as a card and as a row in one host window, and checks their text,
 * layout, colours, taps, menu and accessibility. The fixture feeds both views through setInputs,
 * whose callbacks raise counters that the tests read back. Drawn results are checked by grabbing a
 * view and looking at pixels, which works because the sample entry puts blue text on white. Tests
 * that change the entry call setInputs again before they look.
 */
#include "TestSupport.h"
#include "library/deleted/DeletedNoteActionButton.h"
#include "library/deleted/DeletedNoteCard.h"
#include "library/deleted/DeletedNoteRow.h"
#include "library/deleted/DeletedNoteTexts.h"
#include "model/library/LibraryWindowIdentity.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtCore/QLocale>
#include <QtGui/QAccessible>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QCursor>
#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>
#include <memory>

namespace {

// White surfaces and blue text, so drawn text shows as bluish pixels.
DeletedNoteEntry deletedViewsEntry()
{
    DeletedNoteEntry entry;
    entry.id = QUuid::createUuid();
    entry.displayTitle = QStringLiteral("Trip");
    entry.preview = QStringLiteral("Pack the camera\nBook the ferry");
    entry.deletedAt = Date::now();
    // Deleted just now with the full retention ahead, so the views report 30 days left.
    entry.expiresAt = entry.deletedAt.addingSeconds(DeletedNoteEntry::retentionSeconds);
    entry.topHex = QStringLiteral("FFFFFF");
    // The leading # is deliberate here: the sample mixes fields with and without it, and both
    // forms have to be read as colours.
    entry.bottomHex = QStringLiteral("#FFFFFF");
    entry.headerHex = QStringLiteral("FFFFFF");
    entry.borderHex = QStringLiteral("00FF00");
    entry.textHex = QStringLiteral("0000FF");
    // Shown as 12 KB, which is 12,000 divided by 1,000.
    entry.storageBytes = 12'000;
    return entry;
}

bool deletedViewsHasText(const QImage &image, const QRect &box)
{
    // QRect's bottom and right are the last pixels inside the box, so the loops include them.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Pure blue text gives 255 and a white or grey surface gives 0. The limit of 60 also
            // accepts antialiased pixels that are about a quarter covered by a glyph.
            if (c.blue() - c.red() > 60)
                return true;
        }
    return false;
}

// Compares red, green and blue one by one and ignores alpha, so a translucent colour can match an
// opaque one. Tests that care about opacity check it separately.
bool deletedViewsNear(const QColor &a, const QColor &b, int tolerance = 4)
{
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

// Cards and rows in a host window named as the library window.
class DeletedNoteItemViewsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The expected dates and sizes are spelled the English way, so the default locale is fixed
        // before any view gets its inputs. TearDown puts the system locale back for the tests that
        // follow.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_host.setObjectName(QString::fromLatin1(LibraryWindowIdentity::objectName));
        m_host.setGeometry(100, 100, 900, 400);
        QCursor::setPos(20, 20); // no button starts hovered
        m_card = new DeletedNoteCard(&m_host);
        m_row = new DeletedNoteRow(&m_host);
        setInputs(deletedViewsEntry());
        // The height is asked for after setInputs, so it is worked out for a card that already has
        // its entry.
        m_card->setGeometry(10, 10, 280, m_card->heightForWidth(280));
        m_row->setGeometry(10, 300, 860, DeletedNoteRow::rowHeight);
        m_host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_host));
    }

    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // Builds inputs whose callbacks only count. They capture the fixture, and both views share the
    // counters, so a test that goes through the views in turn resets them in between.
    DeletedNoteItemInputs inputsFor(DeletedNoteEntry entry, bool selected = false)
    {
        DeletedNoteItemInputs inputs;
        inputs.entry = std::move(entry);
        inputs.isSelected = selected;
        inputs.onTap = [this] {
            ++taps;
        };
        inputs.onRestore = [this] {
            ++restores;
        };
        inputs.onDeletePermanently = [this] {
            ++deletions;
        };
        inputs.fillContextMenu = [this](QMenu &menu) {
            ++menus;
            menu.addAction(QStringLiteral("Restore"));
        };
        return inputs;
    }

    void setInputs(DeletedNoteEntry entry, bool selected = false)
    {
        m_card->setInputs(inputsFor(entry, selected));
        m_row->setInputs(inputsFor(entry, selected));
    }

    QWidget m_host;
    DeletedNoteCard *m_card = nullptr;
    DeletedNoteRow *m_row = nullptr;
    int taps = 0;
    int restores = 0;
    int deletions = 0;
    int menus = 0;
};

TEST_F(DeletedNoteItemViewsTest, CardShowsTitlePreviewDaysLeftAndSize)
{
    EXPECT_EQ(m_card->accessibilityText(), QStringLiteral("Trip, 30 days left, 12 KB"));
    EXPECT_EQ(m_card->shownPreview(), QStringLiteral("Pack the camera\nBook the ferry"));
    EXPECT_FALSE(m_card->showsPlaceholder());
    for (const auto symbol : {u"arrow.uturn.backward", u"trash", u"lock.fill", u"note.text"})
        EXPECT_TRUE(SymbolRegistry::contains(symbol));

    const QImage image = m_card->grab().toImage();
    const int w = m_card->width();
    const int h = m_card->height();
    // Past the header symbol (14 + 13 pt), where only the title is drawn.
    EXPECT_TRUE(deletedViewsHasText(image, QRect(46, 12, 60, 20)));
    EXPECT_TRUE(deletedViewsHasText(image, QRect(14, 58, 120, 40)));
    // Footer: days left and size on the left, the buttons on the right.
    EXPECT_TRUE(deletedViewsHasText(image, QRect(14, h - 40, 80, 32)));
    const QRect restore = m_card->restoreButton().geometry();
    const QRect remove = m_card->deleteButton().geometry();
    // QRect::right is left + width - 1, so a 14-point margin in a 280-point card puts the last
    // button pixel at 265. The extra 1 in the gap below has the same cause.
    EXPECT_EQ(remove.right(), w - 14 - 1);
    EXPECT_EQ(remove.left() - restore.right() - 1, 8);
    // Goes through QRectF because QRect::center rounds to whole pixels. With a height of 209 and a
    // footer of 48 the centre is 185.
    EXPECT_DOUBLE_EQ(QRectF(restore).center().y(), h - DeletedNoteCard::footerHeight / 2.0);
    // Empty header, header 44, preview at least 88 + 28, divider, footer 48.
    EXPECT_EQ(h, 44 + 116 + 1 + 48);

    // Without a title the same header box must hold no blue, which proves that the earlier match
    // came from the title and not from the symbol.
    DeletedNoteEntry untitled = deletedViewsEntry();
    untitled.displayTitle.clear();
    setInputs(untitled);
    EXPECT_FALSE(deletedViewsHasText(m_card->grab().toImage(), QRect(46, 12, 60, 20)));
}

TEST_F(DeletedNoteItemViewsTest, EmptyPreviewsShowAPlaceholderOnTheCardAndNothingInTheRow)
{
    struct Case
    {
        bool locked;
        const char *placeholder;
    };
    // Locking changes the card's wording, while the row's preview line stays empty in both cases.
    for (const Case c : {Case{true, "Locked note"}, Case{false, "Empty note"}}) {
        DeletedNoteEntry entry = deletedViewsEntry();
        entry.preview.clear();
        entry.isLocked = c.locked;
        setInputs(entry);
        EXPECT_TRUE(m_card->showsPlaceholder());
        EXPECT_EQ(m_card->shownPreview(), QString::fromLatin1(c.placeholder));
        EXPECT_TRUE(m_row->previewLine().isEmpty());
    }
}

TEST_F(DeletedNoteItemViewsTest, LongPreviewsStopAtFiveCardLinesAndOneRowLine)
{
    DeletedNoteEntry entry = deletedViewsEntry();
    entry.preview = QStringLiteral("one\ntwo\nthree\nfour\nfive\nsix\nseven\neight");
    setInputs(entry);
    const int lineHeight = qCeil(QFontMetricsF(Fonts::system(13)).lineSpacing());
    const int top = DeletedNoteCard::headerHeight + 14;
    // A sixth line must have room above the footer. Otherwise its absence below could come from
    // clipping and would not prove the five-line limit.
    ASSERT_LT(top + 6 * lineHeight, m_card->height() - DeletedNoteCard::footerHeight);
    const QImage image = m_card->grab().toImage();
    EXPECT_TRUE(deletedViewsHasText(image, QRect(14, top + 4 * lineHeight, 100, lineHeight)));
    // The box is trimmed by 2 points at the top and bottom, so strokes of the fifth line that
    // reach past its own box are not taken for a sixth line.
    EXPECT_FALSE(
        deletedViewsHasText(image, QRect(14, top + 5 * lineHeight + 2, 200, lineHeight - 4)));
    EXPECT_EQ(m_row->previewLine(), QStringLiteral("one two three four five six seven eight"));
}

TEST_F(DeletedNoteItemViewsTest, BadHexFieldsDrawInHalfGrey)
{
    const QColor grey = QColor::fromRgbF(0.5f, 0.5f, 0.5f);
    // Wrong lengths and non-hex letters are refused as a whole: three digits are not expanded, and
    // eight are not read as a colour with alpha.
    for (const char *hex : {"", "FFF", "FFFFFF00", "FFFFFG", "zz"}) {
        SCOPED_TRACE(hex);
        DeletedNoteEntry entry = deletedViewsEntry();
        entry.topHex = entry.bottomHex = QString::fromLatin1(hex);
        setInputs(entry);
        // Between the preview text and the divider only the gradient shows.
        const QColor surface = m_card->grab().toImage().pixelColor(200, 150);
        EXPECT_TRUE(deletedViewsNear(surface, grey)) << surface.name().toStdString();
    }
    DeletedNoteEntry hashed = deletedViewsEntry();
    // Every # is dropped, wherever it stands, which leaves FF0000.
    hashed.topHex = hashed.bottomHex = QStringLiteral("#F#F#0000");
    setInputs(hashed);
    EXPECT_TRUE(deletedViewsNear(m_card->grab().toImage().pixelColor(200, 150), Qt::red));
}

TEST_F(DeletedNoteItemViewsTest, SelectionThickensTheCardOutlineAndTintsTheRow)
{
    const QColor accent = QGuiApplication::palette().color(QPalette::Highlight);
    EXPECT_DOUBLE_EQ(m_card->outlineWidth(), 1.5);
    EXPECT_TRUE(deletedViewsNear(m_card->outlineColor(), QColor(0, 255, 0)));
    EXPECT_EQ(m_row->backgroundColor().alpha(), 0);

    setInputs(deletedViewsEntry(), true);
    EXPECT_DOUBLE_EQ(m_card->outlineWidth(), 3);
    EXPECT_EQ(m_card->outlineColor(), accent);
    // The point lies on the top edge halfway along the 280-point width, clear of the rounded
    // corners and inside the thicker outline.
    EXPECT_TRUE(deletedViewsNear(m_card->grab().toImage().pixelColor(140, 1), accent, 12));
    EXPECT_TRUE(deletedViewsNear(m_row->backgroundColor(), accent));
    EXPECT_NEAR(m_row->backgroundColor().alphaF(), 0.16, 0.01);

    setInputs(deletedViewsEntry(), false);
    EXPECT_DOUBLE_EQ(m_card->outlineWidth(), 1.5);
    EXPECT_TRUE(deletedViewsNear(m_card->outlineColor(), QColor(0, 255, 0)));
}

TEST_F(DeletedNoteItemViewsTest, RowShowsTitlePreviewTimeSizeAndDaysLeft)
{
    EXPECT_EQ(m_row->height(), 54);
    EXPECT_EQ(m_row->accessibilityText(), QStringLiteral("Trip, 30 days left, 12 KB"));
    EXPECT_EQ(m_row->previewLine(), QStringLiteral("Pack the camera Book the ferry"));
    DeletedNoteEntry entry = deletedViewsEntry();
    entry.deletedAt = Date::fromIso8601(u"2026-03-04T15:07:00Z").value();
    entry.expiresAt = entry.deletedAt.addingSeconds(DeletedNoteEntry::retentionSeconds);
    setInputs(entry);
    // The stamp is in UTC but the row shows local time, so the expected text goes through the same
    // conversion and holds in any time zone. The locale below is the default one set in SetUp.
    const QDateTime local = entry.deletedAt.toQDateTime().toLocalTime();
    const QLocale locale;
    EXPECT_EQ(m_row->deletionTimeText(), locale.toString(local.date(), QLocale::ShortFormat) +
                                             u' ' +
                                             locale.toString(local.time(), QLocale::ShortFormat));
    EXPECT_EQ(m_row->accessibilityText(), QStringLiteral("Trip, Deletes today, 12 KB"));
    const QRect remove = m_row->deleteButton().geometry();
    EXPECT_EQ(remove.right(), m_row->width() - 12 - 1);
    EXPECT_EQ(remove.left() - m_row->restoreButton().geometry().right() - 1, 12);
    EXPECT_DOUBLE_EQ(QRectF(remove).center().y(), 27.0);
}

TEST_F(DeletedNoteItemViewsTest, ButtonsActOnTheirEntryAloneAndTheShapeTakesTaps)
{
    // The casts give both pointers the common base type, which the braced list needs to have a
    // single element type.
    for (DeletedNoteItemView *item :
         {static_cast<DeletedNoteItemView *>(m_card), static_cast<DeletedNoteItemView *>(m_row)}) {
        taps = restores = deletions = 0;
        // With no position given, QTest clicks the centre of the button. The tap counter must stay
        // at 0, so the click may not reach the item beneath as well.
        QTest::mouseClick(&item->restoreButton(), Qt::LeftButton);
        QTest::mouseClick(&item->deleteButton(), Qt::LeftButton);
        EXPECT_EQ(restores, 1);
        EXPECT_EQ(deletions, 1);
        EXPECT_EQ(taps, 0);
        QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, QPoint(100, 30));
        EXPECT_EQ(taps, 1);
        // A press that moves is no tap.
        QTest::mousePress(item, Qt::LeftButton, Qt::NoModifier, QPoint(100, 30));
        QTest::mouseMove(item, QPoint(160, 40));
        // The release point is still inside both the card and the 54-point row, so it is the
        // movement that cancels the tap, not leaving the shape.
        QTest::mouseRelease(item, Qt::LeftButton, Qt::NoModifier, QPoint(160, 40));
        EXPECT_EQ(taps, 1);
    }
    // The card's rounded corner is not its shape; the row's whole rectangle is. (A null point
    // would mean the centre to QTest.)
    QTest::mouseClick(m_card, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    // Still 1 from the row's turn in the loop, which reset the counters before its own single tap.
    EXPECT_EQ(taps, 1);
    QTest::mouseClick(m_row, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    EXPECT_EQ(taps, 2);
}

TEST_F(DeletedNoteItemViewsTest, ContextMenuComesFromThePaneAndTapsNothing)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 30),
                            m_card->mapToGlobal(QPoint(100, 30)));
    QCoreApplication::sendEvent(m_card, &event);
    // The count is checked right after sendEvent, so the menu must be filled while the event is
    // handled. Only its appearance on screen is waited for.
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(taps, 0);
    QMenu *menu = m_card->findChild<QMenu *>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(processEventsUntil([menu] { return menu->isVisible(); }));
    menu->close();
}

TEST_F(DeletedNoteItemViewsTest, AssistiveToolsFindOneElementWithTheSummaryAndBothActions)
{
    setInputs(deletedViewsEntry(), true);
    for (DeletedNoteItemView *item :
         {static_cast<DeletedNoteItemView *>(m_card), static_cast<DeletedNoteItemView *>(m_row)}) {
        restores = deletions = 0;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Trip, 30 days left, 12 KB"));
        EXPECT_TRUE(accessible->state().selected);
        // The two buttons are not exposed as children. Assistive tools reach them through the
        // named actions below, which run the same callbacks as clicks.
        EXPECT_EQ(accessible->childCount(), 0);
        QAccessibleActionInterface *actions = accessible->actionInterface();
        ASSERT_NE(actions, nullptr);
        EXPECT_EQ(actions->actionNames(), (QStringList{QStringLiteral("Restore Note"),
                                                       QStringLiteral("Delete Permanently")}));
        actions->doAction(QStringLiteral("Restore Note"));
        actions->doAction(QStringLiteral("Delete Permanently"));
        EXPECT_EQ(restores, 1);
        EXPECT_EQ(deletions, 1);
    }
    // The state is queried again after the new inputs, so the selected flag has to follow them and
    // not keep its earlier value.
    setInputs(deletedViewsEntry(), false);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(m_row)->state().selected);
}
