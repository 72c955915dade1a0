/*
 * Launches a store with chosen notes, opens the real note picker over a plain window and drives it
 * through its widgets. A test calls launchWithTitles() or launchWith() first, sets up any stacks,
 * then calls openPicker(), since the picker's source is built from the launched store and
 * catalogue. The widget helpers reach through the open sheet, so they may be used only while it
 * exists. Each confirmed result is added to commits.
 */
#pragma once

#include "../../../stacks/LibraryActionsFixture.h"
#include "library/stacks/picker/StackLibraryNotePicker.h"
#include "library/stacks/picker/StackNotePickerListModel.h"
#include "stacks/persistence/StackPersistenceState.h"

#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>

// The note picker over a launched program's store and its real stack catalogue, shown over a
// window standing for the library's; every commit it makes is recorded.
class StackNotePickerFixture : public LibraryActionsFixture
{
protected:
    // Titles collate as in English; the C locale has no numeric collation.
    void SetUp() override
    {
        // The default locale is shared by the whole process, so it is set before anything is
        // launched and put back in TearDown().
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        LibraryActionsFixture::SetUp();
    }
    void TearDown() override
    {
        // The sheet goes before the window it was opened over, and both go before the base fixture
        // is torn down. If the sheet has already deleted itself the pointer is null and this does
        // nothing.
        delete picker.data();
        library.reset();
        LibraryActionsFixture::TearDown();
        QLocale::setDefault(QLocale::c());
    }

    // Notes with these titles (each its title as its text), in store order; the stacks restored.
    QList<QUuid> launchWithTitles(const QStringList &titles)
    {
        QList<NoteRecord> records;
        for (const QString &title : titles) {
            NoteRecord record = note(title, Rect(40, 60, 330, 480), false);
            record.title = title;
            records.append(record);
        }
        return launchWith(records);
    }

    QList<QUuid> launchWith(const QList<NoteRecord> &records)
    {
        // The notes are stored before the stacks start, so the restore finds them there.
        seedNotes(records);
        startStacks();
        // The bound makes a restore that does not finish fail the check below instead of hanging
        // the test.
        for (int turn = 0; turn < 50 && !stackPersistence().hasFinishedInitialRestore; ++turn)
            scheduler.runDue();
        EXPECT_TRUE(stackPersistence().hasFinishedInitialRestore);
        // Ids come back in the order of the records, so ids[i] belongs to the i-th title given.
        QList<QUuid> ids;
        for (const NoteRecord &record : records)
            ids.append(record.id);
        return ids;
    }

    StackNotePickerSource source() { return StackNotePickerSource::of(*store, savedStacks()); }

    // Opens the sheet for the request over the library stand-in and waits until it shows.
    StackLibraryNotePicker &openPicker(StackNotePickerRequest request)
    {
        // A second call in one test replaces the earlier window, which is destroyed here.
        library = std::make_unique<QWidget>();
        library->resize(900, 700);
        library->show();
        // The QPointer does not own the sheet: it is deleted either by itself once dismissed or by
        // TearDown().
        picker = new StackLibraryNotePicker(
            std::move(request), source(), [this](const QList<QUuid> &ids) { commits.append(ids); },
            library.get());
        picker->open();
        EXPECT_TRUE(waitUntilExposed(*picker));
        return *picker;
    }

    QListView &list()
    {
        return *picker->findChild<QListView *>(QStringLiteral("stackNotePickerList"));
    }
    // This is the model the view shows, so it holds only the rows that the search lets through.
    QAbstractItemModel &rows() { return *list().model(); }
    QLineEdit &searchField()
    {
        return *picker->findChild<QLineEdit *>(QStringLiteral("stackNotePickerSearch"));
    }
    QPushButton &confirmButton()
    {
        return *picker->findChild<QPushButton *>(QStringLiteral("stackNotePickerConfirm"));
    }
    QLabel &warning()
    {
        return *picker->findChild<QLabel *>(QStringLiteral("stackNotePickerWarning"));
    }
    QString countText()
    {
        return picker->findChild<QLabel *>(QStringLiteral("stackNotePickerCount"))->text();
    }

    QStringList listedTitles()
    {
        QStringList titles;
        for (int row = 0; row < rows().rowCount(); ++row)
            titles.append(rows().index(row, 0).data().toString());
        return titles;
    }

    // Gives an invalid index when the note is not listed, whether the search hides it or the
    // picker leaves it out.
    QModelIndex rowOf(const QUuid &noteID)
    {
        for (int row = 0; row < rows().rowCount(); ++row) {
            const QModelIndex index = rows().index(row, 0);
            if (index.data(StackNotePickerListModel::noteIDRole).toUuid() == noteID)
                return index;
        }
        return {};
    }

    // False for a note that is not listed, even if its tick is still held behind a search.
    bool isTicked(const QUuid &noteID)
    {
        return rowOf(noteID).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    }

    // Clicks the listed note's row, scrolled into view first.
    void clickRow(const QUuid &noteID)
    {
        const QModelIndex index = rowOf(noteID);
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(index.isValid());
        // A row outside the viewport has a rectangle outside it too, and a click there would miss
        // the row.
        list().scrollTo(index);
        QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, list().visualRect(index).center());
    }

    // Each click flips a tick, so a note already ticked becomes unticked.
    void clickRows(const QList<QUuid> &noteIDs)
    {
        for (const QUuid &id : noteIDs)
            clickRow(id);
    }

    // Sets the whole text at once, which needs no focus and replaces what was there.
    void typeSearch(const QString &text) { searchField().setText(text); }

    std::unique_ptr<QWidget> library;
    // Turns null when the sheet is deleted, which is how tests see that it has gone.
    QPointer<StackLibraryNotePicker> picker;
    QList<QList<QUuid>> commits;
};
