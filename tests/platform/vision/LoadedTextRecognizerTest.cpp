/*
 * Checks that the recognizer goes through a list of module paths, reads text through the first one
 * that loads, and reports recognition as unavailable when none does.
 */
#include "TextImages.h"
#include "platform/vision/LoadedTextRecognizer.h"

#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

TEST(LoadedTextRecognizerTest, ReadsThroughTheFirstModuleThatLoads)
{
    const QTemporaryDir folder;
    // The temporary folder is empty, so the first path leads nowhere and the recognizer has to go
    // on to the second, the real module.
    LoadedTextRecognizer recognizer({folder.filePath(QStringLiteral("libmirvo_ocr.so")),
                                     QStringLiteral(MIRVO_OCR_MODULE)});
    const auto text =
        recognizer.recognizeText(textImage({QStringLiteral("MIRVO 42")}, {1200, 400}, 140), {});
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->contains(u"MIRVO 42")) << text->toStdString();
}

TEST(LoadedTextRecognizerTest, WithoutAModuleRecognitionIsUnavailable)
{
    const QTemporaryDir folder;
    // A file that is no library at all, then one that is missing.
    const QString notALibrary = folder.filePath(QStringLiteral("libmirvo_ocr.so"));
    QFile file(notALibrary);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library");
    file.close();
    LoadedTextRecognizer recognizer({notALibrary, folder.filePath(QStringLiteral("missing.so"))});
    const QImage image = textImage({QStringLiteral("MIRVO 42")}, {1200, 400}, 140);
    // Asked twice, because the failure has to be the same on a later call as on the one that first
    // tried the modules.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto text = recognizer.recognizeText(image, {});
        ASSERT_FALSE(text.has_value());
        EXPECT_EQ(text.error(), TextRecognitionError::unavailable);
    }
}
