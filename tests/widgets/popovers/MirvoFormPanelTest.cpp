/*
 * Runs a form panel modally, ends each run by a key, a button or a close, and checks the result,
 * the focus and the geometry. runModal blocks, so what happens during a run is queued beforehand
 * and fires inside its event loop. One panel can be run several times, and showError between two
 * runs changes its height and the field that gets the focus next.
 */
#include "widgets/popovers/MirvoFormPanel.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The view has to be declared before the two fields, because their initialisers use it as parent.
struct FormPanelFields
{
    QWidget *view = new QWidget;
    QLineEdit *first = new QLineEdit(view);
    QLineEdit *second = new QLineEdit(view);

    explicit FormPanelFields(int width = 200)
    {
        auto *layout = new QVBoxLayout(view);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(first);
        layout->addWidget(second);
        first->setMinimumWidth(width);
    }
};

// Runs `step` once the panel's modal run has started; a run that `step` does not end is
// cancelled after a while, so a fault fails the test instead of hanging it.
void formPanelDuringRun(std::function<void()> step)
{
    // A zero timer cannot fire before an event loop turns, which here is the loop that runModal
    // starts.
    QTimer::singleShot(0, std::move(step));
    QTimer::singleShot(3000, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
}

} // namespace

TEST(MirvoFormPanelTest, ReturnConfirmsAndEscapeCancelsWhateverFieldHasTheFocus)
{
    FormPanelFields fields;
    MirvoFormPanel panel("Progress Goal", "Type the goal.", fields.view, "Save", fields.second);
    formPanelDuringRun([&] {
        // The last constructor argument names the field that starts with the focus.
        EXPECT_EQ(panel.focusWidget(), fields.second);
        QTest::keyClick(fields.second, Qt::Key_Return);
    });
    EXPECT_TRUE(panel.runModal());
    EXPECT_TRUE(panel.isVisible()) << "the caller closes the panel";
    formPanelDuringRun([&] { QTest::keyClick(fields.first, Qt::Key_Escape); });
    EXPECT_FALSE(panel.runModal());
    formPanelDuringRun([&] { panel.confirmButton()->click(); });
    EXPECT_TRUE(panel.runModal());
    formPanelDuringRun([&] { panel.cancelButton()->click(); });
    EXPECT_FALSE(panel.runModal());
    // Closing the window counts as a cancel, the same result as Escape and the Cancel button.
    formPanelDuringRun([&] { panel.close(); });
    EXPECT_FALSE(panel.runModal());
}

TEST(MirvoFormPanelTest, AnErrorGrowsThePanelAndTheNextRunFocusesTheNamedField)
{
    FormPanelFields fields;
    MirvoFormPanel panel("Countdown", "Pick a date.", fields.view, "Save", fields.first);
    formPanelDuringRun([&] { panel.confirmButton()->click(); });
    ASSERT_TRUE(panel.runModal());
    // Taken after a first run, when the panel has been laid out and placed; the error is then
    // compared with that geometry.
    const QRect before = panel.geometry();
    panel.showError(QString("The date must lie in the future, and the label may hold at most "
                            "forty characters. Pick another date or shorten the label.")
                        .repeated(2),
                    fields.second);
    EXPECT_GT(panel.height(), before.height());
    EXPECT_EQ(panel.pos(), before.topLeft()) << "a visible panel is not centred again";
    // The focus is recorded during the run and compared after it, since it is the start of the run
    // that moves it from the first field to the second.
    QWidget *focused = nullptr;
    formPanelDuringRun([&] {
        focused = panel.focusWidget();
        panel.cancelButton()->click();
    });
    EXPECT_FALSE(panel.runModal());
    EXPECT_EQ(focused, fields.second);
    EXPECT_EQ(panel.pos(), before.topLeft());
}

TEST(MirvoFormPanelTest, WideFieldsWidenTheWholePanel)
{
    FormPanelFields narrow(100);
    MirvoFormPanel small("Link", "Address", narrow.view, "Add");
    formPanelDuringRun([&] { small.cancelButton()->click(); });
    small.runModal();
    // A 100-point field fits inside the panel's usual width, so the panel stays at 360.
    EXPECT_EQ(small.width(), 360);
    FormPanelFields wide(500);
    MirvoFormPanel large("Link", "Address", wide.view, "Add");
    formPanelDuringRun([&] { large.cancelButton()->click(); });
    large.runModal();
    // The 500-point field does not fit, so the panel must grow to the view's width plus an inset
    // on both sides.
    EXPECT_GE(large.width(), wide.view->width() + 2 * MirvoFormPanel::contentInset);
}
