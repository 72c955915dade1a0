/*
 * Drives the color picker's section control and the grid of saved colors with mouse clicks and
 * enter and leave events, then compares selection, signals, accessible texts and visible state.
 * Colors go into the grid as loosely written text and come out as six upper-case hex digits, in
 * the swatches as well as in the select and remove signals. Clicking a swatch's remove badge
 * depends on order: the swatch has to be entered first.
 */
#include "platform/desktop/AccessibilitySettings.h"
#include "widgets/color/NoteColorPickerSectionControl.h"
#include "widgets/color/SavedNoteColorSwatch.h"
#include "widgets/color/SavedNoteColorsView.h"
#include "widgets/SectionSegment.h"

#include <QtGui/QAccessible>
#include <QtGui/QEnterEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace {

// The list order is the segment order, so the tests reach Themes, My Colors and Custom as segments
// 0, 1 and 2.
const QList<NoteColorPickerSection> allSections{NoteColorPickerSection::Themes,
                                                NoteColorPickerSection::MyColors,
                                                NoteColorPickerSection::Custom};

QStringList hexesOf(const SavedNoteColorsView &view)
{
    QStringList hexes;
    for (const SavedNoteColorSwatch *swatch : view.swatches())
        hexes.append(swatch->hex());
    return hexes;
}

// Sends the event directly instead of moving the pointer. sendEvent returns after delivery, so the
// hover state can be checked on the next line and the event may live on the stack.
void hover(QWidget *widget, bool inside)
{
    if (inside) {
        QEnterEvent enter(QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)),
                          widget->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget, &leave);
    }
}

} // namespace

TEST(SavedColorsTest, SectionsKeepTheirRawValuesAsTitles)
{
    EXPECT_EQ(Enums::rawValue(NoteColorPickerSection::MyColors), QStringLiteral("My Colors"));
    EXPECT_EQ(Enums::fromRaw<NoteColorPickerSection>(u"Custom"), NoteColorPickerSection::Custom);
    // The lookup is case-sensitive: "Custom" is found, "custom" gives no value.
    EXPECT_EQ(Enums::fromRaw<NoteColorPickerSection>(u"custom"), std::nullopt);
    EXPECT_EQ(NoteColorPickerSectionControl::title(NoteColorPickerSection::Themes),
              QStringLiteral("Themes"));
}

TEST(SavedColorsTest, SeparatorsHideBesideTheSelectedSegmentAndOnlyANewChoiceSlides)
{
    NoteColorPickerSectionControl control(allSections, NoteColorPickerSection::Themes);
    control.show();
    // Separator n stands between segments n - 1 and n. With segment 0 selected only separator 1
    // touches it; with segment 1 selected, further down, both are hidden.
    EXPECT_FALSE(control.isSeparatorVisible(1));
    EXPECT_TRUE(control.isSeparatorVisible(2));

    // The spy is connected before the first click, so that a signal from clicking the already
    // selected segment would be noticed.
    QSignalSpy changes(&control, &NoteColorPickerSectionControl::selectionChanged);
    QTest::mouseClick(control.segments().at(0), Qt::LeftButton);
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_FALSE(control.isAnimating());

    QTest::mouseClick(control.segments().at(1), Qt::LeftButton);
    EXPECT_EQ(control.selection(), NoteColorPickerSection::MyColors);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_TRUE(control.isAnimating());
    EXPECT_FALSE(control.isSeparatorVisible(1));
    EXPECT_FALSE(control.isSeparatorVisible(2));
    QAccessibleInterface *segment = QAccessible::queryAccessibleInterface(control.segments().at(1));
    EXPECT_EQ(segment->text(QAccessible::Name), QStringLiteral("My Colors"));
    EXPECT_EQ(segment->text(QAccessible::Value), QStringLiteral("Selected"));
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(control.segments().at(0))->text(QAccessible::Value),
        QStringLiteral("Not selected"));

    // The setting is changed by a static call and would carry over into other tests, so it is
    // switched back right after the click that needs it. The selection still changes, only without
    // the slide.
    AccessibilitySettings::setReduceMotion(true);
    QTest::mouseClick(control.segments().at(2), Qt::LeftButton);
    AccessibilitySettings::setReduceMotion(false);
    EXPECT_EQ(control.selection(), NoteColorPickerSection::Custom);
    EXPECT_FALSE(control.isAnimating());
}

TEST(SavedColorsTest, TheGridShowsTheCleanedListOrAPlaceholder)
{
    SavedNoteColorsView view;
    EXPECT_EQ(view.size(), QSize(268, 246));
    EXPECT_TRUE(view.showsPlaceholder());
    // Neither entry is a color of six hex digits, so the cleaned list is empty and the placeholder
    // stays.
    view.setColors({QStringLiteral("zz"), QStringLiteral("12345")});
    EXPECT_TRUE(view.showsPlaceholder());

    // The three spellings differ only in the "#" and in letter case; they become the same six
    // digits and are kept once.
    view.setColors({QStringLiteral("#ff8800"), QStringLiteral("ff8800"), QStringLiteral("FF8800")});
    EXPECT_FALSE(view.showsPlaceholder());
    EXPECT_EQ(hexesOf(view), QStringList{QStringLiteral("FF8800")});

    QStringList many;
    // Writes each number as six hex digits, padded with zeros: 0 becomes 000000 and 299 becomes
    // 00012B.
    for (int i = 0; i < 300; ++i)
        many.append(QStringLiteral("%1").arg(i, 6, 16, QLatin1Char('0')));
    view.setColors(many);
    const QStringList shown = hexesOf(view);
    // Of 300 colors the last 256 stay. The first 44, numbers 0 to 43, are dropped, so the list
    // starts at 44, which is 00002C.
    ASSERT_EQ(shown.size(), 256);
    EXPECT_EQ(shown.first(), QStringLiteral("00002C"));
    EXPECT_EQ(shown.last(), QStringLiteral("00012B"));
}

TEST(SavedColorsTest, SelectionAndActionsUseSixUpperCaseDigits)
{
    SavedNoteColorsView view;
    view.setColors({QStringLiteral("#ff8800"), QStringLiteral("00aa11")});
    const QList<SavedNoteColorSwatch *> swatches = view.swatches();
    ASSERT_EQ(swatches.size(), 2);

    // One leading "#" and the space at the end are cleaned away before the comparison. The second
    // try, with two "#", is no valid color and leaves the swatch unselected.
    view.setSelectedHex(QStringLiteral("#ff8800 "));
    EXPECT_TRUE(swatches.at(0)->isSelected());
    EXPECT_FALSE(swatches.at(1)->isSelected());
    view.setSelectedHex(QStringLiteral("##ff8800"));
    EXPECT_FALSE(swatches.at(0)->isSelected());

    QAccessibleInterface *button =
        QAccessible::queryAccessibleInterface(swatches.at(0)->selectButton());
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Saved color #FF8800"));
    EXPECT_EQ(swatches.at(0)->selectButton()->toolTip(), QStringLiteral("#FF8800"));
    EXPECT_EQ(swatches.at(0)->removeBadge()->accessibleName(),
              QStringLiteral("Remove saved color #FF8800"));

    QSignalSpy selects(&view, &SavedNoteColorsView::selectRequested);
    QSignalSpy removes(&view, &SavedNoteColorsView::removeRequested);
    view.show();
    // Handles the events queued by showing the view, so the swatches are laid out before they are
    // clicked.
    QCoreApplication::processEvents();
    QTest::mouseClick(swatches.at(1)->selectButton(), Qt::LeftButton);
    ASSERT_EQ(selects.size(), 1);
    // Signals carry the bare digits, while the tooltip and the accessible names put a "#" in
    // front.
    EXPECT_EQ(selects.first().first().toString(), QStringLiteral("00AA11"));

    // The badge takes clicks only while the pointer is over its swatch.
    SavedNoteColorSwatch *swatch = swatches.at(0);
    EXPECT_TRUE(swatch->removeBadge()->testAttribute(Qt::WA_TransparentForMouseEvents));
    hover(swatch, true);
    EXPECT_TRUE(swatch->isHovered());
    EXPECT_FALSE(swatch->removeBadge()->testAttribute(Qt::WA_TransparentForMouseEvents));
    QTest::mouseClick(swatch->removeBadge(), Qt::LeftButton, {}, QPoint(9, 9));
    ASSERT_EQ(removes.size(), 1);
    EXPECT_EQ(removes.first().first().toString(), QStringLiteral("FF8800"));
    // The swatch is still in use after its removal was requested: the view only emits the signal,
    // and nothing here answers it with a new color list.
    hover(swatch, false);
    EXPECT_TRUE(swatch->removeBadge()->testAttribute(Qt::WA_TransparentForMouseEvents));
}
