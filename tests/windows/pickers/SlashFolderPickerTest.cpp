/*
 * Runs the folder picker in a real note window with mouse, keyboard and log output. The fixture
 * opens one note and stores folders in the preferences, and each test then presents the picker
 * through the slash commands. A folder click files the note at once and leaves the picker open,
 * while Unfiled, Escape, Left, a press outside or closing the note closes it. Focus changes arrive
 * through the event loop, so tests wait for the picker to hold the keyboard before they send keys.
 */
#include "LogCapture.h"
#include "NoteTextViewDriver.h"
#include "ShownPickerPanel.h"
#include "WindowsFixture.h"
#include "platform/desktop/ScreenSpace.h"
#include "widgets/pickers/SlashPickerRow.h"
#include "windows/pickers/SlashFolderPickerView.h"
#include "windows/slash/SlashCommands.h"
#include "windows/window/reach/NoteWindowTextView.h"

#include <QtGui/QAccessible>
#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtTest/QTest>
#include <QtWidgets/QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// Counts the key presses that reach the object it filters.
struct KeyCounter : QObject
{
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++count;
        // Returning false lets the event go on to its target, so counting does not alter what the
        // keys do.
        return false;
    }
    int count = 0;
};

class SlashFolderPickerTest : public WindowsFixture
{
protected:
    // Folders "Work", "Home" and "Archive" (shown sorted), and one open note.
    TestDesktop &startWithFolders(int count = 3)
    {
        seedNotes({edited});
        TestDesktop &windows = startDesktop();
        AppPreferences preferences = store->preferences();
        const QStringList names{u"Work"_s, u"Home"_s, u"Archive"_s};
        // The first three folders take the listed names and later ones are numbered by index, so
        // the fourth is "F3". A count of 0 leaves the preferences without added folders.
        for (int index = 0; index < count; ++index)
            preferences.folders.append(
                {QUuid::createUuid(), names.value(index, u"F%1"_s.arg(index))});
        store->setPreferences(preferences);
        return windows;
    }
    MirvoTextView *textView(TestDesktop &windows) const
    {
        return asTextView(noteWindowTextView(windows.window(edited.id)));
    }
    // Gives a null id for an unknown name. A comparison with a note's folders then fails instead
    // of passing by chance.
    QUuid folderNamed(const QString &name) const
    {
        for (const NoteFolder &folder : store->preferences().folders)
            if (folder.name == name)
                return folder.id;
        return {};
    }
    // Accepts null, so the result of shownPickerPanel() can be passed straight in and a single
    // assertion covers both a missing panel and a missing view.
    static SlashFolderPickerView *viewIn(ContextMenuPanel *panel)
    {
        return panel ? panel->findChild<SlashFolderPickerView *>() : nullptr;
    }

    NoteRecord edited = note(u"filed"_s, {100, 200, 330, 480});
};

} // namespace

TEST_F(SlashFolderPickerTest, AClickFilesTheNoteAndEscapeGivesTheKeyboardBackToTheText)
{
    TestDesktop &windows = startWithFolders();
    // The text has to own the keyboard first, as the test later checks that closing the picker
    // gives it back.
    textEditOf(*textView(windows)).setFocus();
    windows.room<SlashCommands>().showSlashFolderPicker(edited.id, Rect(500, 600, 2, 18));
    ContextMenuPanel *panel = shownPickerPanel();
    SlashFolderPickerView *view = viewIn(panel);
    ASSERT_TRUE(view);
    EXPECT_EQ(panel->size(), QSize(280, 170));
    // y grows upwards here, and the origin is the panel's lower edge: 600 - 6 - 170 = 424. Its top
    // is then at 594, 6 below the caret's lower edge at 600.
    EXPECT_EQ(ScreenSpace::fromQt(QRectF(panel->geometry())).origin, (Point{500, 600 - 6 - 170}))
        << "under the caret";
    EXPECT_EQ(panel->parentWidget(), windows.windowWidget(edited.id)) << "transient for its note";
    EXPECT_TRUE(processEventsUntil([&] { return QApplication::focusWidget() == view; }))
        << "the picker takes the keyboard";

    QStringList titles;
    for (const SlashPickerRow *row : view->rows())
        titles << row->text();
    EXPECT_EQ(titles,
              (QStringList{u"Archive"_s, u"Home"_s, u"Work"_s, u"Unfiled"_s, u"New Folder…"_s}));
    // Rows are sorted by name, so index 2 is "Work" although that folder was stored first.
    QTest::mouseClick(view->rows().at(2), Qt::LeftButton);
    EXPECT_EQ(stored(edited.id).folderIDs, QSet<QUuid>{folderNamed(u"Work"_s)});
    ASSERT_EQ(shownPickerPanel(), panel) << "a folder click keeps it open";
    EXPECT_TRUE(view->rows().at(2)->isRowChecked());
    // Assistive tools read each row's value.
    const auto valueOf = [&](int row) {
        return QAccessible::queryAccessibleInterface(view->rows().at(row))
            ->text(QAccessible::Value);
    };
    EXPECT_EQ(valueOf(2), u"Selected"_s);
    EXPECT_EQ(valueOf(0), u"Not selected"_s);
    EXPECT_EQ(valueOf(3), u"Not selected"_s) << "Unfiled, now that the note is in a folder";

    // The click left the selection on row 2, so Down reaches row 3, Unfiled, which is enabled now
    // that the note is filed. Return then activates it.
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_TRUE(stored(edited.id).folderIDs.isEmpty()) << "Unfiled takes it out of every folder";
    EXPECT_FALSE(shownPickerPanel()) << "and closes";
    EXPECT_TRUE(processEventsUntil(
        [&] { return QApplication::focusWidget() == &textEditOf(*textView(windows)); }));

    windows.room<SlashCommands>().showSlashFolderPicker(edited.id, Rect(500, 600, 2, 18));
    // The first picker has closed, so the old pointer must not be used again; the view is fetched
    // from the new panel.
    view = viewIn(shownPickerPanel());
    ASSERT_TRUE(view);
    ASSERT_TRUE(processEventsUntil([&] { return QApplication::focusWidget() == view; }));
    QTest::mouseClick(view->rows().at(0), Qt::LeftButton);
    // Escape is not a cancel: the folder clicked just before stays on the note, as the last check
    // of this test shows.
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FALSE(shownPickerPanel());
    EXPECT_TRUE(processEventsUntil([&] {
        return QApplication::focusWidget() == &textEditOf(*textView(windows));
    })) << "Escape puts the caret back in the text";
    EXPECT_EQ(stored(edited.id).folderIDs, QSet<QUuid>{folderNamed(u"Archive"_s)});
}

TEST_F(SlashFolderPickerTest, TabWalksTheRowsAndLeftClosesIt)
{
    TestDesktop &windows = startWithFolders();
    textEditOf(*textView(windows)).setFocus();
    windows.room<SlashCommands>().showSlashFolderPicker(edited.id, Rect(500, 600, 2, 18));
    SlashFolderPickerView *view = viewIn(shownPickerPanel());
    ASSERT_TRUE(view);
    ASSERT_TRUE(processEventsUntil([&] { return QApplication::focusWidget() == view; }));
    // Index of the first highlighted row, or -1 if none is, read from the row widgets and not from
    // the model.
    const auto selected = [&view] {
        for (int index = 0; index < view->rows().size(); ++index)
            if (view->rows().at(index)->isHighlighted())
                return index;
        return -1;
    };
    ASSERT_EQ(selected(), 0);
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_EQ(selected(), 1);
    // "Unfiled" is skipped while the note is in no folder; Shift+Tab wraps to the last row.
    QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
    // The first Shift+Tab goes from row 1 back to 0, and this one wraps from 0 to 4, New Folder.
    QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(selected(), 4);
    EXPECT_EQ(QApplication::focusWidget(), view) << "Tab keeps the keyboard in the picker";

    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_FALSE(shownPickerPanel());
    EXPECT_TRUE(processEventsUntil(
        [&] { return QApplication::focusWidget() == &textEditOf(*textView(windows)); }));
    // Left closes the picker without filing the note anywhere.
    EXPECT_TRUE(stored(edited.id).folderIDs.isEmpty());
}

TEST_F(SlashFolderPickerTest, RightAndPlainKeysStopAtThePickerWhileCtrlAndAltShortcutsRun)
{
    TestDesktop &windows = startWithFolders();
    textEditOf(*textView(windows)).setFocus();
    windows.room<SlashCommands>().showSlashFolderPicker(edited.id, Rect(500, 600, 2, 18));
    ContextMenuPanel *panel = shownPickerPanel();
    SlashFolderPickerView *view = viewIn(panel);
    ASSERT_TRUE(view);
    ASSERT_TRUE(processEventsUntil([&] { return QApplication::focusWidget() == view; }));
    // Kept to compare at the end, so that a key slipping through to the editor shows up as changed
    // text.
    const QString before = textEditOf(*textView(windows)).toPlainText();
    // Shortcuts anywhere in the program, and a count of keys that get past the picker.
    QWidget *note = windows.windowWidget(edited.id);
    int ran = 0;
    for (const QKeySequence &keys : {QKeySequence(u"K"_s), QKeySequence(u"Ctrl+K"_s),
                                     QKeySequence(u"Alt+K"_s), QKeySequence(u"Shift+K"_s)}) {
        auto *shortcut = new QShortcut(keys, note);
        // Application-wide, so the shortcuts would fire even though the focus is in the picker's
        // window and not in the note's.
        shortcut->setContext(Qt::ApplicationShortcut);
        QObject::connect(shortcut, &QShortcut::activated, note, [&ran] { ++ran; });
    }
    KeyCounter passed;
    // Key presses the view does not accept travel on to its parents, so a filter on the panel sees
    // those that got past the picker.
    panel->installEventFilter(&passed);

    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // How many of the shortcuts above one press should run. Plain K and Shift+K are registered
        // too, yet must give 0 because the picker keeps those keys to itself.
        int shortcutsRun;
    } cases[] = {
        {Qt::Key_Right, Qt::NoModifier, 0},  {Qt::Key_K, Qt::NoModifier, 0},
        {Qt::Key_K, Qt::ShiftModifier, 0},   {Qt::Key_A, Qt::NoModifier, 0},
        {Qt::Key_K, Qt::ControlModifier, 1}, {Qt::Key_K, Qt::AltModifier, 1},
    };
    for (const auto &press : cases) {
        // Both counters start again for each press, so a failure belongs to the key named in its
        // message.
        ran = 0;
        passed.count = 0;
        QTest::keyClick(view, press.key, press.modifiers);
        const QString name = QKeySequence(press.key | press.modifiers).toString();
        EXPECT_EQ(ran, press.shortcutsRun) << name.toStdString();
        // Nothing is claimed about the panel's count for Ctrl and Alt presses; for those, the
        // shortcut having run is what counts.
        if (press.shortcutsRun == 0) {
            EXPECT_EQ(passed.count, 0) << name.toStdString() << " stops at the picker";
        }
        EXPECT_EQ(shownPickerPanel(), panel) << name.toStdString() << " leaves the picker open";
    }
    EXPECT_TRUE(view->rows().at(0)->isHighlighted()) << "Right moves nothing";
    EXPECT_EQ(textEditOf(*textView(windows)).toPlainText(), before) << "no key reached the text";
}

TEST_F(SlashFolderPickerTest, APressOutsideClosesItWithoutMovingTheKeyboard)
{
    TestDesktop &windows = startWithFolders();
    windows.room<SlashCommands>().showSlashFolderPicker(edited.id, Rect());
    ASSERT_TRUE(shownPickerPanel());
    // A point inside the note's window but outside the picker, so the press goes to the note.
    QTest::mouseClick(windows.windowWidget(edited.id), Qt::LeftButton, {}, QPoint(30, 200));
    EXPECT_FALSE(shownPickerPanel());

    // Opened a second time because the click has closed it; this half checks that the picker does
    // not outlive its note's window.
    windows.room<SlashCommands>().showSlashFolderPicker(edited.id, Rect());
    ASSERT_TRUE(shownPickerPanel());
    windows.windowWidget(edited.id)->close();
    EXPECT_FALSE(shownPickerPanel()) << "closing the note closes its picker";
}

TEST_F(SlashFolderPickerTest, WithoutFoldersNewFolderIsSelectedAndWithoutAnEditorNothingOpens)
{
    TestDesktop &windows = startWithFolders(0);
    // This id belongs to no note, so there is no editor to open for and the call must leave the
    // screen without a panel.
    windows.room<SlashCommands>().showSlashFolderPicker(QUuid::createUuid(), Rect(500, 600, 2, 18));
    EXPECT_FALSE(shownPickerPanel());
    windows.room<SlashCommands>().showSlashFolderPicker(edited.id, Rect(500, 600, 2, 18));
    SlashFolderPickerView *view = viewIn(shownPickerPanel());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->window()->height(), 66);
    // Without folders just Unfiled at 0 and New Folder at 1 remain. The note is in no folder, so
    // Unfiled is disabled and the selection begins on row 1.
    ASSERT_EQ(view->rows().size(), 2);
    EXPECT_TRUE(view->rows().at(1)->isHighlighted());
    EXPECT_FALSE(view->rows().at(0)->isEnabled());
    shownPickerPanel()->close();
}

TEST_F(SlashFolderPickerTest, ShownItLogsWhereItsRowsSitInItsWindowLeavingOutRowsScrolledAway)
{
    // 25 folders plus the two action rows make 27 rows, 0 to 26, which is more than the list can
    // show at once.
    TestDesktop &windows = startWithFolders(25);
    // Has to exist before the picker opens, since it can hand back only lines written while it
    // listens.
    const LogCapture log("com.mirvo.app.Windows");
    windows.room<SlashCommands>().showSlashFolderPicker(edited.id, Rect(500, 600, 2, 18));
    ContextMenuPanel *panel = shownPickerPanel();
    SlashFolderPickerView *view = viewIn(panel);
    ASSERT_TRUE(view);
    // Returns what follows the row's title in its log line, its x, y, width and height, or an
    // empty string if the row was not logged. The window id in the prefix ties the line to this
    // panel.
    const auto placeOf = [&](const QString &title) {
        const QString head = u"picker %1 row \"%2\" at "_s.arg(panel->winId()).arg(title);
        for (const QString &line : log.lines())
            if (line.startsWith(head))
                return line.mid(head.size());
        return QString();
    };
    // The places are logged on a later event turn. New Folder is the last row, so the test waits
    // for its line before it reads the others.
    ASSERT_TRUE(processEventsUntil([&] { return !placeOf(u"New Folder…"_s).isEmpty(); }));

    // Each row in the panel's own coordinates, not its scroll area's or its layout's.
    for (const int index : {0, 9, 25, 26}) {
        const SlashPickerRow *row = view->rows().at(index);
        // A row's own geometry is relative to its direct parent, so its corner is mapped up to the
        // panel to match the logged numbers.
        const QRect place(row->mapTo(panel, QPoint()), row->size());
        EXPECT_EQ(
            placeOf(row->text()),
            u"%1 %2 %3 %4"_s.arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height()))
            << row->text().toStdString();
    }
    EXPECT_TRUE(placeOf(view->rows().at(11)->text()).isEmpty())
        << "a row below the list's end cannot be clicked";
    panel->close();
}
