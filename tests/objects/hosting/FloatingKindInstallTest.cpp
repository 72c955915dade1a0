// A note's host installs a kind only when the note holds it or something asks for it.
#include "editor/textview/MirvoTextView.h"
#include "model/note/record/NoteRecord.h"
#include "objects/checklists/ChecklistHosting.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "platform/defaults/MemoryUserDefaults.h"

#include <QtWidgets/QScrollArea>
#include <gtest/gtest.h>

namespace {

// Walks allFloatingKinds, so the result follows that list and not the order of installation.
// Expected lists have to be written in the same order.
QList<FloatingKind> installedKinds(const FloatingObjectHost &host)
{
    QList<FloatingKind> kinds;
    for (const FloatingKind kind : allFloatingKinds)
        if (host.installedSlot(kind))
            kinds.append(kind);
    return kinds;
}

struct KindInstall : ::testing::Test
{
    KindInstall()
    {
        area.setWidgetResizable(true);
        area.resize(500, 400);
        // The scroll area takes ownership in setWidget, so the fixture must not delete the view
        // itself.
        view = new MirvoTextView;
        area.setWidget(view);
        area.show();
    }

    FloatingObjectHost &host() { return view->floatingObjectHost(); }

    QScrollArea area;
    MirvoTextView *view = nullptr;
};

} // namespace

// The record has an id and nothing else, so any slot found after the load was installed without
// need.
TEST_F(KindInstall, APlainTextNoteInstallsNoKind)
{
    NoteRecord record;
    record.id = QUuid::createUuid();
    host().loadFrom(record);
    EXPECT_TRUE(installedKinds(host()).isEmpty());
}

TEST_F(KindInstall, ANoteInstallsTheKindsItHoldsAndAnInsertAddsItsOwn)
{
    NoteRecord record;
    record.id = QUuid::createUuid();
    FloatingTable table;
    table.id = QUuid::createUuid();
    record.floatingTables = {table};
    FloatingImage image;
    image.id = QUuid::createUuid();
    record.floatingImages = {image};
    host().loadFrom(record);
    EXPECT_EQ(installedKinds(host()), (QList{FloatingKind::image, FloatingKind::table}));
    EXPECT_EQ(host().slot(FloatingKind::table).recordIDs(), QList{table.id});
    EXPECT_EQ(host().slot(FloatingKind::image).recordIDs(), QList{image.id});

    // A later load without them keeps the kinds and empties them.
    record.floatingTables.clear();
    // Only the tables were cleared from the record. The image is still in it, so the table slot is
    // the one that has to become empty.
    host().loadFrom(record);
    EXPECT_TRUE(host().slot(FloatingKind::table).isEmpty());

    MemoryUserDefaults defaults;
    // At this point only the image and table kinds are installed. The checklist slot expected
    // below therefore comes from asking for the checklist hosting and inserting through it.
    ChecklistHosting *checklists = ChecklistHosting::of(host());
    ASSERT_NE(checklists, nullptr);
    const QUuid inserted = checklists->insertChecklist({40, 60}, defaults);
    // The checklist was added last but stands in the middle, because installedKinds reports in the
    // order of allFloatingKinds.
    EXPECT_EQ(installedKinds(host()),
              (QList{FloatingKind::image, FloatingKind::checklist, FloatingKind::table}));
    EXPECT_EQ(host().slot(FloatingKind::checklist).recordIDs(), QList{inserted});
}
