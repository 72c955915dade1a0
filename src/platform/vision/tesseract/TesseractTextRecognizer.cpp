#include "platform/vision/tesseract/TesseractTextRecognizer.h"

#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <dlfcn.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

namespace {

// Photos put textures and edges in the page, which the engine reads as short lines of letters
// with low confidence; clear print scores above 90.
constexpr float tesseractMinimumLineConfidence = 75;

bool tesseractStopRequested(void *token, int /*words*/)
{
    return static_cast<const std::stop_token *>(token)->stop_requested();
}

// The engine reads grey levels; transparent parts must read as paper, not as black ink.
QImage tesseractPage(const QImage &image)
{
    QImage page(image.size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        painter.drawImage(0, 0, image);
    }
    return page.convertToFormat(QImage::Format_Grayscale8);
}

// Debian's libtesseract runs its networks on OpenMP teams of up to ten threads that spin while
// they wait for each other: on a busy desktop one line then takes seconds instead of
// milliseconds. Recognition has a worker of its own, so its teams are kept to that one thread.
// The setting belongs to the calling thread; the runtime is there only when the library was
// built with it.
void keepTesseractOnThisThread()
{
    using SetMaxActiveLevels = void (*)(int);
    static const auto setLevels =
        reinterpret_cast<SetMaxActiveLevels>(dlsym(RTLD_DEFAULT, "omp_set_max_active_levels"));
    if (setLevels)
        setLevels(0);
}

QStringList tesseractLines(tesseract::TessBaseAPI &engine)
{
    QStringList lines;
    const std::unique_ptr<tesseract::ResultIterator> line(engine.GetIterator());
    if (!line)
        return lines;
    constexpr auto level = tesseract::RIL_TEXTLINE;
    do {
        if (line->Empty(level) || line->Confidence(level) < tesseractMinimumLineConfidence)
            continue;
        const std::unique_ptr<char[]> text(line->GetUTF8Text(level));
        const QString trimmed = text ? QString::fromUtf8(text.get()).trimmed() : QString();
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    } while (line->Next(level));
    return lines;
}

} // namespace

TesseractTextRecognizer::TesseractTextRecognizer(QString dataFolder)
    : m_dataFolder(std::move(dataFolder))
{}

TesseractTextRecognizer::~TesseractTextRecognizer() = default;

tesseract::TessBaseAPI *TesseractTextRecognizer::engine()
{
    if (std::exchange(m_engineTried, true))
        return m_engine.get();
    auto engine = std::make_unique<tesseract::TessBaseAPI>();
    // The engine's own diagnostics would otherwise go to standard error.
    engine->SetVariable("debug_file", "/dev/null");
    const QByteArray folder = QFile::encodeName(m_dataFolder);
    if (engine->Init(folder.isEmpty() ? nullptr : folder.constData(), "eng",
                     tesseract::OEM_LSTM_ONLY) != 0)
        return nullptr;
    // Text anywhere in the picture, as on a sign in a photo, not only in columns of a page.
    engine->SetPageSegMode(tesseract::PSM_SPARSE_TEXT);
    m_engine = std::move(engine);
    return m_engine.get();
}

std::expected<QString, TextRecognitionError>
TesseractTextRecognizer::recognizeText(const QImage &image, std::stop_token stop)
{
    tesseract::TessBaseAPI *const recognizer = engine();
    if (!recognizer)
        return std::unexpected(TextRecognitionError::unavailable);
    if (image.isNull())
        return std::unexpected(TextRecognitionError::failed);
    const QImage page = tesseractPage(image);
    if (page.isNull())
        return std::unexpected(TextRecognitionError::failed);

    keepTesseractOnThisThread();
    recognizer->SetImage(page.constBits(), page.width(), page.height(), 1,
                         int(page.bytesPerLine()));
    tesseract::ETEXT_DESC monitor;
    monitor.cancel = &tesseractStopRequested;
    monitor.cancel_this = &stop;
    const bool recognized = recognizer->Recognize(&monitor) == 0;
    std::expected<QString, TextRecognitionError> result;
    if (stop.stop_requested())
        result = std::unexpected(TextRecognitionError::cancelled);
    else if (!recognized)
        result = std::unexpected(TextRecognitionError::failed);
    else
        result = tesseractLines(*recognizer).join(u'\n');
    // Drops the page and its results: the engine keeps only its language data between images.
    recognizer->Clear();
    return result;
}

extern "C" TextRecognizer *mirvoCreateTextRecognizer()
{
    return new TesseractTextRecognizer();
}
