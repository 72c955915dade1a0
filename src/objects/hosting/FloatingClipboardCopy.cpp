/*
 * Gathers an object's data and its footnote in one QMimeData before touching the clipboard,
 * because each setMimeData call replaces what was there.
 */
#include "objects/hosting/FloatingClipboardCopy.h"

#include "editor/clipboard/ObjectFootnoteClipboard.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

namespace FloatingClipboardCopy {

void put(const std::function<void(QMimeData &)> &write, const FloatingFootnotes &footnotes,
         const std::optional<QUuid> &footnoteID)
{
    auto data = std::make_unique<QMimeData>();
    write(*data);
    put(std::move(data), footnotes, footnoteID);
}

void put(std::unique_ptr<QMimeData> data, const FloatingFootnotes &footnotes,
         const std::optional<QUuid> &footnoteID)
{
    ObjectFootnoteClipboard::write(*data, footnotes, footnoteID);
    // The clipboard takes ownership of the data, so the unique_ptr must let go of it.
    QGuiApplication::clipboard()->setMimeData(data.release(), QClipboard::Clipboard);
}

} // namespace FloatingClipboardCopy
