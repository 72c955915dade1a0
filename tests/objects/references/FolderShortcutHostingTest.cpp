/*
 * Checks folder shortcut cards from the stored record to the drawn frame: opening, revealing and
 * copying a path, captions, footnotes, resizing, deletion and clicks. Most tests call the hosting
 * object directly and then compare the record, the launcher's lists, the collected alerts and the
 * name of the undo step; the resize and click tests send mouse events to the viewport instead.
 * Steps are closed explicitly wherever a later action must get an undo name of its own. A drawn
 * frame is larger than the stored body, by 16 points each way plus any badges and caption.
 */
#include "NoteTextViewDriver.h"
#include "ReferenceCardFixture.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/references/FolderShortcutHosting.h"
#include "objects/references/folders/FloatingFolderShortcutView.h"
#include "platform/desktop/FolderBookmark.h"

#include <QtCore/QDir>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

namespace {

struct FolderFixture : ReferenceCardFixture
{
    FolderFixture()
    {
        hosting.presentAlert = [this](const AlertRequest &alert) {
            alerts.append(alert);
        };
    }

    QString makeFolder(const QString &name)
    {
        // Makes a real directory, so the bookmark resolves. A test that wants an unavailable
        // folder passes a path it has not created.
        EXPECT_TRUE(QDir(folder.path()).mkpath(name));
        return folder.filePath(name);
    }

    QUuid add(const QString &path, const QString &displayName, double x = 60, double y = 60)
    {
        FloatingFolderShortcut shortcut;
        shortcut.id = QUuid::createUuid();
        shortcut.bookmarkData = FolderBookmark::make(path);
        shortcut.displayName = displayName;
        shortcut.x = x;
        shortcut.y = y;
        // A reload replaces the slot's contents, so the existing records are copied and extended;
        // otherwise adding a second card would drop the first.
        QList<FloatingFolderShortcut> list = cards.records();
        list.append(shortcut);
        cards.reload(list);
        return shortcut.id;
    }
    // Requires an id that is still stored, because the lookup result is dereferenced unchecked.
    // Use cards.record for a card that may be gone.
    const FloatingFolderShortcut &stored(const QUuid &id) const { return *cards.record(id); }

    FolderShortcutHosting &hosting = *FolderShortcutHosting::of(host());
    TestKindSlot<FloatingFolderShortcut, FloatingFolderShortcutView> cards{host()};
    QList<AlertRequest> alerts;
};

} // namespace

TEST(FolderShortcutHostingTest, AMissingFolderIsUnavailableAndNothingChanges)
{
    FolderFixture f;
    const QUuid id = f.add(f.folder.filePath(QStringLiteral("Docs")), QStringLiteral("Docs"));
    // A copy, not a reference, so the comparison at the end is against the state before the three
    // calls.
    const FloatingFolderShortcut before = f.stored(id);
    const int steps = f.undo().stepCount();
    // The three commands share a signature and are called through member pointers. Each has to
    // raise one alert and leave the launcher, the record and the undo stack as they were.
    for (auto operation : {&FolderShortcutHosting::open, &FolderShortcutHosting::revealInParent,
                           &FolderShortcutHosting::copyPath})
        (f.hosting.*operation)(id);

    ASSERT_EQ(f.alerts.size(), 3);
    EXPECT_EQ(f.alerts.first().message, QStringLiteral("Folder unavailable"));
    EXPECT_EQ(f.alerts.first().informativeText,
              QStringLiteral("“Docs” couldn’t be found. It may have been moved or deleted. Use "
                             "Change Folder… to point this shortcut somewhere else, or remove "
                             "it."));
    EXPECT_EQ(f.alerts.first().style, AlertRequest::Style::Warning);
    EXPECT_TRUE(f.launcher.opened.isEmpty());
    EXPECT_TRUE(f.launcher.revealed.isEmpty());
    EXPECT_EQ(f.stored(id), before);
    EXPECT_EQ(f.undo().stepCount(), steps);
}

TEST(FolderShortcutHostingTest, OpeningBringsTheShownNameUpToDateAsOneUndoableStep)
{
    FolderFixture f;
    const QString path = f.makeFolder(QStringLiteral("Projects"));
    const QUuid id = f.add(path, QStringLiteral("Old Name"));
    f.hosting.select(id);
    // Without this, the rename made by opening could merge with earlier work, and the single undo
    // below would not show what opening did by itself.
    endHostingUndoStep();

    f.hosting.open(id);
    ASSERT_EQ(f.launcher.opened.size(), 1);
    EXPECT_EQ(f.launcher.opened.first().toLocalFile(), path);
    EXPECT_EQ(f.stored(id).displayName, QStringLiteral("Projects"));
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Change Folder"));
    EXPECT_FALSE(f.cards.selectedID()) << "opening ends the selection";
    f.undo().undo();
    EXPECT_EQ(f.stored(id).displayName, QStringLiteral("Old Name"));

    // A name already right records nothing.
    f.hosting.changeTarget(id, FolderBookmark::make(path), QStringLiteral("Projects"));
    endHostingUndoStep();
    const int steps = f.undo().stepCount();
    f.hosting.open(id);
    EXPECT_EQ(f.undo().stepCount(), steps);
}

TEST(FolderShortcutHostingTest, RevealAndCopyPathLeaveTheRecordAndCopyPlainTextOnly)
{
    FolderFixture f;
    const QString path = f.makeFolder(QStringLiteral("Docs"));
    const QUuid id = f.add(path, QStringLiteral("Something Else"));
    f.hosting.revealInParent(id);
    EXPECT_EQ(f.launcher.revealed, QStringList{path});
    f.hosting.copyPath(id);
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    // Comparing the whole format list, rather than asking for text, also catches a URL or other
    // format put beside the path.
    EXPECT_EQ(data->formats(), QStringList{QStringLiteral("text/plain")});
    EXPECT_EQ(data->text(), path);
    // Unlike opening, revealing and copying leave a name that differs from the folder's as it is.
    EXPECT_EQ(f.stored(id).displayName, QStringLiteral("Something Else"));
    EXPECT_TRUE(f.alerts.isEmpty());
}

TEST(FolderShortcutHostingTest, TheBodyFollowsTheNameWithinItsLimits)
{
    FolderFixture f;
    const QString path = f.makeFolder(QStringLiteral("A"));
    const QUuid shortName = f.add(path, QStringLiteral("A"));
    const QUuid longName = f.add(path, QString(200, u'W'), 60, 200);
    // The two names hit the two limits: one letter gives the least width, 132, and 200 wide
    // letters give the greatest, 320.
    EXPECT_EQ(FolderShortcutHosting::nameWidth(QStringLiteral("A")), 132);
    EXPECT_EQ(FolderShortcutHosting::nameWidth(QString(200, u'W')), 320);
    EXPECT_EQ(f.cards.view(shortName)->frame().size, (Size{132 + 16, 44 + 16}));
    const double column = layoutWidthOf(*f.view);
    // The text column sets a limit too: the body may be at most 18 points wider than it. A
    // 300-point column would give 318 and a 400-point one 320.
    EXPECT_EQ(f.cards.view(longName)->bodyInFrame().width(), std::min(320.0, column + 18));

    FloatingFolderShortcut narrow = f.stored(shortName);
    // Works on a copy, so frameFor is tried with different values while the stored card stays as
    // it is. The stored 50 is raised to 88 for drawing, which makes the frame 104 wide.
    narrow.widthPoints = 50;
    EXPECT_EQ(f.hosting.frameFor(narrow).width(), 88 + 16) << "drawn 88 wide at least";
    narrow.footnoteID = QUuid::createUuid();
    // The footnote's badge adds 23 points beside the body: 88 + 16 + 23 = 127. Two badges take 49,
    // so the second adds 26.
    EXPECT_EQ(f.hosting.frameFor(narrow).width(), 88 + 16 + 23);
    EXPECT_EQ(f.hosting.badgeStripWidth(2), 49);
    narrow.caption = QStringLiteral("Shared");
    EXPECT_EQ(f.hosting.frameFor(narrow).height(), 44 + 16 + 20);
}

TEST(FolderShortcutHostingTest, AResizeStoresTheBodySoTheCardIsDrawnTheSameAgain)
{
    FolderFixture f;
    const QUuid id = f.add(f.makeFolder(QStringLiteral("Docs")), QStringLiteral("Docs"));
    // Gives the card a badge, so the test can tell whether the badge strip is wrongly counted into
    // the stored width.
    f.hosting.insertFootnote(id);
    // Its corners take a press only while it is selected.
    f.hosting.select(id);
    FloatingFolderShortcutView *view = f.cards.view(id);
    const Rect start = view->frame();
    // Four points inside the body's bottom right corner, close enough to take hold of the resize
    // corner.
    const QPointF corner = view->bodyRect().bottomRight() - QPointF(4, 4);
    QWidget *viewport = textEditOf(*f.view).viewport();
    const QPoint press = view->mapTo(viewport, corner.toPoint());
    QTest::mousePress(viewport, Qt::LeftButton, {}, press);
    QTest::mouseMove(viewport, press + QPoint(60, 30));
    EXPECT_TRUE(view->isResizing());
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, press + QPoint(60, 30));

    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Resize Folder Embed"));
    // The frame's 16 points and the badge's 23 are taken off again before storing. A body 132 wide
    // has a frame of 171; dragged by 60 that is 231, and 231 - 39 stores 192, which is 132 + 60.
    EXPECT_EQ(f.stored(id).widthPoints, start.width() + 60 - 16 - 23);
    EXPECT_EQ(f.stored(id).heightPoints, 44 + 30);
    // Rebuilding the frame from the stored size must give the frame left by the drag, or the card
    // would jump when next laid out.
    EXPECT_EQ(f.hosting.frameFor(f.stored(id)), view->frame());

    // Past the right edge the body stops at the band; the badges may reach beyond.
    const auto band = FloatingObjectsShared::contentBand(*f.view);
    // The second argument is the part of the frame to the right of the body. Taking 31 off the
    // clamped right edge gives the body's own edge, and that is what has to meet the band.
    const Rect wide = f.hosting.clampedResizeFrame({100, 50, 5000, 80}, 31);
    EXPECT_EQ(wide.maxX() - 31, band.maxX);
}

TEST(FolderShortcutHostingTest, CaptionsAreNamedByTheirDirectionAndEndTheSelection)
{
    FolderFixture f;
    const QUuid id = f.add(f.makeFolder(QStringLiteral("Docs")), QStringLiteral("Docs"));
    f.hosting.select(id);
    f.hosting.setCaption(id, QStringLiteral("Shared drive"));
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Edit Caption"));
    EXPECT_EQ(f.cards.view(id)->frame().height(), 44 + 16 + 20);
    EXPECT_FALSE(f.host().hasSelectedFloatingObject());
    // Closes the caption step, so that removing the caption is recorded under its own name.
    endHostingUndoStep();
    f.hosting.setCaption(id, QString());
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Remove Caption"));
    EXPECT_FALSE(f.stored(id).caption);
}

TEST(FolderShortcutHostingTest, InsertAndChangeFolderTakeTheGivenFolder)
{
    FolderFixture f;
    const QString music = f.makeFolder(QStringLiteral("Music"));
    const QUuid id = f.hosting.insert(FolderBookmark::make(music), QStringLiteral("Music"));
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Insert Folder"));
    // The bookmark made here is the folder's path in UTF-8, which is why it can be compared with
    // plain bytes.
    EXPECT_EQ(f.stored(id).bookmarkData, music.toUtf8());
    EXPECT_EQ(f.stored(id).displayName, QStringLiteral("Music"));
    // While no width is stored, the width is worked out from the name, so a card that has not been
    // resized follows a later change of name.
    EXPECT_FALSE(f.stored(id).widthPoints) << "no size is stored";
    EXPECT_EQ(f.cards.selectedID(), id);

    endHostingUndoStep();
    const QString films = f.makeFolder(QStringLiteral("Films"));
    f.hosting.changeTarget(id, FolderBookmark::make(films), QStringLiteral("Films"));
    EXPECT_EQ(f.stored(id).displayName, QStringLiteral("Films"));
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Change Folder"));
    f.hosting.chooseNewTarget(id);
    EXPECT_EQ(f.stored(id).displayName, QStringLiteral("Films")) << "no panel outside a note";
}

TEST(FolderShortcutHostingTest, DeletingFromTheMenuKeepsAnotherSelectionAndTakesTheFootnote)
{
    FolderFixture f;
    const QString path = f.makeFolder(QStringLiteral("Docs"));
    const QUuid kept = f.add(path, QStringLiteral("Docs"));
    const QUuid deleted = f.add(path, QStringLiteral("Docs"), 60, 200);
    f.hosting.insertFootnote(deleted);
    // Selects the other card before the deletion, to show that deleting by id does not act on the
    // selection or clear it.
    f.hosting.select(kept);
    endHostingUndoStep();
    f.hosting.deleteShortcut(deleted);
    EXPECT_EQ(f.asked, 1);
    EXPECT_FALSE(f.cards.record(deleted));
    EXPECT_TRUE(f.footnotes.live.isEmpty());
    EXPECT_EQ(f.cards.selectedID(), kept);
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Delete Folder Embed"));
    f.undo().undo();
    // One undo brings back the record together with its link to the footnote.
    EXPECT_TRUE(f.cards.record(deleted)->footnoteID);
}

TEST(FolderShortcutHostingTest, AClickOpensTheFolderAndOnlyADragSelects)
{
    // Travel is counted in whole points here: 4 is a click and 5 a drag. A case with no travel
    // still sends a move event, at the point of the press.
    const struct
    {
        const char *name;
        QPoint travel;
        bool activating;
        int opened;
        bool selected;
    } cases[] = {
        {"a click opens", {0, 0}, false, 1, false},
        {"4 points is still a click", {4, 0}, false, 1, false},
        {"5 points drags and selects", {5, 0}, false, 0, true},
        {"the click that activates the window only activates it", {0, 0}, true, 0, false},
    };
    for (const auto &c : cases) {
        FolderFixture f;
        f.area.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f.area));
        const QUuid id = f.add(f.makeFolder(QStringLiteral("Docs")), QStringLiteral("Docs"));
        QWidget *viewport = textEditOf(*f.view).viewport();
        FloatingFolderShortcutView *card = f.hosting.view(id);
        const QPoint centre = card->mapTo(viewport, card->bodyRect().center().toPoint());
        qulonglong timestamp = 9000;
        const auto send = [&](QEvent::Type type, QPoint at) {
            const bool down = type != QEvent::MouseButtonRelease;
            QMouseEvent event(type, QPointF(at), QPointF(at), viewport->mapToGlobal(QPointF(at)),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                              down ? Qt::LeftButton : Qt::NoButton, {});
            event.setTimestamp(++timestamp);
            QCoreApplication::sendEvent(viewport, &event);
        };
        // send raises the timestamp before using it, so the press carries 9001. An activating case
        // registers that number; the others register 0, which none of the events sent here
        // carries.
        FloatingObjectsProcessState::setFirstMouseEventNumber(c.activating ? timestamp + 1 : 0);
        send(QEvent::MouseButtonPress, centre);
        // The target is worked out from the centre saved before the press, so it does not shift if
        // the card has started to move.
        send(QEvent::MouseMove, centre + c.travel);
        send(QEvent::MouseButtonRelease, centre + c.travel);
        EXPECT_EQ(f.launcher.opened.size(), c.opened) << c.name;
        EXPECT_EQ(f.cards.selectedID() == id, c.selected) << c.name;
    }
}
