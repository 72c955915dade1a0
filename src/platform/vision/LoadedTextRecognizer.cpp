/*
 * Stands in for a recognizer that lives in a separate module, and passes images on to it once it
 * is loaded.
 */
#include "platform/vision/LoadedTextRecognizer.h"

#include "platform/modules/ModuleLibrary.h"

#include <utility>

LoadedTextRecognizer::LoadedTextRecognizer()
    : LoadedTextRecognizer(ModuleLibrary::candidates(QLatin1StringView("libmirvo_ocr.so")))
{}

LoadedTextRecognizer::LoadedTextRecognizer(QStringList candidates)
    : m_candidates(std::move(candidates))
{}

// The module stays loaded: the recognizer's code lives in it.
LoadedTextRecognizer::~LoadedTextRecognizer() = default;

TextRecognizer *LoadedTextRecognizer::loaded()
{
    // Marked as tried before the attempt, so a failure is remembered too: later calls return null
    // without searching again.
    if (std::exchange(m_loadTried, true))
        return m_recognizer.get();
    using Factory = TextRecognizer *(*)();
    // The cast is unchecked, so the module's function must keep this exact signature and C
    // linkage. The object it returns is owned here.
    if (const auto create = reinterpret_cast<Factory>(
            ModuleLibrary::resolve(m_candidates, "mirvoCreateTextRecognizer")))
        m_recognizer.reset(create());
    return m_recognizer.get();
}

std::expected<QString, TextRecognitionError>
LoadedTextRecognizer::recognizeText(const QImage &image, std::stop_token stop)
{
    TextRecognizer *recognizer = loaded();
    if (!recognizer)
        return std::unexpected(TextRecognitionError::unavailable);
    return recognizer->recognizeText(image, std::move(stop));
}
