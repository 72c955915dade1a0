/*
 * Shrinks a PDF by handing a private copy of it to a function looked up in a separately loaded
 * module, so the module never opens the source path itself.
 */
#include "store/attachments/PDFShrinking.h"

#include "platform/modules/ModuleLibrary.h"
#include "platform/process/PrivateTemporaryRoot.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QScopeGuard>

namespace PDFShrinking {

namespace {

using ShrinkEntry = bool (*)(const QString &path, qint64 budget, QByteArray *shrunk);

ShrinkEntry shrinkEntry()
{
    // Looked up once, with a null result kept as well. The cast is unchecked, so ShrinkEntry must
    // match the exported function exactly.
    static const auto entry = reinterpret_cast<ShrinkEntry>(ModuleLibrary::resolve(
        ModuleLibrary::candidates(QLatin1StringView("libmirvo_pdf.so")), "mirvoShrinkPDF"));
    return entry;
}

} // namespace

std::optional<QByteArray> shrinkPDFFile(const QString &sourcePath,
                                        const PrivateTemporaryRoot &root, qint64 budget)
{
    const ShrinkEntry shrink = shrinkEntry();
    if (!shrink)
        return std::nullopt;
    const auto folder = root.createFolder(QStringLiteral("mirvo-pdf-src"));
    if (!folder)
        return std::nullopt;
    // Set before the copy starts, so a failed copy or shrink also removes the folder and whatever
    // it holds.
    const auto removeFolder = qScopeGuard([&] { QDir(*folder).removeRecursively(); });
    const QString copyPath = *folder + u"/source.pdf";
    if (!QFile::copy(sourcePath, copyPath))
        return std::nullopt;
    QByteArray shrunk;
    if (!shrink(copyPath, budget, &shrunk))
        return std::nullopt;
    return shrunk;
}

} // namespace PDFShrinking
