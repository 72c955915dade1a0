/*
 * Checks which notes are told to re-read the manager's state when it changes, and how folder
 * changes reach their listeners. A notice shows as growth of the revision number in a note's view
 * model. The fixture remembers the last number it saw for each note, so a reading covers only what
 * happened since the one before, and taking a reading also resets the count.
 */
#include "WindowsFixture.h"
#include "model/note/NoteFolder.h"
#include "windows/manager/NoteViewModel.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/manager/ObservedNoteState.h"

#include <QtTest/QSignalSpy>

namespace {

class ManagerObservedStateTest : public WindowsFixture
{
protected:
    // Both notes are opened with windows, because bumps() uses their view models without checking
    // for null.
    void openNotes()
    {
        const NoteRecord first = note(QStringLiteral("a"), {100, 200, 300, 400});
        const NoteRecord second = note(QStringLiteral("b"), {500, 200, 300, 400});
        a = first.id;
        b = second.id;
        seedNotes({first, second});
        startDesktop();
    }

    // How often each note was told to re-read the manager's state since the last call.
    QList<int> bumps()
    {
        // The counts come in the order a, b, so {1, 0} means that only a was told. A note not read
        // before counts from zero.
        QList<int> counts;
        for (const QUuid &id : {a, b}) {
            const int revision = desktop->viewModel(id)->nwmStateRevision();
            counts.append(revision - seen.value(id));
            seen.insert(id, revision);
        }
        return counts;
    }

    QUuid a;
    QUuid b;
    QHash<QUuid, int> seen;
};

} // namespace

TEST_F(ManagerObservedStateTest, OnlyNotesThatEnteredOrLeftASetReReadIt)
{
    openNotes();
    using Setter = void (ObservedNoteState::*)(const QSet<QUuid> &);
    ObservedNoteState &state = desktop->room<ObservedNoteState>();
    // The three sets follow the same rules, so each setter goes through the same sequence, which
    // ends with its set empty.
    for (Setter set :
         {&ObservedNoteState::setCollapsedNoteIDs, &ObservedNoteState::setUnlockedNoteIDs,
          &ObservedNoteState::setNotesHiddenForFullPicture}) {
        (state.*set)({b});
        // The result is dropped on purpose: the reading clears the notice b got on entering, so
        // the next one shows the effect of adding a alone.
        bumps();
        (state.*set)({a, b});
        EXPECT_EQ(bumps(), (QList<int>{1, 0}));
        (state.*set)({a, b});
        EXPECT_EQ(bumps(), (QList<int>{0, 0})) << "an equal set bumps nobody";
        (state.*set)({});
        EXPECT_EQ(bumps(), (QList<int>{1, 1}));
    }
    // A note without a window is skipped.
    desktop->room<ObservedNoteState>().setUnlockedNoteIDs({QUuid::createUuid()});
    EXPECT_EQ(bumps(), (QList<int>{0, 0}));
}

TEST_F(ManagerObservedStateTest, DraggingANoteTellsBothNotesAndSignalsOnlyRealChanges)
{
    openNotes();
    QSignalSpy dragActive(&desktop->room<ObservedNoteState>(),
                          &ObservedNoteState::desktopDragActiveChanged);

    desktop->room<ObservedNoteState>().setDraggingNoteID(a);
    desktop->room<ObservedNoteState>().setDraggingNoteID(b);
    // a is told twice, once when its drag begins and once when b takes over; b is told once. No
    // reading was taken before, so this also expects that opening the notes raised neither number.
    EXPECT_EQ(bumps(), (QList<int>{2, 1}));
    desktop->room<ObservedNoteState>().setDraggingNoteID(std::nullopt);
    EXPECT_EQ(bumps(), (QList<int>{0, 1}));
    desktop->room<ObservedNoteState>().setDraggingNoteID(std::nullopt);
    EXPECT_EQ(bumps(), (QList<int>{0, 0}));

    // Four calls give three signals. The handover from a to b signals true a second time, while
    // clearing an ID that is already clear signals nothing.
    ASSERT_EQ(dragActive.count(), 3);
    EXPECT_EQ(dragActive.at(0).at(0).toBool(), true);
    EXPECT_EQ(dragActive.at(1).at(0).toBool(), true);
    EXPECT_EQ(dragActive.at(2).at(0).toBool(), false);
    EXPECT_FALSE(desktop->room<ObservedNoteState>().isDesktopDragActive());

    // These two IDs each tell their own note but are no part of the drag, so the signal count
    // stays at three.
    desktop->room<ObservedNoteState>().setRadioSuppressedForCloseNoteID(a);
    desktop->room<ObservedNoteState>().setDropGlowSuppressedRadioNoteID(b);
    EXPECT_EQ(bumps(), (QList<int>{1, 1}));
    EXPECT_EQ(dragActive.count(), 3);
}

TEST_F(ManagerObservedStateTest, FolderChangesReachTheirListenersSortedByName)
{
    startDesktop();
    const NoteFolder work = store->createFolder(QStringLiteral("Work"), std::nullopt);
    const NoteFolder zebra = store->createFolder(QStringLiteral("Zebra"), std::nullopt);
    store->createFolder(QStringLiteral("Mail"), std::nullopt);
    // The listeners are attached after the three folders exist, so the first list recorded comes
    // from the rename and not from a creation.
    QSignalSpy deleted(&desktop->manager(), &NoteWindowManager::folderDeleted);
    QList<QStringList> listed;
    QObject::connect(&desktop->manager(), &NoteWindowManager::foldersChanged, desktop.get(),
                     [&](const QList<NoteFolder> &folders) {
                         QStringList names;
                         for (const NoteFolder &folder : folders)
                             names << folder.name;
                         listed << names;
                     });

    store->renameFolder(work.id, QStringLiteral("Archive"));
    store->deleteFolder(zebra.id);

    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.at(0).at(0).toUuid(), zebra.id);
    // How many lists arrive is left open; only the first and the last are compared.
    ASSERT_FALSE(listed.isEmpty());
    // The renamed folder moves to the front: as "Work" it would stand between "Mail" and "Zebra".
    EXPECT_EQ(listed.first(), (QStringList{QStringLiteral("Archive"), QStringLiteral("Mail"),
                                           QStringLiteral("Zebra")}));
    EXPECT_EQ(listed.last(), (QStringList{QStringLiteral("Archive"), QStringLiteral("Mail")}));
}
