/*
 * Tests the modal alert that asks for a layout's name, answering it from inside the event loop it
 * runs. The order in each test matters: it first arms an answer with whenAlertShows, then makes
 * the call that opens the alert and blocks. The armed callback runs once that nested loop turns,
 * finds the box among the top-level windows, fills the field and presses a button, which lets the
 * blocked call return. The tests cover the prompt alone, the resize corner menu that uses it, and
 * a controller destroyed while the alert waits.
 */
#include "ArrangeFixture.h"
#include "model/arrange/SavedArrangeLayoutStore.h"
#include "stacks/StackController.h"
#include "stacks/arrange/ArrangeCommands.h"
#include "windows/chrome/NoteResizeCornerOverlay.h"
#include "windows/services/StackServices.h"
#include "windows/window/NoteRootView.h"
#include "windows/window/reach/NoteWindowFrame.h"

#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace {

// Looks through the top-level windows because the blocked prompt hands back only a name, not its
// box. Null while no such alert is visible.
QMessageBox *shownLayoutAlert()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box && box->isVisible() && box->objectName() == u"saveLayoutAlert")
            return box;
    }
    return nullptr;
}

// Runs `act` on the naming alert from inside its own event loop, once it shows and its field
// has the focus; an alert that never gets there is cancelled so the test ends.
void whenAlertShows(std::function<void(QMessageBox &, QLineEdit &)> act)
{
    // The zero timer cannot fire before the caller enters an event loop, so arming returns at once
    // and the callback runs inside the alert's own loop.
    QTimer::singleShot(0, [act = std::move(act)] {
        QLineEdit *field = nullptr;
        const bool ready = processEventsUntil([&field] {
            QMessageBox *box = shownLayoutAlert();
            field = box ? box->findChild<QLineEdit *>() : nullptr;
            return field && box->focusWidget() == field;
        });
        QMessageBox *box = shownLayoutAlert();
        // Rejecting the box ends the nested loop; left open, it would keep the test blocked in the
        // prompt.
        if (!ready || !box) {
            ADD_FAILURE() << "the naming alert did not show with its field focused";
            if (box)
                box->reject();
            return;
        }
        act(*box, *field);
    });
}

void press(QMessageBox &box, const QString &title)
{
    for (QAbstractButton *button : box.buttons()) {
        if (button->text() == title) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no button " << title.toStdString();
    box.reject();
}

} // namespace

class LayoutNameDialogTest : public ArrangeFixture
{};

TEST_F(LayoutNameDialogTest, TheAlertAsksWithAnEmptyFieldAndGivesTheTrimmedName)
{
    QPixmap appIcon(16, 16);
    appIcon.fill(Qt::red);
    QApplication::setWindowIcon(QIcon(appIcon));
    whenAlertShows([](QMessageBox &box, QLineEdit &field) {
        EXPECT_EQ(box.text(), QStringLiteral("Save This Layout"));
        EXPECT_EQ(box.informativeText(), QStringLiteral("Give this arrangement a name. You can "
                                                        "restore it from the Arrange menu later."));
        EXPECT_EQ(field.size(), QSize(240, 24));
        EXPECT_TRUE(field.text().isEmpty());
        EXPECT_EQ(field.placeholderText(), QStringLiteral("Layout"));
        ASSERT_EQ(box.buttons().size(), 2);
        EXPECT_EQ(box.defaultButton()->text(), QStringLiteral("Save"));
        const QImage icon = box.iconPixmap().toImage();
        EXPECT_EQ(icon.pixelColor(icon.width() / 2, icon.height() / 2), QColor(Qt::red));
        // Only the ends are trimmed: the two spaces between the words stay, giving "Desk  plan".
        field.setText(QStringLiteral("  Desk  plan \n"));
        press(box, QStringLiteral("Save"));
    });
    EXPECT_EQ(ArrangeCommands::promptForLayoutName(QStringLiteral("Layout"), nullptr),
              QStringLiteral("Desk  plan"));
    // The icon belongs to the whole application, so it is cleared before it can reach other tests.
    QApplication::setWindowIcon(QIcon());

    // Saving nothing, or only white space, falls back to the suggested name passed to the prompt.
    for (const QString &typed : {QString(), QStringLiteral(" \n\t")}) {
        whenAlertShows([typed](QMessageBox &box, QLineEdit &field) {
            field.setText(typed);
            press(box, QStringLiteral("Save"));
        });
        EXPECT_EQ(ArrangeCommands::promptForLayoutName(QStringLiteral("Layout"), nullptr),
                  QStringLiteral("Layout"));
    }

    whenAlertShows([](QMessageBox &box, QLineEdit &field) {
        field.setText(QStringLiteral("Kept?"));
        press(box, QStringLiteral("Cancel"));
    });
    // Cancel gives an empty optional whatever was typed, which keeps it apart from the fallback
    // name above.
    EXPECT_FALSE(ArrangeCommands::promptForLayoutName(QStringLiteral("Layout"), nullptr));
}

TEST_F(LayoutNameDialogTest, TheResizeCornerMenuSavesWhatTheAlertNamedAndOffersItAfter)
{
    const NoteRecord record = note(QStringLiteral("a"), {800, 100, 300, 400});
    start({record});
    NoteResizeCornerOverlay *corner =
        desktop->windowWidget(record.id)->findChild<NoteRootView *>()->resizeCorner();
    // Builds a new menu for each call, so a layout saved by one call can appear as an item in the
    // next. For the save item, the call returns only after the alert has been answered.
    const auto trigger = [corner](const QString &title) {
        std::unique_ptr<QMenu> menu(corner->makeArrangementMenu());
        for (QAction *action : menu->actions()) {
            if (action->text() == title && action->isEnabled()) {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no enabled item " << title.toStdString();
    };

    whenAlertShows([](QMessageBox &box, QLineEdit &) { press(box, QStringLiteral("Cancel")); });
    trigger(QStringLiteral("Save Current Layout…"));
    EXPECT_FALSE(defaults.contains(SavedArrangeLayoutStore::key));

    whenAlertShows([](QMessageBox &box, QLineEdit &field) {
        field.setText(QStringLiteral("Evening"));
        press(box, QStringLiteral("Save"));
    });
    trigger(QStringLiteral("Save Current Layout…"));
    ASSERT_EQ(controller().arrangeCommands().savedLayouts().size(), 1);
    EXPECT_EQ(controller().arrangeCommands().savedLayouts()[0].name, QStringLiteral("Evening"));

    // Moves the note from x 800 to x 100, so the final check passes only if the layout really put
    // it back.
    setNoteWindowFrame(*desktop->window(record.id), Rect(100, 100, 300, 400));
    trigger(QStringLiteral("Evening"));
    landAll();
    EXPECT_EQ(noteWindowFrame(*desktop->window(record.id)), record.frame);
}

TEST_F(LayoutNameDialogTest, AControllerGoneWhileTheAlertWaitedSavesNothing)
{
    // The note lies away from the pointer, so the alert hangs on no window of the manager.
    QCursor::setPos(1, 1);
    start({note(QStringLiteral("a"), {800, 100, 300, 400})});
    StackServices &stacks = services();
    whenAlertShows([this](QMessageBox &box, QLineEdit &field) {
        // Destroys the controller while the call that opened the alert is still on the stack. The
        // box outlives it, so Save still returns a name, and the caller then has to drop it.
        desktop.reset();
        field.setText(QStringLiteral("Late"));
        press(box, QStringLiteral("Save"));
    });
    stacks.promptAndSaveCurrentLayout(nullptr);
    EXPECT_FALSE(defaults.contains(SavedArrangeLayoutStore::key));
}
