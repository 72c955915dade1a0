/*
 * Checks which file in the attachments folder is found for an image record, and what an image
 * preview then draws from. The fixture starts the desktop and makes sure the folder exists; its
 * helpers build a path from the image's id and an extension, write bytes there and ask
 * NotePreviews for the URL. The last test hands that URL on to ObjectPreviews, with the file
 * present and then removed.
 */
#include "../WindowsFixture.h"
#include "model/objects/media/FloatingImage.h"
#include "model/previews/kinds/ImageThumbnailSource.h"
#include "model/previews/kinds/ObjectPreviews.h"
#include "store/files/FileExistenceCache.h"
#include "windows/previews/NotePreviews.h"

#include <QtCore/QDir>
#include <QtCore/QUrl>

namespace {

class ImageSidecar : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        startDesktop();
        folder = store->paths().attachments;
        // If the folder cannot be made the test stops here, because addFile writes straight into
        // it.
        ASSERT_TRUE(QDir().mkpath(folder));
    }

    QString fileOf(const FloatingImage &image, const QString &extension) const
    {
        return folder + u'/' + Identifier::text(image.id) + u'.' + extension;
    }

    QString addFile(const FloatingImage &image, const QString &extension) const
    {
        const QString path = fileOf(image, extension);
        writeBytes(path, QByteArray("picture"));
        return path;
    }

    static FloatingImage imageRecordedAs(const QString &extension)
    {
        FloatingImage image;
        image.id = Identifier::make();
        image.fileExtension = extension;
        return image;
    }

    // Turns the URL back into a local path so that it compares directly with what addFile
    // returned. No file found stays nullopt.
    std::optional<QString> foundPath(const FloatingImage &image) const
    {
        const std::optional<QUrl> url = desktop->room<NotePreviews>().imageSidecarURL(image);
        return url ? std::optional(url->toLocalFile()) : std::nullopt;
    }

    QString folder;
};

} // namespace

TEST_F(ImageSidecar, FindsTheFileUnderItsOwnOrAnotherPictureExtension)
{
    // The expected path ends in lower-case "png", so the recorded "PNG" has to be lowered before
    // it is used in the path.
    const FloatingImage upper = imageRecordedAs(QStringLiteral("PNG"));
    const QString png = addFile(upper, QStringLiteral("png"));
    EXPECT_EQ(foundPath(upper), png);

    // "jpg" is tried before "jpeg"; "png", the recorded one, is not tried again.
    const FloatingImage jpeg = imageRecordedAs(QStringLiteral("png"));
    const QString jpegFile = addFile(jpeg, QStringLiteral("jpeg"));
    EXPECT_EQ(foundPath(jpeg), jpegFile);

    // The gif is written first and still loses, so the result follows the lookup's order of
    // extensions and not the age of the files.
    const FloatingImage both = imageRecordedAs(QStringLiteral("png"));
    addFile(both, QStringLiteral("gif"));
    const QString jpg = addFile(both, QStringLiteral("jpg"));
    EXPECT_EQ(foundPath(both), jpg);

    // With no recorded extension, "bin" comes before "png" although both files exist.
    const FloatingImage bare = imageRecordedAs(QString());
    addFile(bare, QStringLiteral("png"));
    const QString bin = addFile(bare, QStringLiteral("bin"));
    EXPECT_EQ(foundPath(bare), bin);

    EXPECT_FALSE(foundPath(imageRecordedAs(QStringLiteral("png"))));
}

TEST_F(ImageSidecar, OneCacheAnswersEachPathOnceForAPass)
{
    const FloatingImage image = imageRecordedAs(QStringLiteral("png"));
    // The cache keeps the "not there" answer. The heic file written after the first call therefore
    // stays unseen for as long as the same cache is passed.
    FileExistenceCache pass;
    EXPECT_FALSE(desktop->room<NotePreviews>().imageSidecarURL(image, &pass));
    const QString heic = addFile(image, QStringLiteral("heic"));
    EXPECT_FALSE(desktop->room<NotePreviews>().imageSidecarURL(image, &pass));

    // A new cache asks the disk again and finds the heic file, so a cache should live for one pass
    // only.
    FileExistenceCache nextPass;
    EXPECT_EQ(desktop->room<NotePreviews>().imageSidecarURL(image, &nextPass),
              QUrl::fromLocalFile(heic));
}

TEST_F(ImageSidecar, AnImagePreviewDrawsFromTheFoundFile)
{
    // The record carries bytes of its own as well as a file, so the test shows that the file wins
    // while it exists.
    FloatingImage image = imageRecordedAs(QStringLiteral("png"));
    image.data = QByteArray("legacy bytes");
    image.naturalWidth = 400;
    image.naturalHeight = 300;
    image.x = 21;
    const QString path = addFile(image, QStringLiteral("jpg"));

    const auto source = ObjectPreviews::imageThumbnailSource(
        image, desktop->room<NotePreviews>().imageSidecarURL(image));
    // The natural size and the frame have the same shape, 400 / 300 = 300 / 225, which is the
    // media aspect checked below.
    const StructuredCardPreview preview = ObjectPreviews::previewOfImage(
        image, {{{image.id, Rect(0, 0, 300, 225)}}, {}, 400, 21}, 300, QStringLiteral("Dog"),
        source ? source->aspectRatio : std::nullopt, source, std::nullopt);
    ASSERT_TRUE(preview.thumbnailSource);
    // The key holds the path as well as the id, so the same image found under another extension
    // gets a different key.
    EXPECT_EQ(preview.thumbnailSource->key,
              u"image-file-" + Identifier::text(image.id) + u'-' + path);
    EXPECT_EQ(std::get<FullPictureThumbnailSource::ImageFile>(preview.thumbnailSource->kind).url,
              QUrl::fromLocalFile(path));
    EXPECT_DOUBLE_EQ(*preview.mediaAspect, 400.0 / 300.0);
    EXPECT_EQ(preview.caption, QStringLiteral("Dog"));
    EXPECT_DOUBLE_EQ(preview.sourceWidthFraction, 0.75);
    EXPECT_DOUBLE_EQ(preview.mediaWidthFraction.value(), 0.75);

    // Once the file is gone the record's own bytes are drawn.
    ASSERT_TRUE(QFile::remove(path));
    // No cache is passed, so the removal shows at once: the lookup gives no URL and the source
    // falls back to image.data.
    const auto fallback = ObjectPreviews::imageThumbnailSource(
        image, desktop->room<NotePreviews>().imageSidecarURL(image));
    ASSERT_TRUE(fallback);
    EXPECT_TRUE(std::holds_alternative<FullPictureThumbnailSource::ImageData>(fallback->kind));
}
