/*
 * Exercises the floating objects that new notes start with, from the view that shows them to the
 * preferences that store them. store->setDefaultFloatingObjects() puts objects into the open
 * sample, and edits made there by the hosts, the builders or a menu entry are written back and
 * read again with stored(). Comparing shown(), which asks the view, with stored() tells whether
 * both sides agree. Questions to the user are replaced by callbacks such as confirm and
 * choosePath, which have to be set before the action that asks.
 */
#include "DefaultContentFixture.h"
#include "NoteHistoryDriver.h"
#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/intake/AttachmentIntake.h"
#include "model/objects/DefaultFloatingObjectSet.h"
#include "model/objects/FloatingShape.h"
#include "model/objects/cards/FloatingNoteReference.h"
#include "model/values/Identifier.h"
#include "objects/checklists/ChecklistHosting.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/hosting/host/FloatingLayoutReach.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "objects/references/FolderShortcutHosting.h"
#include "objects/references/NoteReferenceHosting.h"
#include "objects/references/links/LinkPreviewHosting.h"
#include "platform/desktop/FolderBookmark.h"
#include "store/attachments/AttachmentFolder.h"
#include "windows/defaultnote/DefaultContentBinding.h"
#include "windows/defaultnote/DefaultNoteDropFilter.h"
#include "windows/defaultnote/DefaultObjectBuilders.h"
#include "windows/defaultnote/PreferencesPreviewEditorService.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDropEvent>

namespace {

// Builds records that differ only in id and vertical position, 130 apart so that they do not start
// at the same place: a count of 3 gives y = 40, 170 and 300, a count of 0 an empty list. The other
// fields keep the record's defaults.
template<class Record> QList<Record> stacked(int count)
{
    QList<Record> list;
    for (int i = 0; i < count; ++i) {
        Record record;
        record.id = QUuid::createUuid();
        record.y = 40 + 130 * i;
        list << record;
    }
    return list;
}

// Asks the view's host, not the store, so it also catches an edit that was stored but not shown.
// The result is a reference, so copy what has to outlive a change of the list.
template<class Record> const QList<Record> &shown(const MirvoTextView &view)
{
    return FloatingRecords<Record>::of(view.floatingObjectHost());
}

class DefaultSampleObjectsTest : public DefaultContentTest
{
protected:
    void SetUp() override
    {
        DefaultContentTest::SetUp();
        // A sample of the first default size: a 263-point text column.
        textView().resize(305, 455);
    }
};

} // namespace

TEST_F(DefaultSampleObjectsTest, TheSampleShowsTheStoredObjectsThemedAndStoresOnlyWhatChanged)
{
    DefaultFloatingObjectSet set;
    set.tables = stacked<FloatingTable>(2);
    set.checklists = stacked<FloatingChecklist>(1);
    set.shapes = stacked<FloatingShape>(1);
    // The open sample picks up the stored set by itself; no editor->update() is needed before the
    // checks.
    store->setDefaultFloatingObjects(set);
    ASSERT_EQ(shown<FloatingTable>(textView()).size(), 2);
    EXPECT_EQ(shown<FloatingChecklist>(textView()).size(), 1);
    EXPECT_EQ(liveFloatingViews(textView().floatingObjectHost()).size(), 4);
    EXPECT_EQ(textView().notePaperColor(), inputs.paperColor) << "objects follow the paper";
    EXPECT_EQ(floatingForegroundHex(textView().floatingObjectHost()), "332211");

    FloatingObjectHost &host = textView().floatingObjectHost();
    // apply() takes the whole new list, so deleting the first table means passing a list with just
    // the second. Keeping the last one lets the id check notice if the wrong table went.
    FloatingRecords<FloatingTable>::apply(host, {FloatingRecords<FloatingTable>::of(host).last()},
                                          QStringLiteral("Delete Table"));
    ASSERT_EQ(stored().tables.size(), 1);
    EXPECT_EQ(stored().tables.first().id, set.tables.last().id);
    ASSERT_EQ(stored().checklists.size(), 1) << "only the tables changed";
    EXPECT_EQ(stored().checklists.first().id, set.checklists.first().id);
    EXPECT_EQ(stored().shapes, set.shapes);
    EXPECT_EQ(shown<FloatingTable>(textView()).size(), 1) << "the store's answer changes nothing";
}

TEST_F(DefaultSampleObjectsTest, ADroppedImageJoinsTheDefaultsUntilTheLimitOfThree)
{
    const QString picture = pngFile(QStringLiteral("red.png"));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(
            textView().attachmentIntake().insertImageFile(picture, Point{60, 60.0 + 50 * i}));
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join('\n').toStdString();
    ASSERT_EQ(storedImages(), 3);
    const FloatingImage first =
        defaultFloatingImagesFromJson(store->preferences().defaultFloatingImages).first();
    EXPECT_TRUE(QFile::exists(
        AttachmentFolder(store->paths().attachments).filePath(first.id, first.fileExtension)))
        << "the bytes live in the attachment store";

    textView().attachmentIntake().insertImageFile(picture, Point{60, 260});
    EXPECT_EQ(alerts, QStringList({"Default images limit reached. New notes can carry up to 3 "
                                   "default images. Remove one to add another. | "}));
    EXPECT_EQ(shown<FloatingImage>(textView()).size(), 3);
    EXPECT_EQ(storedImages(), 3);
}

TEST_F(DefaultSampleObjectsTest, DeletingADefaultChecklistAsksFirst)
{
    // The question quotes the title after trimming it, so "  Groceries \n" asks about “Groceries”.
    // A title of blanks alone and one that was never set fall back to the same neutral wording,
    // which avoids an empty pair of quotes.
    struct Case
    {
        std::optional<QString> title;
        QString question;
    };
    const Case cases[] = {
        {QStringLiteral("  Groceries \n"), QStringLiteral("Delete “Groceries”?")},
        {QStringLiteral("   "), QStringLiteral("Delete this checklist?")},
        {std::nullopt, QStringLiteral("Delete this checklist?")},
    };
    for (const Case &c : cases) {
        FloatingChecklist checklist;
        checklist.title = c.title;
        EXPECT_EQ(DefaultContentBinding::checklistDeletionQuestion(checklist), c.question);
    }

    DefaultFloatingObjectSet set;
    set.checklists = stacked<FloatingChecklist>(1);
    set.checklists.first().title = QStringLiteral("   ");
    store->setDefaultFloatingObjects(set);
    QStringList asked;
    bool answer = false;
    // answer is captured by reference, so one handler plays Cancel first and consent later.
    // Message and explanation are joined with a bar to be compared as one string.
    editor->content().confirm = [&](const QString &message, const QString &informative) {
        asked << message + QStringLiteral(" | ") + informative;
        return answer;
    };
    ChecklistHosting &checklists = *ChecklistHosting::of(textView().floatingObjectHost());
    checklists.deleteChecklist(set.checklists.first().id);
    EXPECT_EQ(asked, QStringList({"Delete this checklist? | It will no longer be part of new "
                                  "notes."}));
    EXPECT_EQ(stored().checklists.size(), 1) << "Cancel keeps it";
    answer = true;
    checklists.deleteChecklist(set.checklists.first().id);
    EXPECT_TRUE(stored().checklists.isEmpty());
}

TEST_F(DefaultSampleObjectsTest, ChangingTheFolderKeepsTheShortcutsIdAndPlace)
{
    QDir(dir.path()).mkdir(QStringLiteral("Plans"));
    QDir(dir.path()).mkdir(QStringLiteral("Trips"));
    DefaultFloatingObjectSet set;
    FloatingFolderShortcut shortcut;
    shortcut.id = QUuid::createUuid();
    shortcut.bookmarkData = FolderBookmark::make(dir.filePath(QStringLiteral("Plans")));
    shortcut.displayName = QStringLiteral("Plans");
    shortcut.x = 50;
    shortcut.y = 120;
    set.folderShortcuts = {shortcut};
    store->setDefaultFloatingObjects(set);

    std::optional<QString> chosen;
    // Stands for the folder dialog. While chosen is empty it reports a cancel; giving it a path
    // later changes the answer without a new handler.
    editor->choosePath = [&](const QString &) {
        return chosen;
    };
    FolderShortcutHosting &shortcuts = *FolderShortcutHosting::of(textView().floatingObjectHost());
    shortcuts.chooseNewTarget(shortcut.id);
    EXPECT_EQ(stored().folderShortcuts, set.folderShortcuts) << "a cancel changes nothing";

    chosen = dir.filePath(QStringLiteral("Trips"));
    shortcuts.chooseNewTarget(shortcut.id);
    ASSERT_EQ(stored().folderShortcuts.size(), 1);
    // Only the target moves: id, x and y stay those of the old shortcut, while the name comes from
    // the new folder's last path part and the bookmark resolves to it.
    const FloatingFolderShortcut changed = stored().folderShortcuts.first();
    EXPECT_EQ(changed.id, shortcut.id);
    EXPECT_EQ(changed.x, 50);
    EXPECT_EQ(changed.y, 120);
    EXPECT_EQ(changed.displayName, "Trips");
    EXPECT_EQ(FolderBookmark::resolve(changed.bookmarkData), *chosen);
}

TEST_F(DefaultSampleObjectsTest, EachMenuEntryAddsItsObjectAsOneNamedUndoStep)
{
    const NoteRecord note = store->createNote(Rect({0, 0}, {300, 300}));
    LinkPreviewHosting::of(textView().floatingObjectHost())->askForAddress =
        [](const QString &, const std::optional<QString> &) {
            return std::optional(QUrl(QStringLiteral("https://example.com/plan")));
        };
    // One row for a menu entry: its identifier, the undo name it should leave and the list that
    // should grow. An empty name skips the name check. Text blocks are counted among the code
    // blocks, since they share that list.
    struct Case
    {
        QString identifier;
        QString actionName;
        std::function<qsizetype(const DefaultFloatingObjectSet &)> count;
    };
    const Case cases[] = {
        {"checklist", "Insert Checklist",
         [](auto &s) {
             return s.checklists.size();
         }},
        {"table", "Insert Table",
         [](auto &s) {
             return s.tables.size();
         }},
        {"divider", "Insert Divider",
         [](auto &s) {
             return s.dividers.size();
         }},
        {"shape:diamond", "Insert Shape",
         [](auto &s) {
             return s.shapes.size();
         }},
        {"codeBlock", "",
         [](auto &s) {
             return s.codeBlocks.size();
         }},
        {"textBlock", "",
         [](auto &s) {
             return s.codeBlocks.size();
         }},
        {"textBox", "",
         [](auto &s) {
             return s.textBoxes.size();
         }},
        {"link", "Insert Link",
         [](auto &s) {
             return s.linkPreviews.size();
         }},
        {Identifier::text(note.id), "Insert Note Embed",
         [](auto &s) {
             return s.noteReferences.size();
         }},
    };
    const NoteHistoryDriver undo(*textView().mirvoUndoManager());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.identifier.toStdString());
        // Counts are taken anew per entry because objects pile up over the loop: the code block
        // moves its list from 0 to 1, the text block the same list from 1 to 2.
        const qsizetype before = c.count(stored());
        const int steps = undo.stepCount();
        editor->runContentEntry(c.identifier);
        // Closes the open undo step before counting; otherwise the insertion might still be
        // pending or merge with the next entry's.
        NoteUndoRegistration::closeStep(undo.history());
        EXPECT_EQ(c.count(stored()), before + 1);
        EXPECT_EQ(undo.stepCount(), steps + 1);
        if (!c.actionName.isEmpty()) {
            EXPECT_EQ(undo.undoActionName(), c.actionName);
        }
    }
    const DefaultFloatingObjectSet all = stored();
    EXPECT_TRUE(all.codeBlocks.last().isTextBlock());
    EXPECT_EQ(all.noteReferences.first().targetNoteID, note.id);

    undo.undo();
    EXPECT_TRUE(stored().noteReferences.isEmpty()) << "undo takes the last insertion back";
    EXPECT_EQ(stored().linkPreviews.size(), 1);

    // Plays a menu that still lists a note after it was deleted: the identifier no longer finds a
    // note and the entry adds nothing.
    store->deleteNote(note.id, false);
    editor->runContentEntry(Identifier::text(note.id));
    EXPECT_TRUE(stored().noteReferences.isEmpty()) << "a note gone meanwhile is not embedded";
}

TEST_F(DefaultSampleObjectsTest, NewObjectsTakeTheirWidthFromTheTextColumn)
{
    // Both widths follow the column between limits, 220 to 280 for a checklist and 220 to 300 for
    // a table: a column of 100 is raised to 220, one of 250 is taken as it is, one of 900 is cut
    // to 280 and 300. A column of 40 breaks the pattern and gives the upper limits.
    struct Case
    {
        int available;
        double checklist;
        double table;
    };
    // A table is never narrower than its own 220 points.
    const Case cases[] = {{40, 280, 300}, {100, 220, 220}, {250, 250, 250}, {900, 280, 300}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.available);
        // The view is 42 wider than its text column, just as 305 leaves the 263 of the setup.
        textView().resize(c.available + 42, 455);
        DefaultObjectBuilders::insertChecklist(textView(), defaults);
        DefaultObjectBuilders::insertTable(textView());
        EXPECT_EQ(stored().checklists.last().width, c.checklist);
        EXPECT_EQ(stored().tables.last().width, c.table);
        store->setDefaultFloatingObjects({});
    }
}

TEST_F(DefaultSampleObjectsTest, PlacementKeepsObjectsByTheTextColumn)
{
    const double inset = textView().textContainerInset().width();
    const double layout = textView().floatingLayoutWidth();
    // Left wins when both limits cannot be met. Holding the right edge at inset + layout + 9 would
    // put x at inset - 391, so the left limit inset - 9 is used.
    const Point wide = DefaultObjectBuilders::origin(textView(), {layout + 400, 90});
    EXPECT_EQ(wide.x, inset - 9) << "too wide to fit: held at the left limit";
    const Point shape = DefaultObjectBuilders::origin(textView(), {120, 90});
    EXPECT_GE(shape.x, inset - 9);
    EXPECT_LE(shape.x + 120, inset + layout + 9);

    DefaultObjectBuilders::insertDivider(textView());
    ASSERT_EQ(stored().dividers.size(), 1);
    EXPECT_FALSE(stored().dividers.first().x.has_value());
    EXPECT_FALSE(stored().dividers.first().widthPoints.has_value());
    EXPECT_GE(stored().dividers.first().y, 0);
}

TEST_F(DefaultSampleObjectsTest, AStickerTakesThePickedEmojiAndRefusesASixthShape)
{
    // The first call keeps the emoji and drops the text around it; the second has none to find and
    // falls back to 🙂, so both add a shape.
    EXPECT_TRUE(DefaultObjectBuilders::insertSticker(textView(), defaults,
                                                     QStringLiteral("abc😀 and more"), 0));
    EXPECT_TRUE(DefaultObjectBuilders::insertSticker(textView(), defaults,
                                                     QStringLiteral("no emoji here"), 1));
    ASSERT_EQ(stored().shapes.size(), 2);
    EXPECT_EQ(stored().shapes.at(0).text, QStringLiteral("😀"));
    EXPECT_EQ(stored().shapes.at(1).text, QStringLiteral("🙂"));
    EXPECT_EQ(stored().shapes.at(1).kind, FloatingShapeKind::emoji);

    // The last argument decides the refusal: the store holds only two shapes here, yet 5 is turned
    // down. Callers answer for that number.
    EXPECT_FALSE(
        DefaultObjectBuilders::insertSticker(textView(), defaults, QStringLiteral("😀"), 5));
    EXPECT_EQ(stored().shapes.size(), 2);
}

TEST_F(DefaultSampleObjectsTest, OnlyImagesMayBeDroppedOnTheSample)
{
    const auto file = [&](const QString &name, const QByteArray &bytes) {
        QFile out(dir.filePath(name));
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return QUrl::fromLocalFile(out.fileName());
    };
    const QUrl png = QUrl::fromLocalFile(pngFile(QStringLiteral("red.png")));
    const QUrl jpeg = QUrl::fromLocalFile(pngFile(QStringLiteral("blue.jpg")));
    const QUrl pdf = file(QStringLiteral("paper.pdf"), "%PDF-1.4\n");
    // The length 8 is given because the bytes contain zeros, at which a plain string would end.
    // Repeated eight times it makes a file of 64 bytes.
    const QUrl unknown =
        file(QStringLiteral("blob"), QByteArray("\0\xDE\xAD\0\xBE\xEF\0\x99", 8).repeated(8));
    const QUrl missing = QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.png")));
    struct Case
    {
        const char *what;
        std::function<void(QMimeData &)> fill;
        bool accepted;
    };
    // One unsuitable file spoils the whole drop, as the image with the PDF shows. Image data is
    // judged by its declared type: the bytes under image/png are just the three letters "png".
    const Case cases[] = {
        {"plain text", [](QMimeData &d) { d.setText(QStringLiteral("words")); }, false},
        {"PNG bytes", [](QMimeData &d) { d.setData(QStringLiteral("image/png"), "png"); }, true},
        {"two images",
         [&](QMimeData &d) {
             d.setUrls({png, jpeg});
         },
         true},
        {"an image and a PDF",
         [&](QMimeData &d) {
             d.setUrls({png, pdf});
         },
         false},
        {"a file of no readable type", [&](QMimeData &d) { d.setUrls({unknown}); }, false},
        {"a file that is gone", [&](QMimeData &d) { d.setUrls({missing}); }, false},
    };
    for (const Case &c : cases) {
        QMimeData data;
        c.fill(data);
        EXPECT_EQ(DefaultNoteDropFilter::carriesOnlyImages(data), c.accepted) << c.what;
    }

    QMimeData text;
    text.setText(QStringLiteral("words"));
    // The event goes to the viewport, where Qt delivers drags over a scroll area's content, so the
    // refusal is tested on the live view and not only in the rule above.
    QDragEnterEvent enter(QPoint(40, 80), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(textView().viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted()) << "text dragged over the sample shows no drop";
}

TEST_F(DefaultSampleObjectsTest, ANoteEmbedInTheSampleOpensItsNote)
{
    const NoteRecord note = store->createNote(Rect({0, 0}, {300, 300}));
    QList<QUuid> opened;
    PreferencesPreviewEditorService service(scheduler, *store, defaults,
                                            [&opened](const QUuid &id) { opened << id; });
    const std::unique_ptr<DefaultNoteEditor> made = service.makeDefaultNoteEditor(inputs);
    auto &sample = static_cast<PreferencesPreviewEditor &>(*made);
    sample.runContentEntry(Identifier::text(note.id));
    const QList<FloatingNoteReference> embeds = shown<FloatingNoteReference>(*sample.textView());
    ASSERT_EQ(embeds.size(), 1);

    // openTarget() takes the id of the embed, while the callback receives that of the note it
    // points to.
    NoteReferenceHosting::of(sample.textView()->floatingObjectHost())->openTarget(embeds[0].id);
    EXPECT_EQ(opened, QList<QUuid>{note.id});
}
