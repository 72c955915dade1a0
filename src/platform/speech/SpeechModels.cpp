/*
 * Finds the installed model that suits a locale by looking only at folder and file names.
 * modelFor() runs the whole path: it lists the language folders, lets languageFor() choose one,
 * then collects the three parts a model needs from it. An empty string means "not found"
 * throughout, and modelFor() turns it into an error.
 */
#include "platform/speech/SpeechModels.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>

namespace SpeechModels {

namespace {

using TranscriptionError = SpeechTranscriptionService::TranscriptionError;

// The first file of the folder with the suffix, the language's own name first ("en-us.lm.bin"
// before the phone model "en-us-phone.lm.bin").
QString fileWithSuffix(const QDir &folder, const QString &language, const QString &suffix)
{
    // Sorting alone would pick the wrong file: '-' sorts before '.', so "en-us-phone.lm.bin" comes
    // ahead of "en-us.lm.bin".
    if (const QString own = folder.filePath(language + suffix); QFileInfo(own).isFile())
        return own;
    const QStringList found = folder.entryList({u'*' + suffix}, QDir::Files, QDir::Name);
    return found.isEmpty() ? QString() : folder.filePath(found.first());
}

// An acoustic model is recognised by the "mdef" file inside its folder, whatever the folder is
// called; the first by name wins.
QString acousticModelIn(const QDir &folder)
{
    for (const QString &name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (QFileInfo(folder.filePath(name + QStringLiteral("/mdef"))).isFile())
            return folder.filePath(name);
    return {};
}

} // namespace

QString directory()
{
#ifdef MIRVO_SPEECH_MODEL_DIR
    return QStringLiteral(MIRVO_SPEECH_MODEL_DIR);
#else
    return QStringLiteral("/usr/share/pocketsphinx/model");
#endif
}

QStringList languages(const QString &directory)
{
    // A directory that does not exist gives an empty list, which ends as unsupportedLocale.
    return QDir(directory).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QString languageFor(const QLocale &locale, const QStringList &languages)
{
    // "en_US" → "en-us", and "en" for the language alone.
    const QString name = locale.name().toLower().replace(u'_', u'-');
    const QString language = name.section(u'-', 0, 0);
    // The "C" locale names no language, so no folder can serve it.
    if (language.isEmpty() || language == u"c")
        return {};
    // Each rule goes through all folders before the next is tried: with "en" and "en-us"
    // installed, en_US gets "en-us" although "en" is listed first. The folder's own spelling is
    // returned, since paths are built from it.
    for (const QString &folder : languages)
        if (folder.toLower() == name)
            return folder;
    for (const QString &folder : languages)
        if (folder.toLower() == language)
            return folder;
    // Last resort, another region of the same language: en_GB with only "de" and "en-us" installed
    // gets "en-us".
    for (const QString &folder : languages)
        if (folder.toLower().section(u'-', 0, 0) == language)
            return folder;
    return {};
}

std::expected<SpeechModel, TranscriptionError> modelFor(const QLocale &locale,
                                                        const QString &directory)
{
    const QString language = languageFor(locale, languages(directory));
    if (language.isEmpty())
        return std::unexpected(TranscriptionError::unsupportedLocale);
    const QDir folder(QDir(directory).filePath(language));
    SpeechModel model{acousticModelIn(folder),
                      fileWithSuffix(folder, language, QStringLiteral(".lm.bin")),
                      fileWithSuffix(folder, language, QStringLiteral(".dict"))};
    // All three parts are required; one missing file makes the whole model unavailable.
    if (model.acousticModel.isEmpty() || model.languageModel.isEmpty() ||
        model.dictionary.isEmpty())
        return std::unexpected(TranscriptionError::modelUnavailable);
    return model;
}

} // namespace SpeechModels
