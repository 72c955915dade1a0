/*
 * Checks how SpeechModels picks a model folder for a locale and when that folder counts as
 * complete. Most of it works on a made-up list or a temporary folder of empty files, since
 * presence is what is checked. The last test needs the engine's real English models installed.
 */
#include "platform/speech/SpeechModels.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using TranscriptionError = SpeechTranscriptionService::TranscriptionError;

// Creates an empty file along with its parent folders. A failed ASSERT leaves only this helper,
// not the test that called it.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

TEST(SpeechModelsTest, LocaleTakesItsRegionFirstThenItsLanguage)
{
    const QStringList installed{QStringLiteral("de"), QStringLiteral("en-gb"),
                                QStringLiteral("en-us")};
    const struct
    {
        const char *locale;
        // Empty when no installed folder serves the locale.
        const char *folder;
    } cases[] = {{"en_US", "en-us"}, {"en_GB", "en-gb"}, {"en_AU", "en-gb"},
                 {"de_AT", "de"},    {"fr_FR", ""},      {"C", ""}};
    // en_AU has no folder of its own, so it gets the first one for its language, and en-gb stands
    // before en-us in the list.
    for (const auto &c : cases)
        EXPECT_EQ(SpeechModels::languageFor(QLocale(QLatin1StringView(c.locale)), installed),
                  QLatin1StringView(c.folder))
            << c.locale;
}

TEST(SpeechModelsTest, FolderMustHoldAcousticModelLanguageModelAndDictionary)
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("en-us"));
    touch(folder + QStringLiteral("/en-us/mdef"));
    touch(folder + QStringLiteral("/en-us-phone.lm.bin"));
    const QLocale english(QStringLiteral("en_US"));
    // The folder fits the locale but lacks a language model and a dictionary, so the error is
    // about the model and not the locale. The phone model doesn't fill the gap.
    EXPECT_EQ(SpeechModels::modelFor(english, root.path()).error(),
              TranscriptionError::modelUnavailable);

    touch(folder + QStringLiteral("/en-us.lm.bin"));
    touch(folder + QStringLiteral("/cmudict-en-us.dict"));
    const auto model = SpeechModels::modelFor(english, root.path());
    ASSERT_TRUE(model.has_value());
    EXPECT_EQ(model->acousticModel, folder + QStringLiteral("/en-us"));
    // The language's own model, not the phone model beside it.
    EXPECT_EQ(model->languageModel, folder + QStringLiteral("/en-us.lm.bin"));
    EXPECT_EQ(model->dictionary, folder + QStringLiteral("/cmudict-en-us.dict"));

    EXPECT_EQ(SpeechModels::modelFor(QLocale(QStringLiteral("fr_FR")), root.path()).error(),
              TranscriptionError::unsupportedLocale);
}

TEST(SpeechModelsTest, InstalledEnginesModelsServeAmericanEnglish)
{
    EXPECT_TRUE(SpeechModels::modelFor(QLocale(QStringLiteral("en_US")), SpeechModels::directory())
                    .has_value());
}
