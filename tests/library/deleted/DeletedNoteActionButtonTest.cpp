/*
 * Drives one icon button in a small shown host window and watches its hover fade, its clicks and
 * what it tells assistive tools. Hovering is simulated with enter and leave events, after which
 * the tests wait for the hover progress to reach its end value before comparing colours and
 * pixels.
 */
#include "TestSupport.h"
#include "library/deleted/DeletedNoteActionButton.h"
#include "model/library/LibraryWindowIdentity.h"

#include <QtGui/QAccessible>
#include <QtGui/QCursor>
#include <QtGui/QEnterEvent>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

class DeletedNoteActionButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_host.setObjectName(QString::fromLatin1(LibraryWindowIdentity::objectName));
        m_host.setGeometry(100, 100, 120, 80);
        // The pointer starts outside, so only a test's own events hover the button.
        QCursor::setPos(20, 20);
        // The host is the button's parent and deletes it, so the fixture keeps a plain pointer. Of
        // the two colours, red is the icon's colour under the pointer and the translucent blue its
        // colour at rest.
        m_button = new DeletedNoteActionButton(
            {QStringLiteral("trash"), QStringLiteral("Delete Permanently"), QColor(255, 0, 0),
             QColor(0, 0, 255, 184)},
            [this] { ++m_presses; }, &m_host);
        m_button->move(20, 20);
        m_host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_host));
    }

    // Sends the event straight to the button without moving the real pointer. The hovered flag
    // changes at once, while the fade needs the event loop to run.
    void hover(bool inside)
    {
        if (inside) {
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), m_button->mapToGlobal(QPointF(1, 1)));
            QCoreApplication::sendEvent(m_button, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(m_button, &leave);
        }
    }

    // Samples the left edge at mid-height of the 28-point square, away from the icon in the
    // middle, so a change here comes from the fill.
    QColor cornerPixel() const { return m_button->grab().toImage().pixelColor(3, 14); }

    QWidget m_host;
    DeletedNoteActionButton *m_button = nullptr;
    int m_presses = 0;
};

TEST_F(DeletedNoteActionButtonTest, RestsAsAnIconAndFadesItsFillInAndOutWithThePointer)
{
    EXPECT_EQ(m_button->size(), QSize(28, 28));
    EXPECT_FALSE(m_button->isHovered());
    EXPECT_EQ(m_button->iconColor(), QColor(0, 0, 255, 184));
    // At rest nothing but the icon is drawn: the corner shows what lies behind.
    const QColor behind = cornerPixel();

    hover(true);
    EXPECT_TRUE(m_button->isHovered());
    ASSERT_TRUE(processEventsUntil([this] { return m_button->hoverProgress() == 1; }));
    EXPECT_EQ(m_button->iconColor(), QColor(255, 0, 0));
    const QColor filled = cornerPixel();
    EXPECT_NE(filled, behind);
    // Red must gain on blue, which shows that the fill is tinted towards the red hover colour and
    // is not just a neutral darkening.
    EXPECT_GT(filled.red() - filled.blue(), behind.red() - behind.blue());

    hover(false);
    EXPECT_FALSE(m_button->isHovered());
    ASSERT_TRUE(processEventsUntil([this] { return m_button->hoverProgress() == 0; }));
    EXPECT_EQ(m_button->iconColor(), QColor(0, 0, 255, 184));
    EXPECT_EQ(cornerPixel(), behind);
}

TEST_F(DeletedNoteActionButtonTest, TheWholeSquareTakesClicksAndTheLabelIsTipAndName)
{
    QTest::mouseClick(m_button, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    EXPECT_EQ(m_presses, 1);
    // Together with (1, 1) this covers opposite corners of the square, whose last pixel is (27,
    // 27).
    QTest::mouseClick(m_button, Qt::LeftButton, Qt::NoModifier, QPoint(26, 26));
    EXPECT_EQ(m_presses, 2);
    QTest::mouseClick(m_button, Qt::RightButton, Qt::NoModifier, QPoint(14, 14));
    EXPECT_EQ(m_presses, 2);

    EXPECT_EQ(m_button->toolTip(), QStringLiteral("Delete Permanently"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(m_button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Delete Permanently"));
    EXPECT_EQ(accessible->role(), QAccessible::Button);
}

TEST_F(DeletedNoteActionButtonTest, ANewLookKeepsTheHover)
{
    hover(true);
    m_button->setLook({QStringLiteral("arrow.uturn.backward"), QStringLiteral("Restore Note"),
                       QColor(0, 128, 0), QColor(10, 10, 10)});
    EXPECT_TRUE(m_button->isHovered());
    EXPECT_EQ(m_button->toolTip(), QStringLiteral("Restore Note"));
}
