/*
 * Checks a button whose owner fills its menu through a callback, and how that button draws its
 * label. A real click opens the menu and a queued timer reads and closes it, so the callback and
 * the popup run as they do for a user.
 */
#include "library/list/LibraryActionsMenu.h"

#include "MenuTestSupport.h"

#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

namespace {

// Clicks the button and reads its menu while it is open, then closes it.
QStringList actionsMenuTestOpen(LibraryActionsMenu &button)
{
    QStringList titles;
    // Queued before the click because the titles are returned right after it: the timer has to
    // fire inside mouseClick, while the menu is open.
    QTimer::singleShot(0, &button, [&] {
        if (QMenu *menu = button.menu()) {
            titles = menuItemTitles(*menu);
            menu->close();
        }
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    return titles;
}

} // namespace

TEST(LibraryActionsMenuTest, FillsItsMenuAfreshAtEachOpening)
{
    QWidget host;
    host.setObjectName(u"mirvo-library"_qs);
    auto *layout = new QHBoxLayout(&host);
    auto *button = new LibraryActionsMenu;
    button->setText(u"…"_qs);
    layout->addWidget(button);
    int openings = 0;
    button->setFillMenu([&](QMenu &menu) {
        ++openings;
        menu.addAction(QStringLiteral("Open"));
        // Without a clear between openings, the second one would read Open, Open, Opened 2 times.
        if (openings > 1)
            menu.addAction(QStringLiteral("Opened %1 times").arg(openings));
    });
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));

    EXPECT_EQ(actionsMenuTestOpen(*button), QStringList{u"Open"_qs});
    EXPECT_EQ(actionsMenuTestOpen(*button), (QStringList{u"Open"_qs, u"Opened 2 times"_qs}));
    EXPECT_EQ(openings, 2);

    EXPECT_EQ(button->toolTip(), u"Note Actions"_qs);
    EXPECT_EQ(button->accessibleName(), u"Note Actions"_qs);
    EXPECT_EQ(button->size(), button->sizeHint());
}

TEST(LibraryActionsMenuTest, DrawsItsLabelBorderlessAndWithoutAMenuArrow)
{
    const QColor tint(0x20, 0x70, 0xd0);
    LibraryActionsMenu button;
    button.setText(u"…"_qs);
    button.setTint(tint);
    EXPECT_EQ(button.palette().color(QPalette::ButtonText), tint);

    // The same label on a plain borderless button with no menu draws the same.
    QToolButton plain;
    plain.setAutoRaise(true);
    plain.setText(u"…"_qs);
    plain.setPalette(button.palette());
    // Each button is resized to its own hint below, and images of different sizes never compare
    // equal, so the hints must agree first.
    ASSERT_EQ(button.sizeHint(), plain.sizeHint());
    button.resize(button.sizeHint());
    plain.resize(plain.sizeHint());
    EXPECT_EQ(button.grab().toImage(), plain.grab().toImage());
}
