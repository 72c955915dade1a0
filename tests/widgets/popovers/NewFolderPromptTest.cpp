/*
 * Opens the new-folder prompt over a real store and desktop, finds its message box among the
 * top-level windows and checks which folders the store ends up with. Over a note window the call
 * returns with the prompt open, so the test answers it afterwards; without a window the call
 * blocks, so the answer has to be queued first. Filing is checked on the stored note, not on the
 * prompt.
 */
#include "../windows/WindowsFixture.h"
#include "TestSupport.h"
#include "model/note/NoteFolder.h"
#include "widgets/popovers/NewFolderPrompt.h"

#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>

namespace {

class NewFolderPromptTest : public WindowsFixture
{
protected:
    // Only visible boxes with the prompt's object name count, so a prompt that was answered but
    // not yet deleted is not taken for an open one.
    QList<QMessageBox *> openPrompts() const
    {
        QList<QMessageBox *> found;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (box && box->isVisible() && box->objectName() == NewFolderPrompt::objectName)
                found << box;
        }
        return found;
    }

    // Types the name and presses the button of the one open prompt.
    static void answer(QMessageBox *box, const QString &name, const QString &button)
    {
        box->findChild<QLineEdit *>()->setText(name);
        for (QAbstractButton *candidate : box->buttons()) {
            if (candidate->text() == button)
                return candidate->click();
        }
        FAIL() << "no button " << button.toStdString();
    }

    // The whole list is compared, so an extra or duplicate folder fails a test as surely as a
    // missing one.
    QStringList folderNames() const
    {
        QStringList names;
        for (const NoteFolder &folder : store->preferences().folders)
            names << folder.name;
        return names;
    }
};

} // namespace

TEST_F(NewFolderPromptTest, FromANoteOnePromptAtATimeFilesTheNoteIntoTheTrimmedName)
{
    const NoteRecord record = note(QStringLiteral("Plans"), {100, 100, 330, 400});
    seedNotes({record});
    startDesktop();
    // The prompt is given a lookup from note id to window; the window it returns becomes the
    // parent of the box.
    NewFolderPrompt prompt(
        *store, [this](const QUuid &id) -> QWidget * { return desktop->windowWidget(id); });
    std::optional<QString> completed;
    prompt.prompt(record.id, [&](const NoteFolder &folder) { completed = folder.name; });
    // A second request for the same note while its prompt is open adds no box.
    prompt.prompt(record.id);
    ASSERT_EQ(openPrompts().size(), 1);
    EXPECT_EQ(openPrompts().first()->parentWidget(), desktop->windowWidget(record.id));
    EXPECT_TRUE(prompt.isOpenFor(record.id));
    // The name field sits under the texts, in their column.
    const QMessageBox *box = openPrompts().first();
    const auto *field = box->findChild<QLineEdit *>();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isVisible());
    const QList<QLabel *> labels = box->findChildren<QLabel *>();
    const auto informative = std::ranges::find_if(
        labels, [](const QLabel *label) { return label->text() == "Give this folder a name."; });
    ASSERT_NE(informative, labels.end());
    EXPECT_EQ(field->geometry().left(), (*informative)->geometry().left());
    EXPECT_GT(field->geometry().top(), (*informative)->geometry().top());

    // The blanks and the line break around the name are removed, so both the callback and the
    // store see "Work".
    answer(openPrompts().first(), QStringLiteral("  Work \n"), QStringLiteral("Create"));
    EXPECT_EQ(completed, QStringLiteral("Work"));
    EXPECT_EQ(folderNames(), QStringList{"Work"});
    EXPECT_EQ(stored(record.id).folderIDs.size(), 1);
    EXPECT_FALSE(prompt.isOpenFor(record.id));

    // Blank names and Cancel make nothing; each ended prompt can be asked for again.
    for (const auto &[name, button] : {std::pair{" \n\t", "Create"}, {"Home", "Cancel"}}) {
        // Blank text with Create and a good name with Cancel test the two refusals apart: in the
        // first only the name prevents a folder, in the second only the button. Waiting for the
        // box to close keeps one pass from finding the prompt of the other.
        prompt.prompt(record.id);
        ASSERT_TRUE(processEventsUntil([&] { return openPrompts().size() == 1; }));
        answer(openPrompts().first(), QString::fromUtf8(name), QString::fromUtf8(button));
        ASSERT_TRUE(processEventsUntil([&] { return openPrompts().isEmpty(); }));
    }
    EXPECT_EQ(folderNames(), QStringList{"Work"});
}

TEST_F(NewFolderPromptTest, WithoutAnyWindowThePromptIsAnsweredBeforeTheCallReturns)
{
    startDesktop(false); // no note window opens
    // The lookup finds no window for any id, which leaves the prompt without a parent.
    NewFolderPrompt prompt(*store, [](const QUuid &) -> QWidget * { return nullptr; });
    // Has to be queued before prompt is called, because that call does not return until the box is
    // answered.
    QTimer::singleShot(0, this->desktop.get(), [this] {
        ASSERT_EQ(openPrompts().size(), 1);
        answer(openPrompts().first(), QStringLiteral("Ideas"), QStringLiteral("Create"));
    });
    // With no note id a folder is still created, but there is no note to file into it.
    prompt.prompt(std::nullopt);
    EXPECT_EQ(folderNames(), QStringList{"Ideas"});
}
