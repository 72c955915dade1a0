/*
 * Checks where an alert box lands, which window it hangs on, how its answer comes back and where
 * the keyboard goes around it. Placement is tested as plain arithmetic; the other tests use real
 * windows and mostly make a message box, hand it to begin or run, and press a button by its label
 * or close the note beneath. Answers count up from 1000 in button order, and a box whose note
 * closes under it ends with dismissedResponse. Activation arrives through window-system events, so
 * checks of the active window wait for it first.
 */
#include "../windows/WindowsFixture.h"
#include "TestSupport.h"
#include "widgets/popovers/AlertHost.h"
#include "widgets/popovers/AnchoredAlert.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

namespace {

// The button order is what the tests rely on: Delete at index 0 answers 1000 and Cancel at index 1
// answers 1001.
AlertRequest twoButtons()
{
    AlertRequest request;
    request.message = QStringLiteral("Delete this note?");
    request.buttons = {QStringLiteral("Delete"), QStringLiteral("Cancel")};
    return request;
}

// Must return void, because FAIL() leaves the function with a plain return. Returning straight
// after the click also means that neither the box nor its buttons are touched once the click has
// ended the alert.
void clickButton(QMessageBox *box, const QString &title)
{
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == title)
            return button->click();
    }
    FAIL() << "no button " << title.toStdString();
}

// Needed under a name of its own because GoogleTest does not let TEST and TEST_F share a suite
// name; only the test that opens a real note uses the fixture.
class AnchoredAlertTest : public WindowsFixture
{};

// A window that owns panels, as a note window does.
class HostWindow : public QWidget, public AlertHost
{
public:
    using QWidget::QWidget;
};

} // namespace

TEST(AnchoredAlertPlacement, TopCentreAtThePointKeptFourPointsInsideTheVisibleArea)
{
    // Covers x 0 to 1440 and y 30 to 900, so with the 4-point margin a box may start no higher
    // than y 34 and must end by x 1436 and y 896.
    const QRect visible(0, 30, 1440, 870); // below a 30-point top bar
    const QSize size(300, 120);
    const struct
    {
        const char *name;
        QPoint point;
        QRect area;
        // The point gives the middle of the top edge: 700 - 300 / 2 = 550 with y unchanged. At the
        // left edge 10 - 150 = -140 is raised to 4. In the tiny area the result is (-104, -24) and
        // not (4, 4), so the right and bottom limits have to be applied after the left and top
        // ones.
        QPoint expected;
    } cases[] = {
        {"middle", {700, 400}, visible, {550, 400}},
        {"right edge", {1439, 400}, visible, {1440 - 300 - 4, 400}},
        {"left edge", {10, 400}, visible, {4, 400}},
        {"in the top bar", {700, 5}, visible, {550, 34}},
        {"bottom edge", {700, 899}, visible, {550, 900 - 120 - 4}},
        // Too small for both margins: the right and bottom ones win.
        {"tiny area", {50, 50}, QRect(0, 0, 200, 100), {200 - 300 - 4, 100 - 120 - 4}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AnchoredAlert::topLeftFor(c.point, size, c.area), c.expected) << c.name;
}

TEST(AnchoredAlertShown, NearTheRightEdgeItLiesFourPointsInsideAndAnswersByButtonOrder)
{
    const QRect visible = QGuiApplication::primaryScreen()->availableGeometry();
    // Uses left() + width() because QRect::right() is the last pixel inside, one less than the
    // edge. Only 10 points remain to the right of the point, so a centred box would stick out and
    // has to be pushed back.
    const QPoint nearRightEdge(visible.left() + visible.width() - 10, visible.center().y());
    QMessageBox *box = AnchoredAlert::make(twoButtons());
    // Starts at a value that is no button's answer, so a callback that never runs cannot pass the
    // check.
    int response = -1;
    AnchoredAlert::begin(box, nearRightEdge, nullptr, [&](int answer) { response = answer; });

    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->frameGeometry().left() + box->frameGeometry().width(),
              visible.left() + visible.width() - 4);
    EXPECT_EQ(box->frameGeometry().top(), nearRightEdge.y());
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal); // nothing of ours under the point
    // The callback runs inside the click, which is why the answer can be read on the next line
    // without processing events.
    clickButton(box, QStringLiteral("Cancel"));
    EXPECT_EQ(response, 1001);

    // The synchronous form returns the answer.
    QMessageBox *asked = AnchoredAlert::make(twoButtons());
    // run blocks until the box is answered, so the click has to be queued before the call. With
    // the box as context, the timer is dropped if the box dies first.
    QTimer::singleShot(0, asked, [asked] { clickButton(asked, QStringLiteral("Delete")); });
    EXPECT_EQ(AnchoredAlert::run(asked, visible.center(), nullptr), 1000);
}

TEST(AnchoredAlertShown, FromAPanelItHangsOnTheAlertHostThatOwnsIt)
{
    QWidget outer;
    outer.show();
    // The host has a parent of its own, so getting &host back shows that the nearest AlertHost is
    // preferred to the outermost window. Qt::Tool keeps these widgets separate windows although
    // they have parents.
    HostWindow host(&outer, Qt::Tool);
    host.show();
    QWidget panel(&host, Qt::Tool);
    panel.show();
    EXPECT_EQ(AnchoredAlert::hostAt({}, &panel), &host);
    EXPECT_EQ(AnchoredAlert::hostAt({}, &host), &host);
    // With no host among them, the outermost window.
    QWidget plainPanel(&outer, Qt::Tool);
    plainPanel.show();
    EXPECT_EQ(AnchoredAlert::hostAt({}, &plainPanel), &outer);
}

TEST(AnchoredAlertShown, WhenItClosesTheWindowThatHadTheKeyboardHasItAgain)
{
    // Frameless and above the other windows, as the Full Picture is.
    QWidget overview(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    overview.setGeometry(200, 200, 500, 400);
    overview.show();
    overview.activateWindow();
    // The overview must really hold the keyboard before the alert opens, or there would be nothing
    // to give back to it afterwards.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&overview));

    const QPointer<QMessageBox> box = AnchoredAlert::make(twoButtons());
    int response = -1;
    AnchoredAlert::begin(box, overview.frameGeometry().center(), nullptr,
                         [&](int answer) { response = answer; });
    ASSERT_TRUE(processEventsUntil([&] { return QApplication::activeWindow() == box; }));
    clickButton(box, QStringLiteral("Cancel"));
    EXPECT_EQ(response, 1001);
    EXPECT_TRUE(processEventsUntil([&] { return QApplication::activeWindow() == &overview; }));
}

TEST(AnchoredAlertShown, WhileItShowsTheKeyboardGivenToAWindowItBlocksComesBackToIt)
{
    // A note window and its panel, from which the alert is asked; another window beside them.
    HostWindow host;
    host.setGeometry(100, 100, 300, 300);
    host.show();
    QWidget panel(&host, Qt::Tool);
    panel.setGeometry(420, 100, 200, 300);
    panel.show();
    panel.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    QWidget other;
    other.setGeometry(700, 100, 200, 200);
    other.show();

    const QPointer<QMessageBox> box = AnchoredAlert::make(twoButtons());
    // Asking from the panel hangs the alert on the host, so host and panel are both blocked, while
    // the unrelated window `other` is not.
    AnchoredAlert::begin(box, panel.frameGeometry().center(), &panel, [](int) {});
    ASSERT_TRUE(processEventsUntil([&] { return QApplication::activeWindow() == box; }));

    // Each activation asked for below is waited for until its window has had the keyboard.
    QList<QWindow *> focused;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &host,
                     [&](QWindow *window) { focused << window; });
    // Checks the recorded focus changes and not the current active window, since the alert may
    // take the keyboard back before the next poll and a brief activation would be missed. The list
    // is cleared first so that an earlier activation of the same window does not count.
    const auto activate = [&](QWidget &window) {
        focused.clear();
        window.activateWindow();
        return processEventsUntil([&] { return focused.contains(window.windowHandle()); });
    };
    // As Qt on X11 does when the panel loses the keyboard to the alert.
    ASSERT_TRUE(activate(host));
    EXPECT_TRUE(processEventsUntil([&] { return QApplication::activeWindow() == box; }));
    ASSERT_TRUE(activate(panel));
    EXPECT_TRUE(processEventsUntil([&] { return QApplication::activeWindow() == box; }));
    // A window the alert does not block keeps the keyboard it takes; an activation the alert
    // asked for would arrive with the next window-system events.
    ASSERT_TRUE(activate(other));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &other);
    clickButton(box, QStringLiteral("Cancel"));
}

TEST_F(AnchoredAlertTest, HangsOnTheNoteUnderThePointAndEndsWithZeroWhenItCloses)
{
    const NoteRecord record = note(QStringLiteral("Groceries"), {100, 100, 330, 400});
    seedNotes({record});
    startDesktop();
    QWidget *noteWindow = desktop->windowWidget(record.id);
    ASSERT_NE(noteWindow, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return noteWindow->isVisible(); }));
    const QPoint inside = noteWindow->frameGeometry().center();

    QMessageBox *box = AnchoredAlert::make(twoButtons());
    const QPointer<QMessageBox> alive(box);
    // Optional, so that an answer of zero can be told from a callback that never ran.
    std::optional<int> response;
    AnchoredAlert::begin(box, inside, nullptr, [&](int answer) { response = answer; });
    EXPECT_EQ(box->parentWidget(), noteWindow);
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);

    desktop->closeNote(record.id, false, false);
    EXPECT_EQ(response, AnchoredAlert::dismissedResponse);
    // The answer is already there when closeNote returns, but the box itself may be deleted only
    // on a later turn of the event loop, so its end is awaited.
    EXPECT_TRUE(processEventsUntil([&] { return alive.isNull(); }));
}
