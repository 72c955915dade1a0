/*
 * Exercises the folder picker's row model without any window. A small harness supplies membership
 * from a set and logs each callback, so tests can compare both the state of the rows and the order
 * of the calls. With three folders, rows 0 to 2 are the folders, row 3 is Unfiled and row 4 is New
 * Folder. Unfiled can be used only while the note is in some folder.
 */
#include "windows/pickers/SlashFolderPickerModel.h"

#include <QtCore/QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Three folders over a membership set the toggle flips; the actions are recorded in order.
struct Picker
{
    // The callbacks capture this, so a Picker has to stay where it was built and must not be
    // copied or moved.
    Picker()
    {
        model.isMember = [this](const QUuid &id) {
            return in.contains(id);
        };
        model.onToggle = [this](const QUuid &id, bool wasMember) {
            // wasMember is the state before the toggle, so true is logged as leaving the folder
            // and false as joining it.
            calls << (wasMember ? u"out " : u"in ") + name(id);
            if (wasMember)
                in.remove(id);
            else
                in.insert(id);
        };
        model.onClear = [this] {
            calls << u"clear"_s;
        };
        model.onNewFolder = [this] {
            calls << u"new"_s;
        };
        model.onDismiss = [this] {
            calls << u"dismiss"_s;
        };
    }
    QString name(const QUuid &id) const
    {
        for (const auto &folder : model.folders())
            if (folder.id == id)
                return folder.name;
        return {};
    }

    QUuid a = QUuid::createUuid(), b = QUuid::createUuid(), c = QUuid::createUuid();
    // Declared after the three ids because its folder list is built from them, and members are
    // initialised in order of declaration.
    SlashFolderPickerModel model{{{a, u"A"_s}, {b, u"B"_s}, {c, u"C"_s}}};
    QSet<QUuid> in;
    QStringList calls;
};

} // namespace

TEST(SlashFolderPickerModelTest, TogglingAFolderFlipsItAndKeepsThePickerOpen)
{
    Picker picker;
    int revisions = 0;
    QObject::connect(&picker.model, &SlashFolderPickerModel::membershipRevisionChanged,
                     [&](int) { ++revisions; });
    EXPECT_TRUE(picker.model.isRowChecked(3)) << "Unfiled is checked while in no folder";
    EXPECT_FALSE(picker.model.isRowEnabled(3)) << "and can't be chosen";

    picker.model.activate(1);
    EXPECT_TRUE(picker.model.isRowChecked(1));
    EXPECT_FALSE(picker.model.isRowChecked(3));
    EXPECT_TRUE(picker.model.isRowEnabled(3));
    picker.model.activate(1);
    EXPECT_EQ(picker.calls, (QStringList{u"in B"_s, u"out B"_s}));
    EXPECT_EQ(revisions, 2);
    EXPECT_EQ(picker.model.selectedIndex(), 1);
}

TEST(SlashFolderPickerModelTest, TheActionRowsCloseThePickerFirst)
{
    Picker picker;
    // Being in one folder enables Unfiled, without which activating row 3 would do nothing.
    picker.in.insert(picker.c);
    picker.model.activate(3);
    picker.model.activate(4);
    EXPECT_EQ(picker.calls, (QStringList{u"dismiss"_s, u"clear"_s, u"dismiss"_s, u"new"_s}));
    picker.calls.clear();
    // Emptying the set is enough to disable Unfiled again: the model goes by isMember and needs no
    // notice of the change.
    picker.in.clear();
    picker.model.activate(3);
    // With five rows the last index is 4, so 5 lies just past the end and -1 just before the
    // start.
    picker.model.activate(5);
    picker.model.activate(-1);
    EXPECT_TRUE(picker.calls.isEmpty()) << "a disabled Unfiled and rows that don't exist";
}

TEST(SlashFolderPickerModelTest, TheSelectionWrapsAndStepsOverADisabledUnfiledRow)
{
    Picker picker;
    picker.model.moveSelection(-1);
    EXPECT_EQ(picker.model.selectedIndex(), 4) << "from the first row to New Folder";
    // One step up from 4 would be 3, but Unfiled is disabled while the set is empty, so the
    // selection goes on to 2.
    picker.model.moveSelection(-1);
    EXPECT_EQ(picker.model.selectedIndex(), 2) << "past Unfiled, which is disabled";
    picker.model.moveSelection(1);
    EXPECT_EQ(picker.model.selectedIndex(), 4);
    picker.model.moveSelection(1);
    EXPECT_EQ(picker.model.selectedIndex(), 0);
    picker.in.insert(picker.a);
    picker.model.select(3);
    EXPECT_EQ(picker.model.selectedIndex(), 3) << "enabled once the note is filed";
    picker.model.select(0);
    // The selection moves to row 0 first, so that a refused select(3) can be told from a selection
    // that was already on 3.
    picker.in.clear();
    picker.model.select(3);
    EXPECT_EQ(picker.model.selectedIndex(), 0) << "a disabled row is not selected by hover";
}
