#pragma once

#include "../../stacks/LibraryActionsFixture.h"
#include "library/stacks/LibraryStackCard.h"
#include "library/stacks/LibraryStacksEmptyState.h"
#include "library/stacks/LibraryStacksGrid.h"
#include "library/stacks/LibraryStacksPane.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "windows/services/library/NotesForLibrary.h"

#include <memory>

// The Stacks pane built on its own over a launched program: notes in a temporary store, the
// real stack controller, and the test's undo stack standing for the library window's.
class LibraryStacksPaneFixture : public LibraryActionsFixture
{
protected:
    void TearDown() override
    {
        pane.reset();
        LibraryActionsFixture::TearDown();
    }

    // The notes seeded closed, the stacks restored.
    void launch(const QList<NoteRecord> &records)
    {
        seedNotes(records);
        startStacks();
        for (int turn = 0; turn < 50 && !stackPersistence().hasFinishedInitialRestore; ++turn)
            scheduler.runDue();
        ASSERT_TRUE(stackPersistence().hasFinishedInitialRestore);
    }

    static NoteRecord closedNote(const QString &title, const QString &text = {})
    {
        NoteRecord record = note(text, Rect(40, 60, 330, 480), false);
        record.title = title;
        return record;
    }

    LibraryStacksPane &showPane(int width = 900, int height = 700)
    {
        pane = std::make_unique<LibraryStacksPane>(desktop->room<NotesForLibrary>(), &undo);
        pane->resize(width, height);
        pane->show();
        EXPECT_TRUE(processEventsUntil([&] { return pane->isVisible(); }));
        return *pane;
    }

    LibraryStacksPaneState &state() { return pane->state(); }

    QList<QUuid> listedIDs()
    {
        QList<QUuid> ids;
        for (const StackPersistenceFile::Entry &entry : state().listedEntries())
            ids.append(entry.id);
        return ids;
    }

    std::unique_ptr<LibraryStacksPane> pane;
};
