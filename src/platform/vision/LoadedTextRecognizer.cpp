#include "platform/vision/LoadedTextRecognizer.h"

#include "model/values/Logging.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QLibrary>
#include <utility>

namespace {

constexpr auto moduleFileName = "libmirvo_ocr.so";
constexpr auto factoryName = "mirvoCreateTextRecognizer";

} // namespace

LoadedTextRecognizer::LoadedTextRecognizer()
    : LoadedTextRecognizer(
          {QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(moduleFileName)),
           QDir(QStringLiteral(MIRVO_MODULE_DIR)).filePath(QLatin1String(moduleFileName)),
           // Loaded already, or found where the system looks for libraries.
           QLatin1String(moduleFileName)})
{}

LoadedTextRecognizer::LoadedTextRecognizer(QStringList candidates)
    : m_candidates(std::move(candidates))
{}

// The module stays loaded: the recognizer's code lives in it.
LoadedTextRecognizer::~LoadedTextRecognizer() = default;

TextRecognizer *LoadedTextRecognizer::loaded()
{
    if (std::exchange(m_loadTried, true))
        return m_recognizer.get();
    for (const QString &candidate : std::as_const(m_candidates)) {
        QLibrary module(candidate);
        using Factory = TextRecognizer *(*)();
        if (const auto create = reinterpret_cast<Factory>(module.resolve(factoryName))) {
            m_recognizer.reset(create());
            return m_recognizer.get();
        }
    }
    qCWarning(lcAttachments) << "no text recognition module in" << m_candidates;
    return nullptr;
}

std::expected<QString, TextRecognitionError>
LoadedTextRecognizer::recognizeText(const QImage &image, std::stop_token stop)
{
    TextRecognizer *recognizer = loaded();
    if (!recognizer)
        return std::unexpected(TextRecognitionError::unavailable);
    return recognizer->recognizeText(image, std::move(stop));
}
