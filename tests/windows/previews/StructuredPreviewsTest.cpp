/*
 * Checks the miniatures that a closed note's card shows for its floating objects: which objects
 * get one, in what order, and what each carries. A test fills a NoteRecord, stores it with
 * seedNotes, starts the desktop and asks NotePreviews for the list, which comes back sorted by
 * top. The list is built from the record handed in, while the fan's preview is asked for by note
 * ID. Thumbnails and embeds depend on what the store holds when the list is built, so sidecar
 * files are written before that call.
 */
#include "../WindowsFixture.h"
#include "model/objects/FloatingChecklist.h"
#include "model/objects/FloatingDivider.h"
#include "model/objects/FloatingShape.h"
#include "model/objects/FloatingTextBox.h"
#include "model/objects/cards/FloatingNoteReference.h"
#include "model/objects/media/FloatingImage.h"
#include "model/objects/media/FloatingVideo.h"
#include "model/previews/StructuredCardPreview.h"
#include "model/previews/fan/FanFullPreview.h"
#include "model/tables/FloatingTable.h"
#include "store/attachments/AttachmentFolder.h"
#include "windows/previews/NotePreviews.h"

#include <QtCore/QDir>

using namespace Qt::StringLiterals;
using PreviewKind = StructuredCardPreview::Kind;

namespace {

class StructuredPreviewsTest : public WindowsFixture
{
protected:
    static NoteRecord closedNote() { return note(u"Body"_s, Rect(40, 40, 342, 600), false); }

    // Without unlimited, objects stop at twelve, and dividers do not use up any of those places.
    QList<StructuredCardPreview> previews(const NoteRecord &record, bool unlimited = false)
    {
        return desktop->room<NotePreviews>().structuredPreviews(record, unlimited, std::nullopt);
    }

    // The tests read only the key of a thumbnail's source, so the bytes need not be a real picture
    // or film.
    void writeSidecar(const QUuid &id, const QString &extension)
    {
        const QString folder = store->paths().attachments;
        QDir().mkpath(folder);
        writeBytes(AttachmentFolder(folder).filePath(id, extension), "bytes");
    }

    // Keeps the order of the list, so one comparison checks both the choice of objects and their
    // sorting.
    static QList<std::pair<PreviewKind, double>> kindsAndTops(const QList<StructuredCardPreview> &built)
    {
        QList<std::pair<PreviewKind, double>> out;
        for (const StructuredCardPreview &preview : built)
            out.append({preview.kind, preview.sourceY});
        return out;
    }
};

// The bytes sit in the record itself, so such an image needs no sidecar file.
FloatingImage imageAt(double y)
{
    FloatingImage image;
    image.id = QUuid::createUuid();
    image.y = y;
    image.data = QByteArray("png");
    return image;
}

FloatingDivider dividerAt(double y)
{
    FloatingDivider divider;
    divider.id = QUuid::createUuid();
    divider.y = y;
    return divider;
}

} // namespace

TEST_F(StructuredPreviewsTest, ACardKeepsTwelveObjectsAndTwelveDividersFromTheTop)
{
    NoteRecord record = closedNote();
    // Stored bottom-up, so only sorting finds the top twelve.
    for (int i = 15; i >= 1; --i)
        record.floatingImages.append(imageAt(i * 10));
    // Out of order as well: 5 lies above all the images, 35 between those at 30 and 40, and 500
    // below them all.
    for (double y : {35.0, 500.0, 5.0})
        record.floatingDividers.append(dividerAt(y));
    seedNotes({record});
    startDesktop();

    QList<std::pair<PreviewKind, double>> expected{{PreviewKind::divider, 5}};
    // Of the tops 10 to 150 the first twelve end at 120, so 130, 140 and 150 drop out. The divider
    // at 35 follows the third image, at 30.
    for (int i = 1; i <= 12; ++i) {
        expected.append({PreviewKind::image, i * 10.0});
        if (i == 3)
            expected.append({PreviewKind::divider, 35});
    }
    expected.append({PreviewKind::divider, 500});
    EXPECT_EQ(kindsAndTops(previews(record)), expected);
    // All 15 images and 3 dividers; the capped list above holds 12 and 3.
    EXPECT_EQ(previews(record, true).size(), 18);
    EXPECT_TRUE(previews(closedNote()).isEmpty());

    // The fan's focused card shows them all.
    const std::optional<FanFullPreview> full =
        desktop->room<NotePreviews>().fanFullPreview(record.id);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->structureds.size(), 18);
}

TEST_F(StructuredPreviewsTest, EqualTopsKeepKindOrderAndHiddenObjectsGetNoMini)
{
    NoteRecord record = closedNote();
    // The checklist is made and assigned before the table, yet the table is expected first: at
    // equal tops the kind decides, not the order of filling.
    FloatingChecklist checklist;
    checklist.id = QUuid::createUuid();
    checklist.y = 40;
    FloatingTable table;
    table.id = QUuid::createUuid();
    table.y = 40;
    FloatingDivider divider = dividerAt(40);
    record.floatingChecklists = {checklist};
    record.floatingTables = {table};
    record.floatingDividers = {divider};

    // Only the third shape may appear. The first two fail for one reason each, so a lost check for
    // either flag adds an entry to the list.
    FloatingShape behind;
    behind.isBehindText = true;
    FloatingShape invisible;
    invisible.isInvisible = true;
    FloatingShape shown;
    shown.y = 80;
    record.floatingShapes = {behind, invisible, shown};

    // Spaces alone count as no text, and without a border nothing is left to show. The copy below
    // differs in its border and top, so the border is what earns it a miniature.
    FloatingTextBox blank;
    blank.text = u"   "_s;
    blank.hasBorder = false;
    FloatingTextBox bordered = blank;
    bordered.hasBorder = true;
    bordered.y = 90;
    FloatingTextBox behindText;
    behindText.text = u"words"_s;
    behindText.isBehindText = true;
    record.floatingTextBoxes = {blank, bordered, behindText};
    seedNotes({record});
    startDesktop();

    // An object and a divider at the same top keep the object first.
    EXPECT_EQ(kindsAndTops(previews(record)),
              (QList<std::pair<PreviewKind, double>>{{PreviewKind::table, 40},
                                              {PreviewKind::checklist, 40},
                                              {PreviewKind::divider, 40},
                                              {PreviewKind::shape, 80},
                                              {PreviewKind::textBox, 90}}));
}

TEST_F(StructuredPreviewsTest, MediaAndEmbedsTakeWhatTheStoreHolds)
{
    NoteRecord record = closedNote();
    FloatingVideo onDisk;
    onDisk.id = QUuid::createUuid();
    onDisk.fileExtension = u"mp4"_s;
    onDisk.widthPoints = 120;
    // A copy needs its own ID, or it would find the file written for the first video.
    FloatingVideo notOnDisk = onDisk;
    notOnDisk.id = QUuid::createUuid();
    notOnDisk.y = 10;
    notOnDisk.widthPoints.reset();
    // It keeps the width of 120 and gets a file like the first video, so only isAudioOnly can
    // explain a missing thumbnail and side text.
    FloatingVideo audio = onDisk;
    audio.id = QUuid::createUuid();
    audio.isAudioOnly = true;
    audio.y = 20;
    record.floatingVideos = {onDisk, notOnDisk, audio};

    FloatingImage picture = imageAt(30);
    // With no bytes in the record, the attachment folder is the only place left to find the
    // picture.
    picture.data.reset();
    picture.x = 21;
    picture.widthPoints = 100;
    picture.fileExtension = u"png"_s;
    record.floatingImages = {picture};

    const NoteRecord target = note(u"Target note"_s, Rect(0, 0, 300, 300), false);
    FloatingNoteReference toTarget;
    toTarget.id = QUuid::createUuid();
    toTarget.targetNoteID = target.id;
    toTarget.y = 40;
    FloatingNoteReference toNothing = toTarget;
    toNothing.id = QUuid::createUuid();
    // A fresh ID that no seeded note has, which makes this embed a missing one.
    toNothing.targetNoteID = QUuid::createUuid();
    toNothing.y = 50;
    record.floatingNoteReferences = {toTarget, toNothing};
    seedNotes({record, target});
    startDesktop();
    writeSidecar(onDisk.id, u"mp4"_s);
    writeSidecar(audio.id, u"mp4"_s);
    writeSidecar(picture.id, u"jpg"_s); // found under another extension than recorded

    const QList<StructuredCardPreview> built = previews(record);
    // The indexes below follow the tops: videos at 0 to 2, the picture at 3, the two references at
    // 4 and 5. A wrong count ends the test before any of them is read.
    ASSERT_EQ(built.size(), 6);
    ASSERT_TRUE(built[0].thumbnailSource);
    EXPECT_TRUE(built[0].thumbnailSource->key.startsWith(u"video-frame-"_s));
    EXPECT_EQ(built[0].sideTextEdge, StructuredCardPreview::SideTextEdge::trailing);
    // At the column's full width no side is left for text.
    EXPECT_FALSE(built[1].sideTextEdge);
    EXPECT_FALSE(built[1].thumbnailSource);
    EXPECT_FALSE(built[2].thumbnailSource);
    EXPECT_FALSE(built[2].sideTextEdge);

    ASSERT_TRUE(built[3].thumbnailSource);
    EXPECT_TRUE(built[3].thumbnailSource->key.startsWith(u"image-file-"_s));
    // The key carries the extension of the file found, not the recorded png.
    EXPECT_TRUE(built[3].thumbnailSource->key.endsWith(u".jpg"_s));
    EXPECT_EQ(built[3].sideTextEdge, StructuredCardPreview::SideTextEdge::trailing);

    EXPECT_EQ(built[4].embedTitle, u"Target note"_s);
    EXPECT_TRUE(built[4].embedBottomHex && built[4].embedTextHex);
    EXPECT_FALSE(built[4].embedIsMissing);
    EXPECT_TRUE(built[5].embedIsMissing);
    // One check for three optionals: it fails as soon as any of them holds a value.
    EXPECT_FALSE(built[5].embedTitle || built[5].embedBottomHex || built[5].embedTextHex);
}
