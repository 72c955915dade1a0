/*
 * Checks which changes to notes and preferences raise the revision of a LibraryDataModel. A model
 * starts from fixed notes and preferences, receives a changed copy through deliverNotes or
 * deliverPreferences, and has its revision read back: one step for a difference that counts, none
 * for the rest. The fixture's two helpers run that cycle, so a table row needs just a name and a
 * change. The static notesDigest and preferencesSignature are also compared directly, to show that
 * the order of a set or of key insertion does not reach them.
 */
#include "NoteRecordTestSupport.h"
#include "model/library/LibraryDataModel.h"
#include "model/preferences/AppPreferences.h"

#include <QtTest/QSignalSpy>
#include <functional>

using namespace NoteTesting;
using namespace Qt::StringLiterals;

namespace {

// Calls must return equal values, because the tests build a model from one call and deliver the
// result of another. Anything random in a compared field would raise the revision by itself.
QList<NoteRecord> dataModelNotes()
{
    QList<NoteRecord> notes;
    for (int n = 1; n <= 3; ++n) {
        NoteRecord note;
        note.id = uuid(n);
        note.title = u"Note %1"_s.arg(n);
        note.modifiedAt = Date(1000 + n);
        note.contentEditedAt = Date(1000 + n);
        notes.append(note);
    }
    // The second note carries a reminder so that the remove, disable and date cases have one to
    // act on.
    notes[1].reminders = {NoteReminder()};
    return notes;
}

// The folder and the "__all__" order are the starting values that the cases below rename, reorder
// or add to.
AppPreferences dataModelPreferences()
{
    AppPreferences preferences;
    NoteFolder folder;
    folder.id = uuid(50);
    folder.name = u"Work"_s;
    preferences.folders = {folder};
    preferences.folderNoteOrders.insert(u"__all__"_s, {uuid(1), uuid(2)});
    return preferences;
}

// The same identifiers, iterated in another order.
std::pair<QSet<QUuid>, QSet<QUuid>> dataModelReorderedSets()
{
    QList<QUuid> ids;
    for (int n = 0; n < 40; ++n)
        ids.append(Identifier::make());
    QSet<QUuid> forward, backward;
    // The larger table and the reversed insertion give equal sets a different iteration order.
    // Insertion order alone would not reliably do so.
    backward.reserve(1024);
    for (int n = 0; n < 40; ++n) {
        forward.insert(ids.at(n));
        backward.insert(ids.at(39 - n));
    }
    return {forward, backward};
}

class LibraryDataModelTest : public ::testing::Test
{
protected:
    // The revisions a delivery of `change` applied to the starting notes adds.
    quint64 afterNotes(const std::function<void(QList<NoteRecord> &)> &change)
    {
        // A new model starts at revision 0, so the value returned is the number of steps added. A
        // missed change would give 0, and a repeat wrongly counted would give 2.
        LibraryDataModel model(dataModelNotes(), dataModelPreferences());
        QList<NoteRecord> notes = dataModelNotes();
        change(notes);
        model.deliverNotes(notes);
        model.deliverNotes(notes); // a repeat adds nothing
        return model.revision();
    }
    quint64 afterPreferences(const std::function<void(AppPreferences &)> &change)
    {
        // Works as afterNotes does, with the notes left alone, so a step can come from the
        // preferences alone.
        LibraryDataModel model(dataModelNotes(), dataModelPreferences());
        AppPreferences preferences = dataModelPreferences();
        change(preferences);
        model.deliverPreferences(preferences);
        model.deliverPreferences(preferences);
        return model.revision();
    }
};

TEST_F(LibraryDataModelTest, TheSameValuesAgainChangeNothing)
{
    LibraryDataModel model(dataModelNotes(), dataModelPreferences());
    QSignalSpy changes(&model, &LibraryDataModel::revisionChanged);
    model.deliverNotes(dataModelNotes());
    model.deliverPreferences(dataModelPreferences());
    // Both deliveries are built afresh, so this holds by comparing values and not by noticing the
    // same object.
    EXPECT_EQ(model.revision(), 0u);
    EXPECT_EQ(changes.size(), 0);

    QList<NoteRecord> pinned = dataModelNotes();
    pinned[0].isPinned = true;
    model.deliverNotes(pinned);
    EXPECT_EQ(model.revision(), 1u);
    ASSERT_EQ(changes.size(), 1);
    // The signal carries the new revision as its first argument.
    EXPECT_EQ(changes.first().first().toULongLong(), 1u);
}

// Each row changes a single thing on a fresh copy of the notes, so a result of 1 shows that this
// field by itself is noticed. A field newly shown in the library needs a row here.
TEST_F(LibraryDataModelTest, EveryShownNoteFieldCountsOnce)
{
    using Change = std::function<void(QList<NoteRecord> &)>;
    const std::pair<const char *, Change> cases[] = {
        {"pin",
         [](auto &notes) {
             notes[0].isPinned = true;
         }},
        {"lock",
         [](auto &notes) {
             notes[0].isLocked = true;
         }},
        {"close",
         [](auto &notes) {
             notes[0].isOpen = false;
         }},
        {"title",
         [](auto &notes) {
             notes[0].title = u"Renamed"_s;
         }},
        {"colour",
         [](auto &notes) {
             notes[0].color = StickyColor::Pink;
         }},
        {"custom colour",
         [](auto &notes) {
             notes[0].customColorHex = u"FF0000"_s;
         }},
        {"empty custom colour",
         [](auto &notes) {
             notes[0].customColorHex = QString();
         }},
        {"text colour",
         [](auto &notes) {
             notes[0].customTextColorHex = u"000000"_s;
         }},
        {"font",
         [](auto &notes) {
             notes[0].fontChoice = NoteFontChoice::forPreset(NoteFontStyle::Monospaced);
         }},
        {"folder",
         [](auto &notes) {
             notes[0].folderIDs.insert(uuid(50));
         }},
        {"edit",
         [](auto &notes) {
             notes[0].modifiedAt = Date(5000);
         }},
        {"content edit",
         [](auto &notes) {
             notes[0].contentEditedAt = Date(5000);
         }},
        {"preview",
         [](auto &notes) {
             notes[0].previewGeneratedAt = Date(0);
         }},
        {"add reminder",
         [](auto &notes) {
             notes[0].reminders.append(NoteReminder());
         }},
        {"remove reminder",
         [](auto &notes) {
             notes[1].reminders.clear();
         }},
        {"disable reminder",
         [](auto &notes) {
             notes[1].reminders[0].isEnabled = false;
         }},
        {"reorder",
         [](auto &notes) {
             // Nothing inside a note changes here: the order of the list is itself part of what is
             // compared.
             notes.swapItemsAt(0, 2);
         }},
        {"delete",
         [](auto &notes) {
             notes.removeLast();
         }},
    };
    for (const auto &[name, change] : cases)
        EXPECT_EQ(afterNotes(change), 1u) << name;
}

TEST_F(LibraryDataModelTest, FieldsTheLibraryDoesNotShowCountForNothing)
{
    using Change = std::function<void(QList<NoteRecord> &)>;
    const auto [forward, backward] = dataModelReorderedSets();
    // Without this guard the digest check at the end could pass on two sets that happen to iterate
    // alike, and would prove nothing.
    ASSERT_NE(QList<QUuid>(forward.cbegin(), forward.cend()),
              QList<QUuid>(backward.cbegin(), backward.cend()))
        << "the fixture must iterate the two sets differently";
    const std::pair<const char *, Change> cases[] = {
        {"frame",
         [](auto &notes) {
             notes[0].frame = Rect(1, 2, 3, 4);
         }},
        {"opacity",
         [](auto &notes) {
             notes[0].opacity = 0.3;
         }},
        {"body",
         [](auto &notes) {
             // The body changes here while modifiedAt stays as it was. An edit that also moves the
             // date does count, as the "edit" row of the previous test shows.
             notes[0].text = u"typed"_s;
         }},
        {"reminder date",
         [](auto &notes) {
             // Whether a reminder exists and is enabled counts; the moment it next fires does not.
             notes[1].reminders[0].nextFireDate = Date(9);
         }},
    };
    for (const auto &[name, change] : cases)
        EXPECT_EQ(afterNotes(change), 0u) << name;

    QList<NoteRecord> first = dataModelNotes(), second = dataModelNotes();
    // Equal sets must give equal digests. If iteration order leaked in, an unchanged note could
    // raise the revision.
    first[0].folderIDs = forward;
    second[0].folderIDs = backward;
    EXPECT_EQ(LibraryDataModel::notesDigest(first), LibraryDataModel::notesDigest(second));
}

TEST_F(LibraryDataModelTest, FoldersManualOrdersAndDarkModeCountOnce)
{
    using Change = std::function<void(AppPreferences &)>;
    const std::pair<const char *, Change> shown[] = {
        {"dark mode",
         [](auto &prefs) {
             prefs.isDarkMode = true;
         }},
        {"rename",
         [](auto &prefs) {
             prefs.folders[0].name = u"Home"_s;
         }},
        {"recolour",
         [](auto &prefs) {
             prefs.folders[0].colorHex = u"00FF00"_s;
         }},
        {"glyph",
         [](auto &prefs) {
             prefs.folders[0].glyphEmoji = u"📁"_s;
         }},
        {"pin",
         [](auto &prefs) {
             // A new folder starts out pinned, so false is the value that differs.
             prefs.folders[0].isPinned = false;
         }},
        {"reorder",
         [](auto &prefs) {
             prefs.folders[0].orderIndex = 4;
         }},
        {"new folder",
         [](auto &prefs) {
             prefs.folders.append(NoteFolder{.id = uuid(51)});
         }},
        {"manual order",
         [](auto &prefs) {
             // The same two identifiers swapped: the sequence within a manual order matters,
             // unlike the order in which the keys were inserted.
             prefs.folderNoteOrders[u"__all__"_s] = {uuid(2), uuid(1)};
         }},
        {"new manual order",
         [](auto &prefs) {
             // A new key counts even though its list is empty.
             prefs.folderNoteOrders.insert(u"__unfiled__"_s, {});
         }},
    };
    for (const auto &[name, change] : shown)
        EXPECT_EQ(afterPreferences(change), 1u) << name;

    // These two preferences stand for those that leave the revision alone, so changing them causes
    // no step.
    EXPECT_EQ(afterPreferences([](auto &prefs) { prefs.jotShortcut = CapturedShortcut(); }), 0u);
    EXPECT_EQ(afterPreferences([](auto &prefs) { prefs.defaultOpacity = 0.5; }), 0u);

    // Both hold the same two orders, inserted as b, a and as a, b. The signature must not depend
    // on that history.
    AppPreferences first = dataModelPreferences(), second = dataModelPreferences();
    first.folderNoteOrders.clear();
    first.folderNoteOrders.insert(u"b"_s, {uuid(1)});
    first.folderNoteOrders.insert(u"a"_s, {uuid(2)});
    second.folderNoteOrders.clear();
    second.folderNoteOrders.insert(u"a"_s, {uuid(2)});
    second.folderNoteOrders.insert(u"b"_s, {uuid(1)});
    EXPECT_EQ(LibraryDataModel::preferencesSignature(first),
              LibraryDataModel::preferencesSignature(second));
}

} // namespace
