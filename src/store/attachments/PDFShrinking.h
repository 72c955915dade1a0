#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>

class PrivateTemporaryRoot;

// Shrinks a PDF attachment to an image-only copy through the module libmirvo_pdf, loaded on the
// first call: Qt PDF and its libraries stay out of a program that shrinks none. Safe from the
// attachment I/O worker.
namespace PDFShrinking {

// A shrunk PDF is kept at the first of 108, 96 and 72 dots per inch that fits this budget.
inline constexpr qint64 shrunkPDFBudget = 5'000'000;

// Copies `sourcePath` into a private "mirvo-pdf-src-" folder under `root`, opens the copy and
// rasterises it at 108, 96, then 72 dpi, answering the first result of at most `budget` bytes.
// None when the copy, the document, every resolution or the module fails. The folder is always
// removed.
std::optional<QByteArray> shrinkPDFFile(const QString &sourcePath,
                                        const PrivateTemporaryRoot &root,
                                        qint64 budget = shrunkPDFBudget);

} // namespace PDFShrinking
