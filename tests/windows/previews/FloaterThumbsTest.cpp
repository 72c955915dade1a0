/*
 * Checks the chips that NotePreviews builds for the objects floating on a note. Each test fills a
 * blank record in memory, stores attachment files where they matter, and asks for the chips; the
 * record itself need not be in the store. Covered are the count beyond sixteen, the fixed order
 * and wording by kind, and the links to files, thumbnails and folders. Objects made by withID have
 * default values apart from the id, which is why many expected names are the generic ones.
 */
#include "../WindowsFixture.h"
#include "model/objects/FloatingChecklist.h"
#include "model/objects/FloatingDivider.h"
#include "model/objects/FloatingMindMap.h"
#include "model/objects/FloatingShape.h"
#include "model/objects/FloatingTextBox.h"
#include "model/objects/cards/FloatingClicker.h"
#include "model/objects/cards/FloatingContactCard.h"
#include "model/objects/cards/FloatingCountdown.h"
#include "model/objects/cards/FloatingFocusTimer.h"
#include "model/objects/cards/FloatingFolderShortcut.h"
#include "model/objects/cards/FloatingLinkPreview.h"
#include "model/objects/cards/FloatingNoteReference.h"
#include "model/objects/cards/FloatingProgress.h"
#include "model/objects/cards/FloatingShortcut.h"
#include "model/objects/code/FloatingCodeBlock.h"
#include "model/objects/media/FloatingFileAttachment.h"
#include "model/objects/media/FloatingImage.h"
#include "model/objects/media/FloatingVideo.h"
#include "model/previews/FloaterThumb.h"
#include "model/tables/FloatingTable.h"
#include "platform/desktop/FolderBookmark.h"
#include "store/attachments/AttachmentFolder.h"
#include "windows/previews/NotePreviews.h"

#include <QtCore/QDir>

using namespace Qt::StringLiterals;
using Kind = FloaterThumb::Kind;

namespace {

class FloaterThumbsTest : public WindowsFixture
{
protected:
    // The desktop is started here, so the tests can ask for NotePreviews at once. Files and notes
    // added later are still found, since they are looked up when the chips are built.
    void SetUp() override
    {
        WindowsFixture::SetUp();
        startDesktop();
    }

    // A stored attachment file of the object.
    QString writeSidecar(const QUuid &id, const QString &extension)
    {
        // The path is made from id and extension, so an object finds its file only if both match.
        // The folder is created first, as it may not exist yet.
        const QString folder = store->paths().attachments;
        QDir().mkpath(folder);
        const QString path = AttachmentFolder(folder).filePath(id, extension);
        writeBytes(path, "bytes");
        return path;
    }

    // Objects whose ids are in the excluded set get no chip.
    FloaterThumbs thumbs(const NoteRecord &record, const QSet<QUuid> &excluded = {})
    {
        return desktop->room<NotePreviews>().floaterThumbs(record, excluded);
    }

    static QList<Kind> kinds(const FloaterThumbs &built)
    {
        QList<Kind> out;
        for (const FloaterThumb &thumb : built.thumbs)
            out.append(thumb.kind);
        return out;
    }

    static NoteRecord blank() { return note(QString(), Rect(0, 0, 330, 480), false); }
};

// Gives the object a known id and leaves its other fields at their defaults.
template<class T> T withID(const QUuid &id)
{
    T object;
    object.id = id;
    return object;
}

} // namespace

TEST_F(FloaterThumbsTest, ChipsPastSixteenAreExtra)
{
    NoteRecord record = blank();
    for (int i = 0; i < 16; ++i)
        record.floatingClickers.append(withID<FloatingClicker>(QUuid::createUuid()));
    EXPECT_EQ(thumbs(record).extraFloaterCount, 0);
    for (int i = 0; i < 4; ++i)
        record.floatingClickers.append(withID<FloatingClicker>(QUuid::createUuid()));
    // The extra count does not shorten the list: twenty objects give twenty chips, and 20 - 16 = 4
    // is reported beside them.
    const FloaterThumbs twenty = thumbs(record);
    EXPECT_EQ(twenty.thumbs.size(), 20);
    EXPECT_EQ(twenty.extraFloaterCount, 4);
}

TEST_F(FloaterThumbsTest, EveryKindInItsOrderWithItsText)
{
    NoteRecord record = blank();
    const NoteRecord target = [] {
        NoteRecord other = note(u"Groceries\nmilk"_s, Rect(0, 0, 330, 480), false);
        other.title = u"Groceries"_s;
        return other;
    }();
    // The embed's name is looked up by note id, so the target has to be in the store. The second
    // reference points to an id that is not there and still gets a chip.
    store->insertNote(target);
    // Added in an order of their own; the chips come in the fixed kind order.
    FloatingNoteReference reference = withID<FloatingNoteReference>(QUuid::createUuid());
    reference.targetNoteID = target.id;
    FloatingNoteReference gone = withID<FloatingNoteReference>(QUuid::createUuid());
    gone.targetNoteID = QUuid::createUuid();
    record.floatingNoteReferences = {reference, gone};
    FloatingLinkPreview link = withID<FloatingLinkPreview>(QUuid::createUuid());
    // A title of blanks counts as missing, and the domain takes its place.
    link.title = u"  "_s;
    link.domain = u"example.org"_s;
    record.floatingLinkPreviews = {link};
    FloatingTextBox behind = withID<FloatingTextBox>(QUuid::createUuid());
    // A text box behind the text gets no chip, so just one of the two appears below.
    behind.isBehindText = true;
    FloatingTextBox front = withID<FloatingTextBox>(QUuid::createUuid());
    front.title = u" Note to self "_s;
    record.floatingTextBoxes = {behind, front};
    FloatingContactCard contact = withID<FloatingContactCard>(QUuid::createUuid());
    // Blank once trimmed. The chip is still built, but without a name.
    contact.name = u" \n"_s;
    record.floatingContactCards = {contact};
    FloatingCountdown countdown = withID<FloatingCountdown>(QUuid::createUuid());
    record.floatingCountdowns = {countdown};
    record.floatingShortcuts = {withID<FloatingShortcut>(QUuid::createUuid())};
    FloatingFocusTimer timer = withID<FloatingFocusTimer>(QUuid::createUuid());
    timer.title = u"Deep work"_s;
    record.floatingFocusTimers = {timer};
    record.floatingMindMaps = {withID<FloatingMindMap>(QUuid::createUuid())};
    FloatingProgress progress = withID<FloatingProgress>(QUuid::createUuid());
    progress.current = 1;
    progress.target = 8;
    record.floatingProgress = {progress};
    FloatingClicker clicker = withID<FloatingClicker>(QUuid::createUuid());
    clicker.count = -3;
    record.floatingClickers = {clicker};
    record.floatingFolderShortcuts = {withID<FloatingFolderShortcut>(QUuid::createUuid())};
    FloatingChecklist checklist = withID<FloatingChecklist>(QUuid::createUuid());
    checklist.title = u" Packing "_s;
    record.floatingChecklists = {checklist};
    record.floatingTables = {withID<FloatingTable>(QUuid::createUuid())};
    FloatingCodeBlock code = withID<FloatingCodeBlock>(QUuid::createUuid());
    code.language = u"swift"_s;
    record.floatingCodeBlocks = {code};
    record.floatingFileAttachments = {withID<FloatingFileAttachment>(QUuid::createUuid())};
    FloatingImage image = withID<FloatingImage>(QUuid::createUuid());
    image.data = QByteArray("png");
    // After trimming, 241 characters remain, one more than the limit, so the transcript is cut to
    // 240 and dots are added. Cutting before trimming would spend two of the places on blanks.
    image.recognizedText = u"  " + QString(241, u'w');
    // An image without data gets no chip.
    FloatingImage empty = withID<FloatingImage>(QUuid::createUuid());
    record.floatingImages = {image, empty};
    // Shapes and dividers yield no chips either. With the hidden text box and the empty image left
    // out too, 17 remain.
    record.floatingShapes = {withID<FloatingShape>(QUuid::createUuid())};
    record.floatingDividers = {withID<FloatingDivider>(QUuid::createUuid())};

    const FloaterThumbs built = thumbs(record);
    EXPECT_EQ(kinds(built),
              (QList<Kind>{Kind::image, Kind::file, Kind::code, Kind::table, Kind::checklist,
                           Kind::folder, Kind::clicker, Kind::progress, Kind::mindMap,
                           Kind::focusTimer, Kind::shortcut, Kind::countdown, Kind::contact,
                           Kind::textBox, Kind::link, Kind::noteEmbed, Kind::noteEmbed}));
    // The indexes below follow the order of kinds checked above, so a new kind in the middle
    // shifts the later ones.
    QList<std::optional<QString>> names;
    for (const FloaterThumb &thumb : built.thumbs)
        names.append(thumb.filename);
    // Worked out with the timer's own functions, as the text depends on the clock.
    const QString timerText =
        u"Deep work · " + FloatingFocusTimer::clockText(timer.clockInterval(Date::now()));
    EXPECT_EQ(names.at(0), std::nullopt);
    EXPECT_EQ(names.at(1), u"Attachment"_s);
    EXPECT_EQ(names.at(2), std::nullopt);
    EXPECT_EQ(names.at(3), std::nullopt);
    EXPECT_EQ(names.at(4), u"Packing"_s);
    EXPECT_EQ(names.at(5), u"Folder"_s);
    EXPECT_EQ(names.at(6), u"Clicker · -3"_s);
    // 1 of 8 is 12.5 percent, rounded up to 13.
    EXPECT_EQ(names.at(7), u"Progress · 13%"_s);
    EXPECT_EQ(names.at(8), u"Mind Map · 0 ideas"_s);
    EXPECT_EQ(names.at(9), timerText);
    EXPECT_EQ(names.at(10), u"Shortcut"_s);
    // Just the start is compared, since the rest is not fixed by this test.
    EXPECT_TRUE(names.at(11)->startsWith(u"Countdown · "));
    EXPECT_EQ(names.at(12), std::nullopt);
    EXPECT_EQ(names.at(13), u"Note to self"_s);
    EXPECT_EQ(names.at(14), u"example.org"_s);
    EXPECT_EQ(names.at(15), u"Groceries"_s);
    EXPECT_EQ(names.at(16), u"Missing note"_s);

    EXPECT_EQ(built.thumbs.at(0).attachmentID, image.id);
    EXPECT_EQ(built.thumbs.at(0).transcript, QString(240, u'w') + u"...");
    EXPECT_EQ(built.thumbs.at(2).codeLanguage, u"swift"_s);

    // Chips are new each time; their objects stay.
    const FloaterThumbs again = thumbs(record);
    // A chip's own id cannot be used to recognise it after a rebuild; attachmentID, the id of the
    // object, can.
    for (qsizetype i = 0; i < built.thumbs.size(); ++i) {
        EXPECT_EQ(again.thumbs.at(i).attachmentID, built.thumbs.at(i).attachmentID);
        EXPECT_NE(again.thumbs.at(i).id, built.thumbs.at(i).id);
    }
    // Left out on request.
    EXPECT_EQ(thumbs(record, {image.id, clicker.id}).thumbs.size(), built.thumbs.size() - 2);
}

// A video or audio object without a stored file gets no chip at all, unlike a file attachment,
// whose chip remains.
TEST_F(FloaterThumbsTest, MediaChipsNeedTheirStoredFile)
{
    NoteRecord record = blank();
    FloatingVideo video = withID<FloatingVideo>(QUuid::createUuid());
    video.filename = u"Trip.mov"_s;
    FloatingVideo audio = withID<FloatingVideo>(QUuid::createUuid());
    audio.isAudioOnly = true;
    audio.fileExtension = u"m4a"_s;
    audio.filename = u"Memo"_s;
    audio.transcript = u" said hello "_s;
    // No file is written for this one, so two chips come from three objects.
    FloatingVideo missing = withID<FloatingVideo>(QUuid::createUuid());
    record.floatingVideos = {video, audio, missing};
    const QString videoPath = writeSidecar(video.id, video.fileExtension);
    const QString audioPath = writeSidecar(audio.id, audio.fileExtension);

    const FloaterThumbs built = thumbs(record);
    ASSERT_EQ(kinds(built), (QList<Kind>{Kind::video, Kind::audio}));
    const FloaterThumb &videoChip = built.thumbs.at(0);
    ASSERT_TRUE(videoChip.thumbnailSource);
    // The key joins the object's id and the file path. The id is in upper case, while QUuid writes
    // lower case, hence the conversion.
    EXPECT_EQ(videoChip.thumbnailSource->key,
              u"video-frame-" + video.id.toString(QUuid::WithoutBraces).toUpper() + u'-' +
                  videoPath);
    EXPECT_EQ(videoChip.sidecarURL, QUrl::fromLocalFile(videoPath));
    EXPECT_EQ(videoChip.filename, u"Trip.mov"_s);
    const FloaterThumb &audioChip = built.thumbs.at(1);
    // Sound has no frame to show, so there is a link to the file but no thumbnail source.
    EXPECT_FALSE(audioChip.thumbnailSource);
    EXPECT_EQ(audioChip.filename, u"Memo"_s);
    EXPECT_EQ(audioChip.sidecarURL, QUrl::fromLocalFile(audioPath));
    EXPECT_EQ(audioChip.transcript, u"said hello"_s);
}

TEST_F(FloaterThumbsTest, FileChipsShowPicturesOfImagesAndVideos)
{
    NoteRecord record = blank();
    // Adds an attachment to the record and, if asked, writes its file, so the same extension can
    // be tried with and without one.
    const auto file = [&](const QString &extension, bool stored) {
        FloatingFileAttachment attachment = withID<FloatingFileAttachment>(QUuid::createUuid());
        attachment.fileExtension = extension;
        if (stored)
            writeSidecar(attachment.id, extension);
        record.floatingFileAttachments.append(attachment);
    };
    file(u"pdf"_s, true);
    file(u"heic"_s, true);
    file(u"mp4"_s, true);
    file(u"heic"_s, false);

    const FloaterThumbs built = thumbs(record);
    ASSERT_EQ(built.thumbs.size(), 4);
    EXPECT_TRUE(built.thumbs.at(0).sidecarURL);
    // A stored PDF is linked but gets no thumbnail; image and video extensions do, each with its
    // own key prefix.
    EXPECT_FALSE(built.thumbs.at(0).thumbnailSource);
    ASSERT_TRUE(built.thumbs.at(1).thumbnailSource);
    EXPECT_TRUE(built.thumbs.at(1).thumbnailSource->key.startsWith(u"file-image-"));
    ASSERT_TRUE(built.thumbs.at(2).thumbnailSource);
    EXPECT_TRUE(built.thumbs.at(2).thumbnailSource->key.startsWith(u"file-video-"));
    // Without its file the chip stays and keeps the extension, but has neither link nor thumbnail,
    // even though the extension is that of an image.
    EXPECT_FALSE(built.thumbs.at(3).sidecarURL);
    EXPECT_FALSE(built.thumbs.at(3).thumbnailSource);
    EXPECT_EQ(built.thumbs.at(3).fileExtension, u"heic"_s);
}

TEST_F(FloaterThumbsTest, FolderChipsResolveTheirBookmark)
{
    NoteRecord record = blank();
    FloatingFolderShortcut here = withID<FloatingFolderShortcut>(QUuid::createUuid());
    here.bookmarkData = FolderBookmark::make(dir.path());
    here.displayName = u"Projects"_s;
    FloatingFolderShortcut moved = withID<FloatingFolderShortcut>(QUuid::createUuid());
    // The folder at this path is not created by the test, so the bookmark does not lead to an
    // existing place.
    moved.bookmarkData = FolderBookmark::make(dir.filePath(u"gone"_s));
    record.floatingFolderShortcuts = {here, moved};

    const FloaterThumbs built = thumbs(record);
    ASSERT_EQ(built.thumbs.size(), 2);
    EXPECT_EQ(built.thumbs.at(0).filename, u"Projects"_s);
    EXPECT_EQ(built.thumbs.at(0).sidecarURL, QUrl::fromLocalFile(dir.path()));
    EXPECT_EQ(built.thumbs.at(0).folderBookmarkData, here.bookmarkData);
    EXPECT_FALSE(built.thumbs.at(1).sidecarURL);
    // The bookmark is passed on even when it does not resolve. The missing sidecarURL is what
    // tells the two chips apart.
    EXPECT_EQ(built.thumbs.at(1).folderBookmarkData, moved.bookmarkData);
}
