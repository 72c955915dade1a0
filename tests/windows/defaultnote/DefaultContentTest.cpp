/*
 * Covers the default content that new notes start with, from the menu that offers it to the store
 * that keeps it. Plain tests build the menu from preferences alone and check its entries and
 * limits. Fixture tests run entries through the editor, with choosePath standing in for the file
 * dialog, then look at the stored defaults, the alerts and, in some cases, a newly created note.
 * The last two tests check by themselves which files are accepted.
 */
#include "DefaultContentFixture.h"
#include "model/note/NoteCrypto.h"
#include "model/objects/ChecklistDefaults.h"
#include "model/objects/DefaultFloatingObjectSet.h"
#include "model/objects/FloatingChecklist.h"
#include "model/objects/FloatingShape.h"
#include "model/objects/code/FloatingCodeBlock.h"
#include "model/objects/media/FloatingImage.h"
#include "model/preferences/AppPreferences.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/desktop/FolderBookmark.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/security/InMemoryKeychain.h"
#include "platform/time/ManualScheduler.h"
#include "store/NoteStore.h"
#include "store/StoreEnvironment.h"
#include "store/attachments/AttachmentFolder.h"
#include "windows/defaultnote/DefaultContentMenu.h"
#include "windows/defaultnote/DefaultFileChecks.h"
#include "windows/defaultnote/DefaultObjectBuilders.h"
#include "windows/defaultnote/DefaultObjectPickers.h"
#include "windows/defaultnote/PreferencesPreviewEditor.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Matches the exact text and returns the first hit. The callers use the result unchecked, so a
// renamed entry ends in a null pointer and not in a failed expectation.
QAction *entry(const QMenu &menu, const QString &title)
{
    for (QAction *action : menu.actions())
        if (action->text() == title)
            return action;
    return nullptr;
}

// Separators become "-", so that one list comparison covers the grouping as well as the order.
QStringList titles(const QMenu &menu)
{
    QStringList list;
    for (const QAction *action : menu.actions())
        list << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return list;
}

// Only the id is set, and each record gets its own; the limits tested here depend on how many
// records there are.
template<class Record> QList<Record> records(int count)
{
    QList<Record> list;
    for (int i = 0; i < count; ++i) {
        Record record;
        record.id = QUuid::createUuid();
        list << record;
    }
    return list;
}

// The bytes are a placeholder and not a readable picture; these images are only counted.
QList<FloatingImage> images(int count)
{
    QList<FloatingImage> list = records<FloatingImage>(count);
    for (FloatingImage &image : list)
        image.data = QByteArray("png");
    return list;
}

// Sends the objects and images through their JSON form, as stored preferences would hold them. The
// empty second argument means there are no notes to list. The caller owns the menu.
std::unique_ptr<QMenu> menuFor(const DefaultFloatingObjectSet &set, int imageCount = 0)
{
    AppPreferences preferences;
    preferences.defaultFloatingObjects = set.toJson();
    preferences.defaultFloatingImages = defaultFloatingImagesToJson(images(imageCount));
    return std::unique_ptr<QMenu>(DefaultContentMenu::make(preferences, {}));
}

// A portable graymap whose header claims the size; its pixels are never read.
QString graymapClaiming(const QTemporaryDir &dir, const QString &name, int width, int height)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // The header alone carries the size, so a claim of millions of pixels costs a file of under a
    // hundred bytes.
    file.write(QStringLiteral("P5\n%1 %2\n255\n").arg(width).arg(height).toLatin1());
    file.write(QByteArray(64, '\0'));
    return path;
}

// The file is closed when it goes out of scope, so the bytes are on disk before the path is used.
QString fileHolding(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

} // namespace

TEST(DefaultContentMenuTest, ListsTheEntriesInOrderWithTheShapeAndNoteSubmenus)
{
    const std::unique_ptr<QMenu> menu = menuFor({});
    EXPECT_EQ(titles(*menu),
              QStringList({"Checklist", "Table", "Code Block", "Text Block", "Text Box", "Shape",
                           "Divider", "-", "Image…", "File…", "Link…", "Note", "Path…"}));
    EXPECT_EQ(titles(*entry(*menu, "Shape")->menu()),
              QStringList({"Rectangle", "Rounded Rectangle", "Ellipse", "Triangle", "Diamond",
                           "Arrow", "-", "Emoji…"}));
    // The action's data names the command and, after the colon, the shape. Unlike the title, it
    // has no spaces.
    EXPECT_EQ(entry(*menu, "Shape")->menu()->actions().at(1)->data(), "shape:roundedRectangle");
    const QMenu *notes = entry(*menu, "Note")->menu();
    // Without notes the submenu still holds one row, a disabled one that says so.
    ASSERT_EQ(notes->actions().size(), 1);
    EXPECT_EQ(notes->actions().first()->text(), "No Notes");
    EXPECT_FALSE(notes->actions().first()->isEnabled());
    for (const QAction *action : menu->actions())
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
}

// The limit is three for images and five for shapes and code blocks, while four checklists still
// leave room for another. Each kind is counted separately, so full images leave "File…" enabled.
TEST(DefaultContentMenuTest, AKindAtItsLimitDisablesItsEntries)
{
    DefaultFloatingObjectSet fourChecklists;
    fourChecklists.checklists = records<FloatingChecklist>(4);
    EXPECT_TRUE(entry(*menuFor(fourChecklists), "Checklist")->isEnabled());

    std::unique_ptr<QMenu> menu = menuFor({}, 3);
    EXPECT_FALSE(entry(*menu, "Image…")->isEnabled()) << "three images are the images' limit";
    EXPECT_TRUE(entry(*menu, "File…")->isEnabled());

    DefaultFloatingObjectSet fiveShapes;
    fiveShapes.shapes = records<FloatingShape>(5);
    menu = menuFor(fiveShapes);
    // The submenu can still be opened when shapes are full; the rows inside are disabled instead.
    EXPECT_TRUE(entry(*menu, "Shape")->isEnabled());
    for (const QAction *shape : entry(*menu, "Shape")->menu()->actions())
        EXPECT_TRUE(shape->isSeparator() || !shape->isEnabled()) << shape->text().toStdString();

    DefaultFloatingObjectSet fiveBlocks;
    fiveBlocks.codeBlocks = records<FloatingCodeBlock>(5);
    menu = menuFor(fiveBlocks);
    EXPECT_FALSE(entry(*menu, "Code Block")->isEnabled());
    EXPECT_FALSE(entry(*menu, "Text Block")->isEnabled()) << "text blocks count as code blocks";
}

TEST_F(DefaultContentTest, TheMenuListsTheStoredNotesAndDisablesThemAtFiveEmbeds)
{
    store->createNote(Rect({0, 0}, {300, 300}));
    DefaultFloatingObjectSet fiveEmbeds;
    // The references carry only new ids and point to no note in the store, as just their number
    // matters here.
    fiveEmbeds.noteReferences = records<FloatingNoteReference>(5);
    store->setDefaultFloatingObjects(fiveEmbeds);
    const std::unique_ptr<QMenu> menu(editor->makeContentMenu());
    const QList<QAction *> notes = entry(*menu, "Note")->menu()->actions();
    ASSERT_EQ(notes.size(), 1);
    // An id written without braces has 36 characters; with braces it would have 38.
    EXPECT_EQ(notes.first()->data().toString().size(), 36);
    EXPECT_FALSE(notes.first()->isEnabled());
}

TEST_F(DefaultContentTest, ChoosingChecklistGivesEveryNewNoteOneEmptyChecklist)
{
    // Saved into the same defaults the editor was built with, before the entry is triggered, so
    // that the new checklist can pick up the style.
    ChecklistDefaults::save(FloatingChecklist{.completionStyle = ChecklistCompletionStyle::xMark},
                            defaults);
    const std::unique_ptr<QMenu> menu(editor->makeContentMenu());
    entry(*menu, "Checklist")->trigger();
    ASSERT_EQ(stored().checklists.size(), 1);
    // An empty checklist still has one item.
    EXPECT_EQ(stored().checklists.first().items.size(), 1);
    EXPECT_EQ(stored().checklists.first().completionStyle, ChecklistCompletionStyle::xMark)
        << "the look new checklists start with";

    const NoteRecord note = store->createNote(Rect({0, 0}, {300, 300}));
    ASSERT_EQ(store->noteByID(note.id)->floatingChecklists.size(), 1);
    EXPECT_NE(store->noteByID(note.id)->floatingChecklists.first().id,
              stored().checklists.first().id)
        << "a new note gets its own copy";
}

// The same picture is added each time, so this also shows that duplicates are stored as separate
// images and count towards the limit.
TEST_F(DefaultContentTest, TheFourthImageIsRefusedWithTheLimitText)
{
    const QString picture = pngFile(QStringLiteral("red.png"));
    editor->choosePath = [&](const QString &) {
        return picture;
    };
    for (int i = 0; i < 3; ++i)
        editor->runContentEntry(QStringLiteral("image"));
    EXPECT_EQ(storedImages(), 3);
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join('\n').toStdString();
    // The folder of the chosen file is remembered for the next dialog, not the file itself.
    EXPECT_EQ(defaults.value<QString>(DefaultObjectPickers::pickerFolderKey), dir.path());

    editor->runContentEntry(QStringLiteral("image"));
    EXPECT_EQ(storedImages(), 3);
    ASSERT_EQ(alerts.size(), 1);
    // The alert has no informative text, so the collected line ends right after the separator.
    EXPECT_EQ(alerts.first(), "Default images limit reached. New notes can carry up to 3 default "
                              "images. Remove one to add another. | ");
}

// The name ends in .png but the content is plain text, so the refusal must come from reading the
// file.
TEST_F(DefaultContentTest, AFileThatIsNoImageIsRefusedAndACancelChangesNothing)
{
    const QString text = fileHolding(dir, QStringLiteral("fake.png"), "just some words\n");
    editor->choosePath = [&](const QString &) {
        return text;
    };
    editor->runContentEntry(QStringLiteral("image"));
    EXPECT_EQ(alerts, QStringList({"Choose an image file | The selected file could not be opened "
                                   "as an image."}));

    // A known folder is set first, to show that the dialog is offered it as its start and that a
    // cancel leaves it alone.
    defaults.setValue(DefaultObjectPickers::pickerFolderKey, QStringLiteral("/kept"));
    QString offered;
    editor->choosePath = [&](const QString &start) {
        offered = start;
        // An empty optional stands for a cancelled dialog.
        return std::optional<QString>();
    };
    editor->runContentEntry(QStringLiteral("image"));
    EXPECT_EQ(offered, "/kept");
    EXPECT_EQ(defaults.value<QString>(DefaultObjectPickers::pickerFolderKey), "/kept");
    EXPECT_EQ(storedImages(), 0);
}

TEST_F(DefaultContentTest, AFileIsCopiedForNewNotesAndAudioOrVideoIsRefused)
{
    // Captured by reference below, so assigning a new path later changes what the next dialog
    // returns.
    QString chosen = fileHolding(dir, QStringLiteral("clip.webm"), "x");
    editor->choosePath = [&](const QString &) {
        return chosen;
    };
    editor->runContentEntry(QStringLiteral("file"));
    EXPECT_EQ(alerts, QStringList({"File can't be a default | Audio and video files can't be part "
                                   "of every new note. Choose a different file."}));
    EXPECT_TRUE(stored().fileAttachments.isEmpty());

    chosen = fileHolding(dir, QStringLiteral("plan.txt"), "first steps");
    editor->runContentEntry(QStringLiteral("file"));
    ASSERT_EQ(stored().fileAttachments.size(), 1);
    const FloatingFileAttachment file = stored().fileAttachments.first();
    EXPECT_EQ(file.filename, "plan.txt");
    // The copy is found by the attachment's id and extension; the original name is kept only in
    // the record.
    QFile copy(AttachmentFolder(store->paths().attachments).filePath(file.id, file.fileExtension));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "first steps");

    // The default reaches a note created afterwards, as one attachment of its own.
    const NoteRecord note = store->createNote(Rect({0, 0}, {300, 300}));
    EXPECT_EQ(store->noteByID(note.id)->floatingFileAttachments.size(), 1);
}

TEST_F(DefaultContentTest, AChosenFolderBecomesAShortcutByItsNameAndACancelAddsNone)
{
    // Starts empty, which is a cancel, and is captured by reference so that the second run picks
    // the folder.
    std::optional<QString> chosen;
    editor->choosePath = [&](const QString &) {
        return chosen;
    };
    editor->runContentEntry(QStringLiteral("path"));
    EXPECT_TRUE(stored().folderShortcuts.isEmpty());

    QDir(dir.path()).mkdir(QStringLiteral("Plans"));
    chosen = dir.filePath(QStringLiteral("Plans"));
    editor->runContentEntry(QStringLiteral("path"));
    ASSERT_EQ(stored().folderShortcuts.size(), 1);
    EXPECT_EQ(stored().folderShortcuts.first().displayName, "Plans");
    // The bookmark has to lead back to the folder that was picked, since the display name alone
    // could not.
    EXPECT_EQ(FolderBookmark::resolve(stored().folderShortcuts.first().bookmarkData), *chosen);
}

TEST(DefaultFileChecksTest, ImagesAreMeasuredFromTheirContent)
{
    QTemporaryDir dir;
    struct Case
    {
        QString path;
        bool accepted;
    };
    // 8,000 by 6,000 is 48 million pixels and passes, while 9,000 by 6,000, at 54 million, does
    // not. 40,000 by 10 is only 400,000 pixels and is refused too, so the pixel count alone does
    // not decide. Text, an empty file and a folder have no image size to read and are refused.
    const Case cases[] = {
        {graymapClaiming(dir, "wide.pgm", 8'000, 6'000), true},
        {graymapClaiming(dir, "big.pgm", 9'000, 6'000), false},
        {graymapClaiming(dir, "long.pgm", 40'000, 10), false},
        {fileHolding(dir, "words.png", "hello, not a picture"), false},
        {fileHolding(dir, "empty.png", {}), false},
        {dir.path(), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DefaultFileChecks::isAcceptableImage(c.path), c.accepted) << c.path.toStdString();
}

// Either sign is enough for a refusal: a known extension with meaningless content, or telling
// content without an extension.
TEST(DefaultFileChecksTest, AudioAndVideoAreRefusedByExtensionOrType)
{
    QTemporaryDir dir;
    // A content of "x" says nothing about the type, so those rows rest on the extension, and
    // "talk.MOV" shows that its case does not matter. "noise" has no extension and is recognised
    // by its WAVE header; QByteArrayLiteral keeps the zero bytes inside it.
    const QString refused[] = {
        fileHolding(dir, "clip.webm", "x"),
        fileHolding(dir, "talk.MOV", "x"),
        fileHolding(dir, "song.flac", "x"),
        fileHolding(dir, "voice.opus", "x"),
        fileHolding(dir, "film.mkv", "x"),
        fileHolding(dir, "tune.ogg", "OggS\0\x02"),
        fileHolding(dir, "noise", QByteArrayLiteral("RIFF\x24\0\0\0WAVEfmt ")),
    };
    for (const QString &path : refused)
        EXPECT_TRUE(DefaultFileChecks::isRefusedAsDefaultFile(path)) << path.toStdString();
    // A missing extension is no reason to refuse: "README" passes because its content is plain
    // text.
    const QString accepted[] = {
        fileHolding(dir, "paper.pdf", "%PDF-1.4\n"),
        fileHolding(dir, "notes.txt", "plain words"),
        fileHolding(dir, "README", "plain words"),
    };
    for (const QString &path : accepted)
        EXPECT_FALSE(DefaultFileChecks::isRefusedAsDefaultFile(path)) << path.toStdString();
}
