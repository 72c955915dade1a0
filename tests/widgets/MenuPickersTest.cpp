/*
 * Builds picker and toggle views with callbacks, drives their rows with synthetic mouse clicks or
 * the accessibility press action, and reads the outcome from the rows, their accessible texts and
 * what the callbacks collected. The helpers cover the accessible reads, the press and the list of
 * ticked labels. Callbacks capture test locals by reference, so those locals are declared before
 * the view that holds the callback and outlive it. Sizes are checked in fixed numbers, 25 to a
 * row, and the click points follow from them.
 */
#include "widgets/pickers/AlignmentPickerView.h"
#include "widgets/pickers/CloseStylePickerView.h"
#include "widgets/TitleBarTogglesView.h"

#include <QtGui/QAccessible>
#include <QtGui/QEnterEvent>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetAction>
#include <gtest/gtest.h>

namespace {

QString menuPickerAccessible(QWidget *row, QAccessible::Text kind)
{
    return QAccessible::queryAccessibleInterface(row)->text(kind);
}

// Presses the row through its accessibility action, with no mouse event involved. The ASSERT needs
// a function returning void, and it leaves only this helper: the calling test carries on after a
// failure here.
void menuPickerPress(QWidget *row)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(row);
    ASSERT_EQ(accessible->role(), QAccessible::Button);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Returns the labels in row order, so comparing with a one-item list shows both that the right row
// is ticked and that no other is.
QStringList menuPickerTicks(const QList<MenuChoiceRow *> &rows)
{
    QStringList ticked;
    for (const MenuChoiceRow *row : rows) {
        if (row->isSelected())
            ticked.append(row->label());
    }
    return ticked;
}

} // namespace

TEST(MenuPickersTest, AToggleRowFlipsItsOwnTickBeforeItsHandlerAndOnlyForAClickInside)
{
    QList<bool> seenTicks;
    // The handler below reads this pointer through its reference capture, so it has to be assigned
    // after the view is built and before the first click.
    TitleBarToggleRow *row = nullptr;
    TitleBarTogglesView view({{QStringLiteral("Show Title"), true, {}},
                              {QStringLiteral("Pin Title"), false,
                               [&] {
                                   seenTicks.append(row->isOn());
                               }},
                              {QStringLiteral("Show Divider Line"), true, {}}});
    // The view is brought to its minimum width so that the exact geometry below does not depend on
    // a default window size.
    view.resize(view.minimumWidth(), view.height());
    view.show();
    ASSERT_EQ(view.rows().size(), 3);
    // Three rows of 25 give the height of 75.
    EXPECT_EQ(view.size(), QSize(188, 75));
    row = view.rows()[1];
    EXPECT_EQ(view.rows()[0]->geometry(), QRect(0, 0, 188, 25)) << "the first row on top";
    EXPECT_EQ(row->geometry(), QRect(0, 25, 188, 25));
    EXPECT_EQ(menuPickerAccessible(row, QAccessible::Name), QStringLiteral("Pin Title"));
    EXPECT_EQ(menuPickerAccessible(row, QAccessible::Description),
              QStringLiteral("Toggles this title bar option"));
    EXPECT_EQ(menuPickerAccessible(row, QAccessible::Value), QStringLiteral("Off"));

    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(40, 12));
    // The handler stores the tick as it stands during the call. The row starts off, so a handler
    // running before the flip would have stored false.
    EXPECT_EQ(seenTicks, QList<bool>{true}) << "the tick flips before the handler runs";
    EXPECT_EQ(menuPickerAccessible(row, QAccessible::Value), QStringLiteral("On"));
    menuPickerPress(row);
    EXPECT_EQ(seenTicks, (QList<bool>{true, false})) << "the press acts like a click";

    // Pressed inside, released outside: nothing.
    QTest::mousePress(row, Qt::LeftButton, {}, QPoint(40, 12));
    // The row is 25 high, so y 40 lies below it. The release is still sent to the row that took
    // the press, and the row must judge the position itself.
    QTest::mouseRelease(row, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(seenTicks.size(), 2);
    EXPECT_FALSE(row->isOn());
}

TEST(MenuPickersTest, ChoosingAnAlignmentMovesTheTickAndReportsOnce)
{
    QList<TitleAlignment> chosen;
    AlignmentPickerView picker(TitleAlignment::Center,
                               [&](TitleAlignment alignment) { chosen.append(alignment); });
    EXPECT_EQ(picker.minimumWidth(), 140);
    EXPECT_EQ(picker.height(), 75);
    const QList<MenuChoiceRow *> &rows = picker.rows();
    ASSERT_EQ(rows.size(), 3);
    // The picker starts at Center, which is row 1; Right is row 2.
    EXPECT_EQ(menuPickerTicks(rows), QStringList{QStringLiteral("Center")});
    EXPECT_EQ(menuPickerAccessible(rows[2], QAccessible::Name),
              QStringLiteral("Title alignment: Right"));
    EXPECT_EQ(menuPickerAccessible(rows[1], QAccessible::Value), QStringLiteral("Selected"));
    // An unticked choice has an empty value, unlike a toggle row, which says "Off".
    EXPECT_EQ(menuPickerAccessible(rows[2], QAccessible::Value), QString());

    rows[2]->click();
    EXPECT_EQ(chosen, QList<TitleAlignment>{TitleAlignment::Right});
    EXPECT_EQ(picker.current(), TitleAlignment::Right);
    EXPECT_EQ(menuPickerTicks(rows), QStringList{QStringLiteral("Right")});
    EXPECT_EQ(menuPickerAccessible(rows[1], QAccessible::Value), QString());
    EXPECT_EQ(menuPickerAccessible(rows[2], QAccessible::Value), QStringLiteral("Selected"));

    // Right is already current here, so the second entry in the list can only come from pressing
    // the selected row again.
    menuPickerPress(rows[2]);
    EXPECT_EQ(chosen, (QList<TitleAlignment>{TitleAlignment::Right, TitleAlignment::Right}))
        << "the selected row still reports";
}

TEST(MenuPickersTest, TheStylePickerListsTheEightStylesWithTheCurrentOneTicked)
{
    QList<CloseButtonXStyle> chosen;
    // Rounded is the style whose row reads "Hollow", as the tick check below shows: labels and
    // enumerator names differ, so neither can be derived from the other.
    CloseStylePickerView picker(CloseButtonXStyle::Rounded,
                                [&](CloseButtonXStyle style) { chosen.append(style); });
    QStringList labels;
    for (const MenuChoiceRow *row : picker.rows())
        labels.append(row->label());
    EXPECT_EQ(labels, (QStringList{"Classic", "Chonky", "Hollow", "Pixel", "Criss Cross", "Dot",
                                   "Square", "Heart"}));
    EXPECT_EQ(picker.minimumWidth(), 160);
    // Eight rows of 25 make 200.
    EXPECT_EQ(picker.height(), 200);
    EXPECT_EQ(menuPickerTicks(picker.rows()), QStringList{QStringLiteral("Hollow")});
    EXPECT_EQ(menuPickerAccessible(picker.rows().last(), QAccessible::Name),
              QStringLiteral("Close button style: Heart"));
    EXPECT_EQ(menuPickerAccessible(picker.rows().last(), QAccessible::Description),
              QStringLiteral("Applies this close button style"));
    menuPickerPress(picker.rows().last());
    EXPECT_EQ(chosen, QList<CloseButtonXStyle>{CloseButtonXStyle::Heart});
    EXPECT_EQ(picker.currentStyle(), CloseButtonXStyle::Heart);
}

TEST(MenuPickersTest, AClickOnARowKeepsTheMenuOpen)
{
    int toggles = 0;
    QMenu menu;
    // The menu owns the action as its parent, and the action takes over the view with
    // setDefaultWidget, so neither is deleted by hand.
    auto *item = new QWidgetAction(&menu);
    auto *view = new TitleBarTogglesView({{QStringLiteral("Pin Title"), false, [&] {
                                               ++toggles;
                                           }}});
    item->setDefaultWidget(view);
    menu.addAction(item);
    menu.popup(QPoint(100, 100));
    // A popup is shown asynchronously; the click has to wait until the window is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    TitleBarToggleRow *row = view->rows().constFirst();
    // A mouse event the row did not accept would travel on to its parent widgets, the menu among
    // them, which could then close. This is why the menu's visibility is checked after the click.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(40, 12));
    EXPECT_EQ(toggles, 1);
    EXPECT_TRUE(row->isOn());
    EXPECT_TRUE(menu.isVisible());
    menu.hide();
}

TEST(MenuPickersTest, AHoveredRowSitsOnTheAccentHighlight)
{
    AlignmentPickerView picker(TitleAlignment::Left, {});
    picker.resize(140, 75);
    // The picker is never shown, so nothing would lay out its rows; activating the layout gives
    // them their geometry at once.
    picker.layout()->activate();
    MenuChoiceRow *row = picker.rows().constFirst();
    ASSERT_EQ(row->size(), QSize(140, 25));
    // Renders the row alone, once per call, so the same pixel can be compared before and after the
    // hover.
    const auto render = [&] {
        QImage image(row->size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised memory, so it is cleared before the row draws over it.
        image.fill(Qt::transparent);
        row->render(&image);
        return image;
    };
    const QColor accent = row->palette().color(QPalette::Highlight);
    EXPECT_NE(render().pixelColor(120, 12), accent);
    // The event goes straight to the row, so the test does not depend on where the real pointer
    // is.
    QEnterEvent enter(QPointF(60, 12), QPointF(60, 12), QPointF(60, 12));
    QApplication::sendEvent(row, &enter);
    EXPECT_TRUE(row->isHovered());
    const QImage hovered = render();
    EXPECT_EQ(hovered.pixelColor(120, 12), accent) << "inside the highlight";
    // x 3 falls inside the 7-point margin that the highlight leaves free at the row's edge.
    EXPECT_NE(hovered.pixelColor(3, 12), accent) << "7 points in from the edge";
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(row, &leave);
    EXPECT_FALSE(row->isHovered());
}
