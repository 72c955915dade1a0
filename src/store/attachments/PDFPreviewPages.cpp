/*
 * Forwards a preview request to a function looked up in a separately loaded module and turns each
 * failure into an empty list.
 */
#include "store/attachments/PDFPreviewPages.h"

#include "platform/modules/ModuleLibrary.h"

namespace PDFPreviewPages {

namespace {

using RenderEntry = bool (*)(const QString &path, int width, int maximumPages,
                             QList<QImage> *pages);

RenderEntry renderEntry()
{
    // The lookup runs once, and a null result is kept too. The cast is unchecked, so RenderEntry
    // must match the exported function's signature.
    static const auto entry = reinterpret_cast<RenderEntry>(ModuleLibrary::resolve(
        ModuleLibrary::candidates(QLatin1StringView("libmirvo_pdf.so")), "mirvoPreviewPDFPages"));
    return entry;
}

} // namespace

QList<QImage> render(const QString &path, int width)
{
    const RenderEntry entry = renderEntry();
    QList<QImage> pages;
    if (!entry || width < 1 || !entry(path, width, maximumPages, &pages))
        return {};
    return pages;
}

} // namespace PDFPreviewPages
