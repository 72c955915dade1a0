/*
 * Runs the real recognizer on drawn images and checks both the text it gives and the error for
 * each kind of failure: a null image, a stop request and missing language data. The fixture's
 * tests share one engine, made before the first of them and deleted after the last. The test
 * without data makes its own recognizer, pointed at an empty folder.
 */
#include "TextImages.h"
#include "platform/vision/tesseract/TesseractTextRecognizer.h"

#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One engine for the whole suite: loading the language data is the slow part.
class TesseractTextRecognizerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { recognizer = new TesseractTextRecognizer(); }
    static void TearDownTestSuite()
    {
        delete recognizer;
        recognizer = nullptr;
    }

    static std::expected<QString, TextRecognitionError> read(const QImage &image)
    {
        // The empty braces make a stop token without a source, on which a stop can never be
        // requested.
        return recognizer->recognizeText(image, {});
    }

    static inline TesseractTextRecognizer *recognizer = nullptr;
};

TEST_F(TesseractTextRecognizerTest, ReadsLargePrint)
{
    const auto text = read(textImage({QStringLiteral("MIRVO 42")}, {1200, 400}, 140));
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->contains(u"MIRVO 42")) << text->toStdString();
}

TEST_F(TesseractTextRecognizerTest, GivesLinesInReadingOrderWithoutTrailingLineFeed)
{
    const QStringList lines{QStringLiteral("GARDEN PARTY"), QStringLiteral("SATURDAY 14"),
                            QStringLiteral("BRING BREAD")};
    const auto text = read(textImage(lines, {1400, 900}, 90));
    ASSERT_TRUE(text.has_value());
    // Compares the whole text, so a line out of order, an extra blank line or a line feed at the
    // end would each fail.
    EXPECT_EQ(*text, lines.join(u'\n'));
}

TEST_F(TesseractTextRecognizerTest, ReadsInkOnTransparentPaper)
{
    // Qt::transparent is black with zero alpha, so reading the colours without the alpha would see
    // a black page.
    const auto text =
        read(textImage({QStringLiteral("MIRVO 42")}, {1200, 400}, 140, Qt::transparent));
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->contains(u"MIRVO 42")) << text->toStdString();
}

TEST_F(TesseractTextRecognizerTest, ImagesWithoutTextGiveEmptyText)
{
    QImage blank(800, 600, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    QImage gradient(800, 600, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image is copied and read. The fill covers
        // the whole image, whose pixels are uninitialised until then.
        QPainter painter(&gradient);
        QLinearGradient fill(0, 0, 800, 600);
        fill.setColorAt(0, QColor(30, 90, 160));
        fill.setColorAt(1, QColor(240, 200, 120));
        painter.fillRect(gradient.rect(), fill);
        painter.setBrush(QColor(20, 120, 40));
        painter.drawEllipse(QRect(200, 150, 300, 260));
    }
    for (const QImage &image : {blank, gradient}) {
        const auto text = read(image);
        ASSERT_TRUE(text.has_value());
        // Finding no text is a success with an empty string, not an error. QString's comparison
        // treats null and empty strings as equal.
        EXPECT_EQ(*text, QString()) << text->toStdString();
    }
}

TEST_F(TesseractTextRecognizerTest, NullImageFails)
{
    EXPECT_EQ(read(QImage()), std::unexpected(TextRecognitionError::failed));
}

TEST_F(TesseractTextRecognizerTest, StopRequestedGivesCancelled)
{
    std::stop_source stop;
    // Requested before the call, so the outcome does not hang on how fast the recognition runs.
    stop.request_stop();
    const QImage page = textImage({QStringLiteral("MIRVO 42")}, {1200, 400}, 140);
    EXPECT_EQ(recognizer->recognizeText(page, stop.get_token()),
              std::unexpected(TextRecognitionError::cancelled));
}

TEST(TesseractTextRecognizerWithoutData, ReportsUnavailable)
{
    QTemporaryDir emptyFolder;
    ASSERT_TRUE(emptyFolder.isValid());
    TesseractTextRecognizer recognizer(emptyFolder.path());
    const QImage page = textImage({QStringLiteral("MIRVO 42")}, {1200, 400}, 140);
    EXPECT_EQ(recognizer.recognizeText(page, {}),
              std::unexpected(TextRecognitionError::unavailable));
    // Asking again does not load the data again, and gives the same answer.
    EXPECT_EQ(recognizer.recognizeText(page, {}),
              std::unexpected(TextRecognitionError::unavailable));
}

} // namespace
