#include "editor/textview/MirvoTextView.h"

#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/ClipboardPasteOffer.h"
#include "editor/clipboard/ObjectFootnoteClipboard.h"
#include "editor/paste/CopiedObjectPaste.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

namespace {

bool pasteChainCarriesLocalFiles(const QMimeData &source)
{
    return source.hasUrls() && ClipboardPasteOffer::holdsLocalFiles(source.urls());
}

// The bundle of a copied text box; none when it is absent, too large or does not read.
std::optional<FloatingTextBoxClipboardBundle> pasteChainTextBoxBundle(const QMimeData &source)
{
    if (!source.hasFormat(ClipboardFormats::floatingTextBoxBundle))
        return std::nullopt;
    const QByteArray payload = source.data(ClipboardFormats::floatingTextBoxBundle);
    if (payload.size() > ClipboardFormats::maximumTextBoxBundleBytes)
        return std::nullopt;
    return ClipboardFormats::decodeJson<FloatingTextBoxClipboardBundle>(payload);
}

} // namespace

void MirvoTextView::pasteFromClipboard()
{
    pasteClipboard(false);
}

void MirvoTextView::pasteKeepingFormatting()
{
    pasteClipboard(true);
}

void MirvoTextView::pasteClipboard(bool keepFormatting)
{
    if (!(textInteractionFlags() & Qt::TextEditable))
        return;
    const QMimeData *source = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!source || pasteCopiedObjects(*source))
        return;
    // Ahead of the choices, which see only the masked and flattened plain text.
    if (pasteOwnRichText(*source, keepFormatting))
        return;
    // The text beside copied files is their paths: the files are what is pasted.
    if (!pasteChainCarriesLocalFiles(*source)) {
        if (source->hasText() && offerPasteChoices(source->text()))
            return;
        if (pasteWithCleanLinks(*source, keepFormatting))
            return;
    }
    pasteOrdinarily(*source, keepFormatting);
}

bool MirvoTextView::pasteCopiedObjects(const QMimeData &source)
{
    if (const std::optional<FloatingTextBoxClipboardBundle> bundle =
            pasteChainTextBoxBundle(source)) {
        const std::optional<QUuid> footnote =
            ObjectFootnoteClipboard::read(source, floatingObjectHost().footnotes());
        return pasteFloatingTextBoxBundle(*bundle, footnote);
    }
    if (const std::optional<QUuid> pasted =
            CopiedObjectPaste::paste(floatingObjectHost(), source, scheduler().clock().now())) {
        revealInsertedObject(*pasted);
        return true;
    }
    // A file, video or audio copied out of a note comes back as a file of this one.
    if (source.hasFormat(ClipboardFormats::fileAttachmentPayload) &&
        pasteChainCarriesLocalFiles(source)) {
        insertDroppedFileURLs(source, true, std::nullopt);
        return true;
    }
    return false;
}

void MirvoTextView::pasteOrdinarily(const QMimeData &source, bool keepFormatting)
{
    if (attachImageFromPasteboard(source, std::nullopt))
        return;
    if (pasteChainCarriesLocalFiles(source)) {
        insertDroppedFileURLs(source, false, std::nullopt);
        return;
    }
    if (keepFormatting && pasteFormattedText(source))
        return;
    insertPlainTextFrom(source);
}
