#include "ScopedCompositor.h"
#include "WindowsFixture.h"
#include "platform/desktop/ScreenSpace.h"
#include "widgets/VisibleWindows.h"
#include "widgets/popovers/AnchoredAlert.h"
#include "windows/manager/NoteKeyFocus.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/window/NoteBackdropBlur.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <limits>

namespace {

const Rect noteFrame{24, 396, 330, 480};

} // namespace

TEST(NoteWindowTest, IsAFramelessToolPanelShownWithoutActivation)
{
    NoteWindow window(noteFrame);
    EXPECT_EQ(window.windowType(), Qt::Tool);
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(window.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_FALSE(window.isOpaque());
}

TEST(NoteWindowTest, AnAlertFromOneOfItsPanelsHangsOnItNotOnAWindowAboveIt)
{
    QWidget outer;
    outer.show();
    NoteWindow window(noteFrame);
    window.setParent(&outer, window.windowFlags());
    window.show();
    QWidget panel(&window, Qt::Tool);
    panel.show();
    EXPECT_EQ(AnchoredAlert::hostAt({}, &panel), &window);
}

TEST(NoteWindowTest, FrameIsKeptInScreenSpace)
{
    NoteWindow window(noteFrame);
    EXPECT_EQ(window.frame(), noteFrame);
    EXPECT_EQ(QRectF(window.geometry()), ScreenSpace::toQt(noteFrame));
    window.setFrame({100, 50, 400, 300});
    EXPECT_EQ(window.frame(), Rect(100, 50, 400, 300));
}

TEST(NoteWindowTest, OnlyUserMovesAreReported)
{
    NoteWindow window(noteFrame);
    window.show();
    QList<Rect> reported;
    QObject::connect(&window, &NoteWindow::frameChangedByUser,
                     [&](const Rect &frame) { reported.append(frame); });
    // Shown, not yet exposed: the window manager's passing places while it maps the window.
    window.move(0, 0);
    EXPECT_TRUE(reported.isEmpty());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.setFrame({40, 40, 330, 480});
    EXPECT_TRUE(reported.isEmpty());
    window.move(window.pos() + QPoint(10, 0));
    ASSERT_FALSE(reported.isEmpty());
    EXPECT_EQ(reported.constLast().x(), 50);
    reported.clear();
    window.programmaticFrameFlightDepth = 1;
    window.move(window.pos() + QPoint(10, 0));
    EXPECT_TRUE(reported.isEmpty());
}

TEST(NoteWindowTest, LevelChangesKeepTheWindowOnScreen)
{
    NoteWindow window(noteFrame);
    window.show();
    window.setLevel(NoteWindow::Level::Floating);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    window.setLevel(NoteWindow::Level::Normal);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window.windowType(), Qt::Tool);
}

class NoteWindowWithManagerTest : public WindowsFixture
{};

TEST_F(NoteWindowWithManagerTest, SuppressedFrontOrdersAreIgnoredButRegardlessStillShows)
{
    NoteWindowManager &manager = startDesktop().manager();
    NoteWindow window(noteFrame);
    const QUuid id = QUuid::createUuid();
    window.noteID = id;
    window.windowManager = &manager;
    manager.userHiddenNoteIDs.insert(id);

    window.suppressOrderFront = true;
    window.orderFront();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(manager.userHiddenNoteIDs.contains(id));

    window.orderFrontRegardless();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(manager.userHiddenNoteIDs.contains(id));

    window.orderOut();
    EXPECT_FALSE(window.isVisible());
    window.suppressOrderFront = false;
    window.orderFront();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(VisibleWindows::frontToBack().constFirst(), &window);
}

TEST(NoteWindowTest, WithoutACompositorTheCornersAreMaskedAwayUntilOneComes)
{
    ScopedCompositor compositor(false);
    NoteWindow window(noteFrame);
    window.show();
    EXPECT_TRUE(window.testAttribute(Qt::WA_TranslucentBackground));
    const QRegion mask = window.mask();
    ASSERT_FALSE(mask.isEmpty());
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_TRUE(mask.contains(QPoint(165, 240)));
    EXPECT_TRUE(mask.contains(QPoint(165, 1)));
    compositor.set(true);
    EXPECT_TRUE(window.mask().isEmpty());
    compositor.set(false);
    EXPECT_FALSE(window.mask().contains(QPoint(0, 0)));
}

TEST_F(NoteWindowWithManagerTest, KeyPromotionIsRefusedWhileSuppressed)
{
    NoteWindowManager &manager = startDesktop().manager();
    NoteWindow window(noteFrame);
    EXPECT_TRUE(window.canBecomeKeyWindow()) << "no manager: plain panel";
    window.windowManager = &manager;
    manager.room<NoteKeyFocus>().suppressNoteKeyPromotion = true;
    EXPECT_FALSE(window.canBecomeKeyWindow());
    manager.room<NoteKeyFocus>().suppressNoteKeyPromotion = false;
    EXPECT_TRUE(window.canBecomeKeyWindow());
}

TEST(NoteWindowTest, ItsViewsGoWhileItIsStillANoteWindow)
{
    // Stands for a view that puts the window's settings back as it goes.
    class WindowSeer final : public QWidget
    {
    public:
        WindowSeer(QWidget *parent, bool &sawNoteWindow)
            : QWidget(parent), m_sawNoteWindow(sawNoteWindow)
        {}
        ~WindowSeer() override
        {
            m_sawNoteWindow = qobject_cast<NoteWindow *>(parentWidget()) != nullptr;
        }

    private:
        bool &m_sawNoteWindow;
    };
    bool sawNoteWindow = false;
    {
        NoteWindow window(noteFrame);
        new WindowSeer(&window, sawNoteWindow);
    }
    EXPECT_TRUE(sawNoteWindow);
}

TEST(NoteBackdropBlurTest, VisibleBlurMakesItsWindowNonOpaqueAndRestoresIt)
{
    NoteWindow window(noteFrame);
    window.setOpaque(true);
    NoteBackdropBlur blur;
    blur.moveToWindow(&window);

    blur.update(0.001, NoteBackdropBlur::Material::UnderWindowBackground);
    EXPECT_TRUE(blur.isHidden());
    EXPECT_TRUE(window.isOpaque());

    blur.update(0.0011, NoteBackdropBlur::Material::UnderWindowBackground);
    EXPECT_FALSE(blur.isHidden());
    EXPECT_FALSE(window.isOpaque());
    EXPECT_TRUE(window.isBackdropBlurRequested());

    blur.update(std::numeric_limits<double>::quiet_NaN(), NoteBackdropBlur::Material::Popover);
    EXPECT_TRUE(blur.isHidden());
    EXPECT_EQ(blur.alpha(), 0);
    EXPECT_TRUE(window.isOpaque());
    EXPECT_FALSE(window.isBackdropBlurRequested());

    blur.update(7, NoteBackdropBlur::Material::Popover);
    EXPECT_EQ(blur.alpha(), 1);
    EXPECT_FALSE(window.isOpaque());
    blur.dismantle();
    EXPECT_TRUE(window.isOpaque());
}

TEST(NoteBackdropBlurTest, MovingBetweenWindowsRestoresTheFirst)
{
    NoteWindow first(noteFrame);
    NoteWindow second(noteFrame);
    first.setOpaque(true);
    second.setOpaque(false); // already non-opaque: stays so on restore
    NoteBackdropBlur blur;
    blur.update(0.5, NoteBackdropBlur::Material::UnderWindowBackground);
    blur.moveToWindow(&first);
    EXPECT_FALSE(first.isOpaque());
    blur.moveToWindow(&second);
    EXPECT_TRUE(first.isOpaque());
    EXPECT_FALSE(first.isBackdropBlurRequested());
    EXPECT_TRUE(second.isBackdropBlurRequested());
    blur.moveToWindow(nullptr);
    EXPECT_FALSE(second.isOpaque());
    EXPECT_FALSE(second.isBackdropBlurRequested());
}
