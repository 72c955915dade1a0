/*
 * Follows images on their way out of a note and back in: redrawn bitmaps, dragged-out and saved
 * files, clipboard copies, pastes and previews. An untouched image leaves with its stored bytes,
 * while a cropped, turned or flipped one is redrawn as shown. A copy of a transformed image also
 * carries its source bytes with the crop and turns beside them, so that a paste restores an
 * editable image. Tests change a local record and must reload it into the fixture before the
 * hosting object sees the change.
 */
#include "ImageFixture.h"
#include "SavePanelSupport.h"
#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/FloatingImageClipboard.h"
#include "editor/clipboard/ImageCopyRecord.h"
#include "editor/floating/FloatingQuickLook.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/intake/AttachmentIntake.h"
#include "editor/intake/FileAttachmentDragSource.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/layout/TextFlow.h"
#include "model/richtext/rtf/RtfdPackage.h"
#include "objects/hosting/input/FloatingDragPulse.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "objects/media/images/FloatingImageGeometry.h"
#include "objects/preview/PreviewPanel.h"
#include "store/attachments/ImageShrinker.h"

#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QMimeData>
#include <QtCore/QSequentialAnimationGroup>
#include <QtGui/QClipboard>
#include <QtGui/QDrag>
#include <QtGui/QGuiApplication>
#include <QtGui/QImageReader>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// A missing or unreadable file gives a null image, which callers notice by isNull or by the wrong
// size.
QImage readImage(const QString &path)
{
    QImageReader reader(path);
    return reader.read();
}

// How many times a file is opened while `action` runs, as the kernel reports it.
int opensDuring(const QString &path, const std::function<void()> &action)
{
    // Non-blocking, so that the read loop below ends when the queue is empty instead of waiting
    // for another event.
    const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watcher < 0 || inotify_add_watch(watcher, QFile::encodeName(path).constData(), IN_OPEN) < 0)
        return -1;
    // The watch is set before the action runs, so its opens queue up in the kernel and are counted
    // afterwards. An open that the action leaves for later would be missed.
    action();
    int opens = 0;
    // The events are read in place through a cast pointer, so the buffer needs the alignment of
    // the event structure.
    alignas(inotify_event) char buffer[4096];
    for (ssize_t length; (length = ::read(watcher, buffer, sizeof buffer)) > 0;) {
        for (const char *at = buffer; at < buffer + length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(at);
            opens += (event->mask & IN_OPEN) ? 1 : 0;
            // Events vary in size: the fixed header is followed by len bytes of name, and both
            // must be skipped to reach the next one.
            at += sizeof(inotify_event) + event->len;
        }
    }
    ::close(watcher);
    return opens;
}

} // namespace

TEST(ImageExportTest, RedrawingTurnsWithoutGainingAPixelAndKeepsTinyCrops)
{
    const QImage source = ImageFixture::halves({400, 300});
    // The arguments after the source are the crop, the horizontal flip, the vertical flip and the
    // angle.
    const auto quarter =
        ImageShrinker::redrawBitmap(source, std::nullopt, false, false, std::numbers::pi / 2);
    ASSERT_TRUE(quarter);
    // In doubles the cosine of a quarter turn is about 6e-17, not 0, so plainly rounding the
    // bounds up would add a pixel on each side.
    EXPECT_EQ(quarter->size(), QSize(300, 400)) << "not 301 × 401";
    EXPECT_EQ(ImageShrinker::rotatedBoundingSize(0, 400, 300), QSize(400, 300));
    EXPECT_EQ(ImageShrinker::rotatedBoundingSize(std::numbers::pi, 400, 300), QSize(400, 300));

    // 0.001 of 400 pixels is 0.4, which is held to one pixel rather than lost.
    const auto sliver = ImageShrinker::redrawBitmap(source, Rect{0, 0, 0.001, 1}, false, false, 0);
    ASSERT_TRUE(sliver);
    EXPECT_EQ(sliver->size(), QSize(1, 300));

    // The right half, mirrored: blue where the red half would have been.
    const auto mirrored =
        ImageShrinker::redrawBitmap(source, Rect{0.25, 0, 0.5, 1}, true, false, 0);
    // The crop covers pixels 100 to 300 of 400, red up to 200 and blue after it. Mirrored, blue
    // comes first.
    ASSERT_TRUE(mirrored);
    EXPECT_EQ(mirrored->size(), QSize(200, 300));
    EXPECT_EQ(QColor(mirrored->pixel(10, 150)), QColor(Qt::blue));
    EXPECT_EQ(QColor(mirrored->pixel(190, 150)), QColor(Qt::red));
    // A quarter turn clockwise brings the left (red) half to the top.
    EXPECT_EQ(QColor(quarter->pixel(150, 10)), QColor(Qt::red));
}

TEST(ImageExportTest, DraggedOutFilesAreNamedByCaptionAndTurnedJPEGsStayJPEG)
{
    ImageFixture f;
    FloatingImage image = f.storedImage(ImageFixture::halves({400, 200}), "JPEG", "jpg");
    image.caption = QStringLiteral("Trip");
    // The file type depends on the edit as well as on the extension. A quarter turn still fills a
    // rectangle and stays JPEG, while a turn of 10 degrees leaves empty corners and becomes PNG. A
    // cropped image stored as heic leaves as jpg.
    const struct
    {
        double rotation;
        bool flipped;
        std::optional<Rect> crop;
        QString extension;
        QString name;
    } cases[] = {
        {std::numbers::pi / 2, false, {}, QStringLiteral("jpg"), QStringLiteral("Trip.jpg")},
        {10 * std::numbers::pi / 180, false, {}, QStringLiteral("jpg"), QStringLiteral("Trip.png")},
        {0, false, {}, QStringLiteral("jpg"), QStringLiteral("Trip.jpg")},
        {0, false, Rect{0, 0, 0.5, 1}, QStringLiteral("heic"), QStringLiteral("Trip.jpg")},
        {0, true, {}, QStringLiteral("png"), QStringLiteral("Trip.png")},
    };
    for (const auto &c : cases) {
        FloatingImage shown = image;
        shown.rotation = c.rotation;
        shown.isFlippedHorizontally = c.flipped;
        shown.cropRect = c.crop;
        if (c.extension != image.fileExtension) {
            // The file must exist under the other extension, so a new image is stored, with JPEG
            // bytes whatever the extension says. Being a new record, it needs caption, crop and
            // flip again; the angle is 0 in both such cases.
            shown = f.storedImage(ImageFixture::halves({400, 200}), "JPEG", c.extension);
            shown.caption = image.caption;
            shown.cropRect = c.crop;
            shown.isFlippedHorizontally = c.flipped;
        }
        // Replaces the records, so each case stages from a note with this one image.
        f.images().reload({shown});
        const auto file = f.hosting->stageDragOutFile(shown.id);
        ASSERT_TRUE(file) << c.name.toStdString();
        EXPECT_EQ(QFileInfo(*file).fileName(), c.name);
        EXPECT_TRUE(f.services->smallTemporaryRoot().contains(*file)) << "staged privately";
        // Neither the group nor others may read the staged file, so both bits must be clear.
        EXPECT_EQ(QFileInfo(*file).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
        EXPECT_FALSE(readImage(*file).isNull());
    }

    FloatingImage inlineOnly = image;
    // A new id has no stored file, which leaves the inline bytes as the sole source.
    inlineOnly.id = QUuid::createUuid();
    inlineOnly.data = ImageFixture::encoded(ImageFixture::halves({40, 20}), "PNG");
    f.images().reload({inlineOnly});
    EXPECT_FALSE(f.hosting->stageDragOutFile(inlineOnly.id)) << "inline bytes cannot be dragged";
    EXPECT_TRUE(f.hosting->saveOffer(inlineOnly.id)) << "but can be saved";
}

TEST(ImageExportTest, SavingOffersImageAndTheStoredExtensionOrPNGWhenTransformed)
{
    ImageFixture f;
    // The longer spelling of the extension must survive into the offered name.
    FloatingImage image = f.storedImage(ImageFixture::halves({400, 200}), "JPEG", "jpeg");
    image.caption = QStringLiteral("Trip");
    f.images().reload({image});
    auto offer = f.hosting->saveOffer(image.id);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->defaultName, QStringLiteral("Image.jpeg")) << "whatever the caption";
    // Without a transformation the stored bytes are offered as they are, not encoded again.
    EXPECT_EQ(offer->bytes, f.hosting->imageData(image.id));

    // A flip means the picture must be redrawn, so both the name and the bytes change to PNG.
    image.isFlippedVertically = true;
    f.images().reload({image});
    offer = f.hosting->saveOffer(image.id);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->defaultName, QStringLiteral("Image.png"));
    // The first four bytes of the PNG signature, which show that the content matches the new
    // extension.
    EXPECT_TRUE(offer->bytes.startsWith("\x89PNG"));

    const QString target = f.services->folder() + QStringLiteral("/saved.png");
    f.hosting->save(image.id);
    QFileDialog *panel = openSavePanel(*f.view);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(QFileInfo(panel->selectedFiles().value(0)).fileName(), QStringLiteral("Image.png"));
    // The panel is confirmed with a path of the test's own, and the file is read back to show that
    // it was written whole.
    confirmSavePanel(*panel, target);
    EXPECT_EQ(readImage(target).size(), QSize(400, 200));
}

TEST(ImageExportTest, CopiesCarryTheSourceAndTheShownPictureWithTheImagesOwnProperties)
{
    ImageFixture f;
    FloatingImage image = f.storedImage(ImageFixture::halves({400, 200}), "JPEG", "JPG");
    image.widthPoints = 240;
    image.isOutlined = true;
    f.images().reload({image});
    auto data = f.hosting->copyData(image.id);
    ASSERT_TRUE(data);
    // The list is compared in order, with the picture first. The upper-case JPG extension still
    // gives image/jpeg.
    EXPECT_EQ(data->formats(),
              (QStringList{QStringLiteral("image/jpeg"), ClipboardFormats::floatingImageWidth,
                           ClipboardFormats::floatingImageOutlined}));
    EXPECT_EQ(data->data(QStringLiteral("image/jpeg")), f.hosting->imageData(image.id));
    // A whole width is written with one decimal, so 240 becomes "240.0".
    EXPECT_EQ(data->data(ClipboardFormats::floatingImageWidth), QByteArray("240.0"));
    EXPECT_EQ(data->data(ClipboardFormats::floatingImageOutlined), QByteArray("1"));

    // The caption is present but empty here, which must count as none.
    image.caption = QString();
    image.cropRect = Rect{0, 0, 0.5, 1};
    image.isOutlined = false;
    // Without a width, the copy leaves the width format out instead of writing a default.
    image.widthPoints.reset();
    f.images().reload({image});
    data = f.hosting->copyData(image.id);
    // The crop changes the main picture to PNG, and the untouched JPEG bytes travel beside it as
    // the source.
    EXPECT_EQ(data->formats(),
              (QStringList{QStringLiteral("image/png"), ClipboardFormats::floatingImageSource,
                           ClipboardFormats::floatingImageCrop}))
        << "an empty caption adds nothing";
    EXPECT_EQ(data->data(ClipboardFormats::floatingImageSource), f.hosting->imageData(image.id));
    // Written as origin, then size, in fractions of the image.
    EXPECT_EQ(data->data(ClipboardFormats::floatingImageCrop), QByteArray("{{0, 0}, {0.5, 1}}"));
    QImage pasted;
    ASSERT_TRUE(pasted.loadFromData(data->data(QStringLiteral("image/png"))));
    EXPECT_EQ(pasted.size(), QSize(200, 200)) << "the cropped pixels";

    image.caption = QStringLiteral("Trip");
    f.images().reload({image});
    data = f.hosting->copyData(image.id);
    EXPECT_EQ(data->data(ClipboardFormats::floatingImageCaption), QByteArray("Trip"));
    // A caption adds a rich text version holding the caption's text and the picture as its one
    // file.
    const auto package = RtfdPackage::fromSerialized(data->data(ClipboardFormats::flatRTFD));
    ASSERT_TRUE(package);
    EXPECT_TRUE(package->rtf.contains("Trip"));
    EXPECT_EQ(package->files.size(), 1);

    EXPECT_EQ(FloatingImageClipboard::mainType(QStringLiteral("webp")),
              QStringLiteral("image/webp"));
    EXPECT_EQ(FloatingImageClipboard::widthText(240.5), QStringLiteral("240.5"));
}

TEST(ImageExportTest, ACopyOfACroppedTurnedImagePastesBackAsItsSourceWithItsCropAndTurns)
{
    ImageFixture f;
    FloatingImage image = f.storedImage(ImageFixture::halves({400, 200}), "PNG", "png");
    // The upper right quarter of the image: 200 × 100 of its 400 × 200 pixels.
    image.cropRect = Rect{0.5, 0, 0.5, 0.5};
    image.rotation = std::numbers::pi / 2;
    image.isFlippedVertically = true;
    f.images().reload({image});
    ASSERT_TRUE(f.hosting->copy(image.id));
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    // The shortest text that reads back as the same double, written in the C locale. This is why
    // the pasted angle can be compared exactly below.
    EXPECT_EQ(copied->data(ClipboardFormats::floatingImageRotation),
              QLocale::c().toString(image.rotation, 'g', QLocale::FloatingPointShortest).toUtf8());
    EXPECT_EQ(copied->data(ClipboardFormats::floatingImageFlippedVertically), QByteArray("1"));
    // A flip that is not set has no format at all, rather than one holding 0.
    EXPECT_FALSE(copied->hasFormat(ClipboardFormats::floatingImageFlippedHorizontally));

    QTest::keyClick(f.view, Qt::Key_V, Qt::ControlModifier);
    // Record 0 is the original and record 1 the paste, so there must be two before record(1) is
    // read.
    ASSERT_EQ(f.images().records().size(), 2);
    const FloatingImage &pasted = f.record(1);
    EXPECT_EQ(f.hosting->imageData(pasted), f.hosting->imageData(image)) << "untouched bytes";
    // The natural width is that of the source, not the 200 pixels of the crop, so the crop can
    // still be undone.
    EXPECT_EQ(pasted.naturalWidth, 400);
    EXPECT_EQ(pasted.cropRect, image.cropRect);
    EXPECT_EQ(pasted.rotation, image.rotation);
    EXPECT_TRUE(pasted.isFlippedVertically);
    EXPECT_FALSE(pasted.isFlippedHorizontally);
    // The 200 × 100 crop turned a quarter: a frame twice as tall as wide round it.
    FloatingImageView *view = f.viewOf(pasted.id);
    ASSERT_NE(view, nullptr);
    // The frame has this margin on both sides, and it must come off before the proportions of the
    // body show: 200 × 100 turned is 100 × 200.
    constexpr double margins = 2 * FloatingImageGeometry::margin;
    EXPECT_NEAR(view->frame().height() - margins, 2 * (view->frame().width() - margins), 1e-6);
}

TEST(ImageExportTest, APasteBringsTheCopysWidthOutlineAndCaption)
{
    ImageFixture f;
    FloatingImage image = f.storedImage(ImageFixture::halves({400, 200}), "PNG", "png");
    image.widthPoints = 240;
    image.isOutlined = true;
    image.caption = QStringLiteral("Sky");
    f.images().reload({image});
    ASSERT_TRUE(f.hosting->copy(image.id));
    QTest::keyClick(f.view, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(f.images().records().size(), 2);
    const FloatingImage &pasted = f.record(1);
    // The three properties differ from those of a plainly stored image, so they can have come only
    // from the copy.
    EXPECT_EQ(pasted.widthPoints, 240);
    EXPECT_TRUE(pasted.isOutlined);
    EXPECT_EQ(pasted.caption, QStringLiteral("Sky"));
}

TEST(ImageExportTest, PastedWidthsAreFinitePositiveAndBounded)
{
    // The whole text must be a number, so a leading space or a unit rejects it. Infinite, zero and
    // negative values are refused, while 1e308 is finite and is cut to the limit of 1,000,000.
    const struct
    {
        const char *text;
        std::optional<double> width;
    } cases[] = {{"250", 250},      {"240.0", 240},     {"nan", std::nullopt},
                 {"inf", std::nullopt}, {"-inf", std::nullopt}, {"1e308", 1'000'000},
                 {"0", std::nullopt},   {"-3", std::nullopt},   {" 250", std::nullopt},
                 {"250pt", std::nullopt}, {"", std::nullopt}};
    for (const auto &c : cases) {
        QMimeData data;
        data.setData(ClipboardFormats::floatingImageWidth, c.text);
        EXPECT_EQ(FloatingImageClipboard::widthFromPasteboard(data), c.width) << c.text;
    }
    // Data without the format reads the same as an empty value.
    EXPECT_EQ(FloatingImageClipboard::widthFromPasteboard(QMimeData()), std::nullopt);

    QMimeData captioned;
    // The format is present but empty, which must not give the image an empty caption.
    captioned.setData(ClipboardFormats::floatingImageCaption, "");
    EXPECT_EQ(FloatingImageClipboard::captionFromPasteboard(captioned), std::nullopt);
}

TEST(ImageExportTest, TheCopyRecordSpeaksOnlyForOurOwnUnchangedClipboard)
{
    ImageFixture f;
    FloatingImage image = f.storedImage(ImageFixture::halves({400, 200}), "PNG", "png");
    image.cropRect = Rect{0.5, 0, 0.5, 0.5};
    f.images().reload({image});
    ASSERT_TRUE(f.hosting->copy(image.id));
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData &copied = *clipboard->mimeData();
    // The stamp ties the clipboard's data to the remembered copy. The bytes and crop then come
    // from that record.
    const auto own = ImageShrinker::cachedCopy(ImageCopyRecord::stampFor(copied));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->data, f.hosting->imageData(image)) << "the untouched bytes";
    EXPECT_EQ(own->cropRect, image.cropRect);
    // The crop is read with the same stamp, so it is accepted as belonging to our own copy.
    EXPECT_EQ(FloatingImageClipboard::cropFromPasteboard(copied, ImageCopyRecord::stampFor(copied)),
              image.cropRect);

    // A lookalike that is not the clipboard's own data gets nothing from the record.
    QMimeData lookalike;
    // Its stamp must not lead to the record, even though our copy is still on the clipboard.
    EXPECT_FALSE(ImageShrinker::cachedCopy(ImageCopyRecord::stampFor(lookalike)));
    // Any change of the clipboard after the copy ends the record's say.
    Q_EMIT clipboard->dataChanged();
    // Emitting the signal left the contents as they were, so the same data now finds nothing
    // purely because a change was announced.
    EXPECT_FALSE(ImageShrinker::cachedCopy(ImageCopyRecord::stampFor(copied)));

    // An uncropped, unturned copy leaves no record.
    image.cropRect.reset();
    f.images().reload({image});
    // The crop was the image's one transformation. This copy must also not leave the earlier
    // record in force.
    ASSERT_TRUE(f.hosting->copy(image.id));
    EXPECT_FALSE(ImageShrinker::cachedCopy(ImageCopyRecord::stampFor(*clipboard->mimeData())));
}

TEST(ImageExportTest, OnlyOurOwnCopysSourceBytesTakeTheCropAndTurnsBesideThem)
{
    ImageFixture f;
    const QByteArray png = ImageFixture::encoded(ImageFixture::halves({400, 200}), "PNG");
    const QByteArray crop("{{0.5, 0}, {0.5, 1}}");
    // Sends the given formats through the same intake as a real paste and returns the newest
    // record by value, so later pastes cannot change it.
    const auto paste = [&f](const QList<std::pair<QString, QByteArray>> &formats) {
        QMimeData data;
        for (const auto &[format, bytes] : formats)
            data.setData(format, bytes);
        EXPECT_TRUE(f.view->attachmentIntake().attachImageFromPasteboard(data, std::nullopt));
        return f.images().records().last();
    };
    const QString pngType = QStringLiteral("image/png");
    EXPECT_FALSE(paste({{pngType, png}, {ClipboardFormats::floatingImageCrop, crop}}).cropRect)
        << "a crop without its source";
    // The source here does not decode, so the intake falls back to the PNG, and the crop must be
    // dropped with the source it belonged to.
    const FloatingImage forged = paste({{pngType, png},
                                        {ClipboardFormats::floatingImageSource, "not an image"},
                                        {ClipboardFormats::floatingImageCrop, crop}});
    EXPECT_FALSE(forged.cropRect) << "source bytes that do not read give way to the picture";
    EXPECT_EQ(forged.naturalWidth, 400);

    // The crop reaches from 0.5 to 2.5 across and from -1 to 2 down. Cut to the range 0 to 1, that
    // leaves the right half at full height. An angle that is not a number becomes 0.
    const FloatingImage stretched =
        paste({{ClipboardFormats::floatingImageSource, png},
               {ClipboardFormats::floatingImageCrop, "{{0.5, -1}, {2, 3}}"},
               {ClipboardFormats::floatingImageRotation, "nan"}});
    EXPECT_EQ(stretched.cropRect, (Rect{0.5, 0, 0.5, 1})) << "held to the image";
    EXPECT_EQ(stretched.rotation, 0);
    // The four numbers are fine, but without the braces the text is no rectangle and gives no
    // crop.
    EXPECT_EQ(paste({{ClipboardFormats::floatingImageSource, png},
                     {ClipboardFormats::floatingImageCrop, "0.5 0 0.5 1"}})
                  .cropRect,
              std::nullopt);
    // Writing and reading must return equal doubles, even for 0.3 and for a value as small as
    // 1e-9.
    EXPECT_EQ(FloatingImageClipboard::rectFromText(
                  FloatingImageClipboard::rectText(Rect{0.125, 1e-9, 0.3, 1})),
              (Rect{0.125, 1e-9, 0.3, 1}));
}

TEST(ImageExportTest, QuickLookShowsAnUncroppedImagesStoredFileAndNothingWithoutOne)
{
    ImageFixture f;
    FloatingImage image = f.storedImage(ImageFixture::halves({40, 20}), "PNG", "png");
    image.caption = QStringLiteral("Sunset");
    f.images().reload({image});
    // There is no panel before the first preview, and a closed one may still exist, so both cases
    // count as not showing.
    const auto panelShows = [] {
        const PreviewPanel *panel = PreviewPanel::existing();
        return panel && panel->isVisible();
    };
    EXPECT_FALSE(f.view->quickLook().hasQuickLookPreviewItem()) << "nothing selected";
    EXPECT_FALSE(f.view->quickLook().openQuickLook());
    EXPECT_FALSE(panelShows());

    // Quick Look works on the selected image, so the same call that failed above now succeeds.
    f.hosting->select(image.id);
    const QString stored = f.hosting->sidecarPath(image.id, QStringLiteral("png"));
    ASSERT_TRUE(f.view->quickLook().openQuickLook());
    ASSERT_TRUE(panelShows());
    // The panel opens the stored file itself, not a copy, so closing it must not delete anything.
    EXPECT_EQ(PreviewPanel::existing()->currentFile(), stored);
    EXPECT_EQ(PreviewPanel::existing()->windowTitle(), QStringLiteral("Sunset.png"))
        << "its name, not the stored file's";
    PreviewPanel::existing()->close();
    EXPECT_TRUE(QFileInfo::exists(stored)) << "only a cropped file goes with the preview";

    ASSERT_TRUE(QFile::remove(stored));
    EXPECT_FALSE(f.view->quickLook().openQuickLook()) << "a file that is gone opens nothing";
    EXPECT_FALSE(panelShows());
}

TEST(ImageExportTest, PreviewShowsTheCropUnturnedOrTheStoredFile)
{
    ImageFixture f;
    FloatingImage image = f.storedImage(ImageFixture::halves({400, 200}), "PNG", "png");
    // The right half gives 200 × 200 pixels. The angle of 1 radian would make the picture larger
    // if it were applied.
    image.cropRect = Rect{0.5, 0, 0.5, 1};
    image.rotation = 1;
    f.images().reload({image});
    f.hosting->select(image.id);
    const auto cropped = f.hosting->previewFile(image.id);
    ASSERT_TRUE(cropped);
    // The name is built from the image's id, so a second preview of this image gets the same path.
    EXPECT_EQ(QFileInfo(*cropped).fileName(),
              QStringLiteral("mirvo-crop-") + image.id.toString(QUuid::WithoutBraces).toUpper() +
                  QStringLiteral(".png"));
    EXPECT_TRUE(f.services->smallTemporaryRoot().contains(*cropped));
    EXPECT_EQ(readImage(*cropped).size(), QSize(200, 200)) << "the crop, not turned";
    EXPECT_EQ(f.hosting->previewFile(image.id), cropped) << "a newer preview replaces it";

    f.hosting->preview(image.id);
    PreviewPanel *panel = PreviewPanel::existing();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    // The panel shows the very file that previewFile returned, which is why its removal can be
    // checked through that path below.
    EXPECT_EQ(panel->currentFile(), *cropped);
    EXPECT_FALSE(f.images().selectedID()) << "the preview clears the selection";
    QTest::keyClick(panel, Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_TRUE(panel->isVisible()) << "Ctrl+Escape is not Escape";
    QTest::keyClick(panel, Qt::Key_Escape);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(QFileInfo::exists(*cropped)) << "the cropped file goes with the preview";

    FloatingImage inlineOnly;
    inlineOnly.id = QUuid::createUuid();
    inlineOnly.data = ImageFixture::encoded(ImageFixture::halves({40, 20}), "PNG");
    // This image has neither a stored file nor an extension of its own, so the preview has to
    // write its inline bytes to the attachment path as png.
    f.images().reload({inlineOnly});
    const auto written = f.hosting->previewFile(inlineOnly.id);
    ASSERT_TRUE(written) << "the stored file is written first";
    EXPECT_EQ(*written, f.services->attachmentFilePath(inlineOnly.id, QStringLiteral("png")));
}

TEST(ImageExportTest, CtrlCCopiesTheSelectedImageAndLeavesTheClipboardWithoutBytes)
{
    ImageFixture f;
    FloatingImage image = f.storedImage(ImageFixture::halves({400, 200}), "JPEG", "jpg");
    image.caption = QStringLiteral("Trip");
    f.images().reload({image});
    FloatingImageView *view = f.viewOf(image.id);
    ASSERT_NE(view, nullptr);
    // Selects the image by a real click on its centre, because Ctrl+C acts on the selection.
    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {},
                      QPointF(view->frame().midX(), view->frame().midY()).toPoint());
    ASSERT_EQ(f.images().selectedID(), image.id);

    QClipboard *clipboard = QGuiApplication::clipboard();
    QTest::keyClick(f.view, Qt::Key_C, Qt::ControlModifier);
    const QMimeData *copied = clipboard->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->data(QStringLiteral("image/jpeg")), f.hosting->imageData(image.id));
    EXPECT_EQ(copied->data(ClipboardFormats::floatingImageCaption), QByteArray("Trip"));
    // The width in the record, written with one decimal like any other.
    EXPECT_EQ(copied->data(ClipboardFormats::floatingImageWidth), QByteArray("300.0"));
    const QString stored = f.services->attachmentFilePath(image.id, QStringLiteral("jpg"));
    // A failed watch gives -1, so it cannot pass for a single open.
    EXPECT_EQ(opensDuring(stored, [&] { f.hosting->copy(image.id); }), 1)
        << "the stored file is read once per copy";

    // The stored file is gone: neither Ctrl+C nor the menu's Copy touch the clipboard.
    ASSERT_TRUE(QFile::remove(stored));
    // A marker on the clipboard: a copy that cleared or replaced the contents before finding the
    // file gone would lose it.
    clipboard->setText(QStringLiteral("kept"));
    QTest::keyClick(f.view, Qt::Key_C, Qt::ControlModifier);
    f.hosting->copy(image.id);
    EXPECT_EQ(clipboard->text(), QStringLiteral("kept"));
    EXPECT_FALSE(clipboard->mimeData()->hasImage());
}

TEST(ImageExportTest, CtrlCOnSeveralObjectsGivesEachImageAsAFileNamedApartBesideTheText)
{
    ImageFixture f;
    const QImage picture = ImageFixture::halves({100, 50});
    const FloatingImage plain = f.storedImage(picture, "PNG", "png");
    FloatingImage turned = f.storedImage(picture, "JPEG", "jpg", 100, 300);
    turned.rotation = std::numbers::pi / 2;
    const FloatingImage jpeg = f.storedImage(picture, "JPEG", "jpg", 400, 100);
    FloatingImage gone = f.storedImage(picture, "PNG", "png", 400, 300);
    // The record stays and is selected below, but its bytes are gone.
    ASSERT_TRUE(QFile::remove(f.services->attachmentFilePath(gone.id, QStringLiteral("png"))));
    f.images().reload({plain, turned, jpeg, gone});
    // Names the note's files already use; these have no stored file, so they add nothing.
    QList<FloatingFileAttachment> files(2);
    files[0].id = QUuid::createUuid();
    files[0].filename = QStringLiteral("image.png");
    files[1].id = QUuid::createUuid();
    files[1].filename = QStringLiteral("image 1.png");
    FloatingRecords<FloatingFileAttachment>::reload(f.host(), files);
    FloatingTextBox box;
    box.id = QUuid::createUuid();
    box.text = QStringLiteral("Trip");
    box.y = 600;
    FloatingRecords<FloatingTextBox>::reload(f.host(), {box});
    // The selection holds four images and a text box, so the copy has to carry files and plain
    // text together.
    f.view->floatingSelection().setFloatingMultiSelectedIDs(
        {plain.id, turned.id, jpeg.id, gone.id, box.id});

    QTest::keyClick(f.view, Qt::Key_C, Qt::ControlModifier);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), QStringLiteral("Trip"));
    const QList<QUrl> urls = copied->urls();
    ASSERT_EQ(urls.size(), 3) << "the image without bytes drops out";
    const auto fileName = [](const QUrl &url) { return QFileInfo(url.toLocalFile()).fileName(); };
    // An untouched image keeps its bytes and extension; a turned one leaves as the PNG shown.
    // Two copies of one name live in folders of their own.
    EXPECT_EQ(fileName(urls[0]), QStringLiteral("image 2.png"));
    // The turned JPEG leaves as PNG and so meets the same taken names. The two copies do not count
    // against each other.
    EXPECT_EQ(fileName(urls[1]), QStringLiteral("image 2.png"));
    EXPECT_NE(urls[0], urls[1]);
    // The names taken end in png, so image.jpg is still free.
    EXPECT_EQ(fileName(urls[2]), QStringLiteral("image.jpg"));
    QFile first(urls[0].toLocalFile());
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), f.hosting->imageData(plain.id));
    QImageReader turnedFile(urls[1].toLocalFile());
    // Read from the content of the file, which shows that the picture was encoded again and not
    // just renamed.
    EXPECT_EQ(turnedFile.format(), QByteArray("png"));
    // 100 × 50 turned a quarter gives 50 × 100.
    EXPECT_EQ(turnedFile.size(), QSize(50, 100));
    EXPECT_EQ(readImage(urls[2].toLocalFile()).size(), QSize(100, 50));
    EXPECT_EQ(copied->data(QStringLiteral("image/png")), f.hosting->imageData(plain.id))
        << "the first file's own bytes";
}

TEST(ImageExportTest, DraggingOutSidewaysHandsTheShownImageToTheSharedDragSource)
{
    ImageFixture f;
    FloatingImage image = f.storedImage(ImageFixture::halves({400, 200}), "PNG", "png");
    image.caption = QStringLiteral("Trip");
    image.isFlippedHorizontally = true;
    f.images().reload({image});
    FloatingImageView *view = f.viewOf(image.id);
    ASSERT_NE(view, nullptr);
    const Rect start = view->frame();
    QWidget *viewport = f.view->viewport();
    const QPoint centre = QPointF(start.midX(), start.midY()).toPoint();
    QTest::mousePress(viewport, Qt::LeftButton, {}, centre);
    // A first move inside the window starts an ordinary drag; the drag out begins only when the
    // pointer then leaves the window.
    QTest::mouseMove(viewport, centre + QPoint(0, 30));
    ASSERT_TRUE(view->isDragging());
    // Past the window's left edge.
    QTest::mouseMove(
        viewport, QPoint(-viewport->mapTo(viewport->window(), QPoint()).x() - 40, centre.y() + 30));

    FileAttachmentDragSource &source = FileAttachmentDragSource::shared();
    // The finished QDrag is still a child of the source until its deferred deletion runs, so its
    // data can be read here.
    const auto *drag = source.findChild<QDrag *>();
    ASSERT_NE(drag, nullptr) << "the drag's source is the shared one";
    const QMimeData *data = drag->mimeData();
    ASSERT_EQ(data->urls().size(), 1);
    const QString file = data->urls().first().toLocalFile();
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("Trip.png"));
    // The left edge of the stored picture is red, so blue there means that the flip was drawn into
    // the file.
    EXPECT_EQ(QColor(readImage(file).pixel(10, 100)), QColor(Qt::blue)) << "mirrored as shown";
    EXPECT_EQ(data->data(ClipboardFormats::floatingImageCaption), QByteArray("Trip"));
    const auto package = RtfdPackage::fromSerialized(data->data(ClipboardFormats::flatRTFD));
    ASSERT_TRUE(package);
    EXPECT_TRUE(package->rtf.contains("Trip"));
    EXPECT_FALSE(source.draggingFileAttachment()) << "the drag has ended";
    EXPECT_FALSE(source.sourceNoteID());

    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(view->frame(), start) << "the image stays where it was";
    // The 30 point move shown before the pointer left the window must be given up without reaching
    // the record or the undo stack.
    EXPECT_EQ(f.record().y, image.y);
    EXPECT_FALSE(f.undo().canUndo());
    auto *pulse = view->findChild<QSequentialAnimationGroup *>();
    ASSERT_NE(pulse, nullptr) << "the dragged image dips";
    // Sets the animation's clock by hand, so the lowest point and the end can be checked without
    // waiting.
    pulse->setCurrentTime(FloatingDragPulse::dipMilliseconds);
    EXPECT_DOUBLE_EQ(view->objectAlpha(), FloatingDragPulse::dipAlpha);
    pulse->setCurrentTime(FloatingDragPulse::dipMilliseconds +
                          FloatingDragPulse::returnMilliseconds);
    EXPECT_DOUBLE_EQ(view->objectAlpha(), 1);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre);
    // Runs the deferred deletions, so no finished QDrag stays under the shared source, where the
    // next test expects to find none.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ImageExportTest, AnImageWithNoFileToLeaveAsStaysWhereItWasWhenDraggedOut)
{
    ImageFixture f;
    FloatingImage image = f.storedImage(ImageFixture::halves({400, 200}), "PNG", "png");
    // Its bytes only inline: nothing can be staged.
    image.data = ImageFixture::encoded(ImageFixture::halves({400, 200}), "PNG");
    // Removes the file that storedImage wrote; the same picture remains as inline data, so the
    // image still shows and can be dragged.
    QFile::remove(f.services->attachmentFilePath(image.id, QStringLiteral("png")));
    f.images().reload({image});
    FloatingImageView *view = f.viewOf(image.id);
    ASSERT_NE(view, nullptr);
    const Rect start = view->frame();
    // Taken before the press, to show later that the text flow returns along with the view.
    const QList<Rect> wrap = f.view->textFlow().exclusionBands();
    QWidget *viewport = f.view->viewport();
    const QPoint centre = QPointF(start.midX(), start.midY()).toPoint();
    QTest::mousePress(viewport, Qt::LeftButton, {}, centre);
    QTest::mouseMove(viewport, centre + QPoint(0, 30));
    // The view must really have moved, or finding it at its start below would prove nothing.
    ASSERT_NE(view->frame(), start);
    // Puts the pointer 40 points left of the window's edge, counted from the viewport's own place
    // in the window.
    QTest::mouseMove(
        viewport, QPoint(-viewport->mapTo(viewport->window(), QPoint()).x() - 40, centre.y() + 30));

    // Nothing could be staged, so no system drag may start.
    EXPECT_EQ(FileAttachmentDragSource::shared().findChild<QDrag *>(), nullptr);
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(view->frame(), start) << "back where the press began";
    EXPECT_EQ(f.view->textFlow().exclusionBands(), wrap) << "and the text wraps round it there";
    // The drag was already given up, so this late release must not store a move or add an undo
    // step.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre);
    EXPECT_EQ(f.record().y, image.y);
    EXPECT_FALSE(f.undo().canUndo());
}
