/*
 * Checks the image, video and file records: what they fall back to, how values are held in range,
 * and what the image's own helpers compute. Most tests decode a JSON snippet and compare fields.
 * Others fill a record in code, where no reading rule has run yet, and call exportFilename(),
 * matchesDefaultTemplate() or sanitized() on it. The extension rules differ between images, videos
 * and files, which is why they are tested in separate tables or columns.
 */
#include "JsonTestSupport.h"
#include "model/inline/FileAttachment.h"
#include "model/objects/media/FloatingFileAttachment.h"
#include "model/objects/media/FloatingImage.h"
#include "model/objects/media/FloatingVideo.h"
#include "model/values/Date.h"

TEST(MediaRecordsTest, EmptyImage)
{
    const auto image = decoded<FloatingImage>("{}");
    EXPECT_EQ(image.data, std::nullopt);
    EXPECT_EQ(image.fileExtension, QStringLiteral("png"));
    EXPECT_EQ(image.naturalWidth, 100);
    EXPECT_EQ(image.naturalHeight, 100);
    EXPECT_EQ(image.widthFraction, 0.4);
    EXPECT_EQ(image.widthPoints, std::nullopt);
    EXPECT_EQ(image.rotation, 0);
    EXPECT_EQ(image.cropRect, std::nullopt);
    EXPECT_EQ(image.defaultTemplateSourceID, std::nullopt);
    // Absent optionals such as the caption, crop and width in points leave no key behind. The list
    // is in the sorted order in which QJsonObject returns keys.
    EXPECT_EQ(encoded(image).keys(),
              QStringList({"colorTheme", "fileExtension", "id", "isFlippedHorizontally",
                           "isFlippedVertically", "isOutlined", "naturalHeight", "naturalWidth",
                           "rotation", "widthFraction", "x", "y"}));
}

TEST(MediaRecordsTest, ImageValues)
{
    // Rows fill the members in order, so a row about rotation has to spell out the columns before
    // it. Members left out expect the fallback, which is also what an unusable value reads as.
    const struct
    {
        const char *json;
        QString extension = QStringLiteral("png");
        double naturalWidth = 100;
        double widthFraction = 0.4;
        std::optional<double> widthPoints;
        double rotation = 0;
    } cases[] = {
        {R"({"fileExtension": " .JPEG "})", QStringLiteral("jpeg")},
        {R"({"fileExtension": "."})"},
        {R"({"fileExtension": "tar.gz"})", QStringLiteral("tar.gz")},
        {R"({"fileExtension": "x-y z"})", QStringLiteral("x-y z")},
        {R"({"naturalWidth": 0})"},
        {R"({"naturalWidth": -3})"},
        {R"({"naturalWidth": "wide"})"},
        {R"({"naturalWidth": 250000})", QStringLiteral("png"), 100'000},
        {R"({"widthFraction": 0})"},
        {R"({"widthFraction": 2.5})", QStringLiteral("png"), 100, 1},
        {R"({"widthFraction": 0.25})", QStringLiteral("png"), 100, 0.25},
        {R"({"widthPoints": 0})"},
        {R"({"widthPoints": -10})"},
        {R"({"widthPoints": 150000})", QStringLiteral("png"), 100, 0.4, 100'000},
        {R"({"rotation": 12.5})", QStringLiteral("png"), 100, 0.4, std::nullopt, 12.5},
        {R"({"rotation": "90"})"},
    };
    for (const auto &c : cases) {
        const auto image = decoded<FloatingImage>(c.json);
        // The extension is trimmed, loses its leading dot and is lowered: " .JPEG " becomes jpeg.
        // A lone dot leaves nothing and falls back to png. An inner dot is kept here, unlike in
        // videos and files.
        EXPECT_EQ(image.fileExtension, c.extension) << c.json;
        EXPECT_EQ(image.naturalWidth, c.naturalWidth) << c.json;
        // A fraction of 0 falls back to 0.4, while one above the range is cut, 2.5 to 1.
        EXPECT_EQ(image.widthFraction, c.widthFraction) << c.json;
        EXPECT_EQ(image.widthPoints, c.widthPoints) << c.json;
        EXPECT_EQ(image.rotation, c.rotation) << c.json;
    }
}

TEST(MediaRecordsTest, UnreadableCaptionOrDataKeepsTheImage)
{
    // The image stays so that its attachment file is still referenced.
    const char *const id = "0A1B2C3D-0000-4000-8000-000000000006";
    for (const char *json : {R"({"id": "0A1B2C3D-0000-4000-8000-000000000006", "caption": 5})",
                             R"({"id": "0A1B2C3D-0000-4000-8000-000000000006", "data": 5})",
                             R"({"id": "0A1B2C3D-0000-4000-8000-000000000006", "data": "%%%"})"}) {
        const auto image = Json<FloatingImage>::read(jsonValue(json));
        // Stops the test here, because the lines below dereference the result.
        ASSERT_TRUE(image) << json;
        EXPECT_EQ(image->id, QUuid::fromString(QLatin1StringView(id)));
        EXPECT_EQ(image->caption, std::nullopt);
        EXPECT_EQ(image->data, std::nullopt);
    }
    EXPECT_EQ(decoded<FloatingImage>(R"({"caption": null, "data": null})").caption, std::nullopt);
    // AAEC is base64 for the bytes 0, 1 and 2. The length is given explicitly because the first
    // byte is zero and would otherwise end the string at once.
    EXPECT_EQ(decoded<FloatingImage>(R"({"data": "AAEC"})").data, QByteArray("\x00\x01\x02", 3));
}

TEST(MediaRecordsTest, CropRectangles)
{
    // A crop is written as [[x, y], [width, height]] and clipped to the unit square. From x -0.5
    // with width 1 it spans -0.5 to 0.5, which leaves 0 to 0.5. A negative size runs backwards:
    // 0.5 with -0.25 covers 0.25 to 0.5. A crop that has no width or lies wholly outside reads as
    // none.
    const struct
    {
        const char *json;
        std::optional<Rect> crop;
    } cases[] = {
        {R"({"cropRect": [[-0.5, 0.2], [1, 0.5]]})", Rect(0, 0.2, 0.5, 0.5)},
        {R"({"cropRect": [[0.2, 0.2], [0, 0.5]]})", std::nullopt},
        {R"({"cropRect": [[1.2, 0], [0.5, 0.5]]})", std::nullopt},
        {R"({"cropRect": [[0.5, 0.5], [-0.25, -0.25]]})", Rect(0.25, 0.25, 0.25, 0.25)},
        {R"({"cropRect": [[0, 0], [2, 2]]})", Rect(0, 0, 1, 1)},
        {R"({"cropRect": "whole"})", std::nullopt},
    };
    for (const auto &c : cases) {
        const auto crop = decoded<FloatingImage>(c.json).cropRect;
        ASSERT_EQ(crop.has_value(), c.crop.has_value()) << c.json;
        // Both are absent at this point, so there is nothing to dereference.
        if (!crop)
            continue;
        // Edges are subtracted, so a size may differ from the written one in the last bit.
        EXPECT_DOUBLE_EQ(crop->x(), c.crop->x()) << c.json;
        EXPECT_DOUBLE_EQ(crop->y(), c.crop->y()) << c.json;
        EXPECT_DOUBLE_EQ(crop->width(), c.crop->width()) << c.json;
        EXPECT_DOUBLE_EQ(crop->height(), c.crop->height()) << c.json;
    }
}

TEST(MediaRecordsTest, ExportFilenameIsAPlainName)
{
    // Slashes, backslashes, colons and leading dots vanish from the caption. There are two
    // fallback names: Image for a missing or blank caption, Untitled for one such as ".." that has
    // nothing left. An extension with path characters is replaced whole by dat.
    const struct
    {
        std::optional<QString> caption;
        QString extension;
        QString expected;
    } cases[] = {
        {QStringLiteral("  Sunset \n"), QStringLiteral("JPG"), QStringLiteral("Sunset.jpg")},
        {std::nullopt, QStringLiteral("png"), QStringLiteral("Image.png")},
        {QStringLiteral("   "), QStringLiteral("png"), QStringLiteral("Image.png")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("png"),
         QStringLiteral("etcpasswd.png")},
        {QStringLiteral(".."), QStringLiteral("png"), QStringLiteral("Untitled.png")},
        {QStringLiteral("Trip"), QStringLiteral("../../x"), QStringLiteral("Trip.dat")},
        {QStringLiteral("a:b\\c"), QStringLiteral("gif"), QStringLiteral("abc.gif")},
    };
    for (const auto &c : cases) {
        // The fields are set directly, so exportFilename() sees the untrimmed caption and the
        // capital letters and has to tidy them itself.
        FloatingImage image;
        image.caption = c.caption;
        image.fileExtension = c.extension;
        EXPECT_EQ(image.exportFilename(), c.expected) << c.caption.value_or("(none)").toStdString();
    }
}

TEST(MediaRecordsTest, DefaultTemplateMatching)
{
    FloatingImage templateImage = decoded<FloatingImage>(
        R"({"caption": "Logo", "widthPoints": 120, "cropRect": [[0, 0], [0.5, 0.5]]})");
    FloatingImage copy = templateImage;
    copy.id = QUuid::createUuid();
    // A copy has its own id and matches through this link to the template, so resetting the link
    // below ends the match.
    copy.defaultTemplateSourceID = templateImage.id;
    EXPECT_TRUE(copy.matchesDefaultTemplate(templateImage));

    // Each change alone must break the match. The NaN rotation matters because every ordering
    // comparison with NaN is false: a test of the form "difference greater than a tolerance" would
    // miss it.
    const std::function<void(FloatingImage &)> touches[] = {
        [](FloatingImage &i) { i.x += 1; },
        [](FloatingImage &i) { i.widthPoints = 200; },
        [](FloatingImage &i) { i.caption = QStringLiteral("Other"); },
        [](FloatingImage &i) { i.cropRect.reset(); },
        [](FloatingImage &i) { i.footnoteID = QUuid::createUuid(); },
        [](FloatingImage &i) { i.defaultTemplateSourceID.reset(); },
        [](FloatingImage &i) { i.rotation = std::nan(""); },
    };
    for (const auto &touch : touches) {
        // Starts from the untouched copy each time, so that changes do not add up and hide one
        // that has no effect.
        FloatingImage touched = copy;
        touch(touched);
        EXPECT_FALSE(touched.matchesDefaultTemplate(templateImage));
    }
    // Colour theme and recognized text take no part in the match.
    FloatingImage recoloured = copy;
    recoloured.colorTheme = FloatingObjectColorTheme::blue;
    recoloured.recognizedText = QStringLiteral("LOGO");
    EXPECT_TRUE(recoloured.matchesDefaultTemplate(templateImage));
}

TEST(MediaRecordsTest, VideosAndFiles)
{
    // Taken before decoding: a missing addedAt is filled with the current time, which may equal
    // this one if the clock has not moved on.
    const Date before = Date::now();
    const auto video = decoded<FloatingVideo>("{}");
    EXPECT_EQ(video.filename, QStringLiteral("Media"));
    EXPECT_EQ(video.fileExtension, QStringLiteral("mov"));
    EXPECT_EQ(video.naturalWidth, 320);
    EXPECT_EQ(video.naturalHeight, 180);
    EXPECT_GE(video.addedAt, before);

    // Two extension columns are needed because a missing or non-string extension gives mov for a
    // video but dat for a file, while a string that is present but unusable gives dat for both.
    // Sixteen letters are accepted, seventeen are not. A size of 12.5 reads as 0 and is not
    // rounded, and 5000000000 shows that sizes go beyond 32 bits.
    const struct
    {
        const char *json;
        QString videoExtension;
        QString fileExtension;
        qint64 sizeBytes = 0;
    } cases[] = {
        {R"({"fileExtension": ""})", QStringLiteral("dat"), QStringLiteral("dat")},
        {R"({"fileExtension": ".MP4"})", QStringLiteral("mp4"), QStringLiteral("mp4")},
        {R"({"fileExtension": "tar.gz"})", QStringLiteral("dat"), QStringLiteral("dat")},
        {R"({"fileExtension": "abcdefghijklmnopq"})", QStringLiteral("dat"), QStringLiteral("dat")},
        {R"({"fileExtension": "abcdefghijklmnop"})", QStringLiteral("abcdefghijklmnop"),
         QStringLiteral("abcdefghijklmnop")},
        {R"({"fileExtension": 4})", QStringLiteral("mov"), QStringLiteral("dat")},
        {R"({"sizeBytes": -5})", QStringLiteral("mov"), QStringLiteral("dat"), 0},
        {R"({"sizeBytes": 12.5})", QStringLiteral("mov"), QStringLiteral("dat"), 0},
        {R"({"sizeBytes": 5000000000})", QStringLiteral("mov"), QStringLiteral("dat"),
         5'000'000'000},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(decoded<FloatingVideo>(c.json).fileExtension, c.videoExtension) << c.json;
        EXPECT_EQ(decoded<FloatingFileAttachment>(c.json).fileExtension, c.fileExtension) << c.json;
        EXPECT_EQ(decoded<FileAttachment>(c.json).fileExtension, c.fileExtension) << c.json;
        EXPECT_EQ(decoded<FileAttachment>(c.json).sizeBytes, c.sizeBytes) << c.json;
    }
    // An empty filename that is present stays empty; the fallback name is for a missing one.
    const auto chip = decoded<FileAttachment>(R"({"filename": ""})");
    EXPECT_EQ(chip.filename, QString());
    EXPECT_EQ(chip.utTypeIdentifier, QStringLiteral("public.data"));
    EXPECT_EQ(decoded<FloatingFileAttachment>("{}").filename, QStringLiteral("Attachment"));
    EXPECT_EQ(encoded(decoded<FileAttachment>("{}")).keys(),
              QStringList(
                  {"addedAt", "fileExtension", "filename", "id", "sizeBytes", "utTypeIdentifier"}));
}

TEST(MediaRecordsTest, RecordsMadeInCodeMeetTheReadingRules)
{
    // Every value here breaks a rule that reading would have applied, and sanitized() returns a
    // copy that meets them.
    FloatingImage image;
    image.fileExtension = QStringLiteral(" .PNG.");
    image.naturalWidth = -1;
    image.x = std::numeric_limits<double>::infinity();
    image.widthFraction = 3;
    image.widthPoints = 0;
    image.rotation = std::nan("");
    image.cropRect = Rect(-1, 0, 1.5, 2);
    image.customColorHex = QStringLiteral("#abcdef");
    const FloatingImage clean = image.sanitized();
    // The trailing dot goes as well as the leading one.
    EXPECT_EQ(clean.fileExtension, QStringLiteral("png"));
    EXPECT_EQ(clean.naturalWidth, 100);
    EXPECT_EQ(clean.x, 0);
    EXPECT_EQ(clean.widthFraction, 1);
    EXPECT_EQ(clean.widthPoints, std::nullopt);
    EXPECT_EQ(clean.rotation, 0);
    // From x -1 with width 1.5 the crop ends at 0.5, and from y 0 with height 2 it ends at 2;
    // clipped to the unit square that leaves 0.5 by 1.
    EXPECT_EQ(clean.cropRect, Rect(0, 0, 0.5, 1));
    EXPECT_EQ(clean.customColorHex, QStringLiteral("ABCDEF"));

    FloatingVideo video;
    video.fileExtension = QStringLiteral("../MOV");
    video.sizeBytes = -3;
    video.widthPoints = 1e9;
    const FloatingVideo cleanVideo = video.sanitized();
    // The path characters are not stripped to leave mov; the whole extension is replaced.
    EXPECT_EQ(cleanVideo.fileExtension, QStringLiteral("dat"));
    EXPECT_EQ(cleanVideo.sizeBytes, 0);
    EXPECT_EQ(cleanVideo.widthPoints, 100'000);
}
