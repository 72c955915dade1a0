/*
 * Runs a paste command through an ordered chain in which a step either takes the clipboard and
 * ends the paste or passes it on. Both commands enter pasteClipboard and differ only in
 * keepFormatting, and pasteOrdinarily is the last resort. The order carries meaning: a clipboard
 * can hold several forms of the same content, and the first step that accepts one decides which is
 * used.
 */
#include "editor/paste/PasteChain.h"

#include "editor/clipboard/ClipboardPasteOffer.h"
#include "editor/intake/AttachmentIntake.h"
#include "editor/textview/MirvoTextView.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

namespace {

bool pasteChainCarriesLocalFiles(const QMimeData &source)
{
    return source.hasUrls() && ClipboardPasteOffer::holdsLocalFiles(source.urls());
}

} // namespace

PasteChain::PasteChain(MirvoTextView &view) : m_view(view) {}

PasteChain &PasteChain::of(const MirvoTextView &view)
{
    return view.pasteChain();
}

void PasteChain::pasteFromClipboard()
{
    pasteClipboard(false);
}

void PasteChain::pasteKeepingFormatting()
{
    pasteClipboard(true);
}

void PasteChain::pasteClipboard(bool keepFormatting)
{
    // A view that is not editable takes no paste at all, objects included.
    if (!(m_view.textInteractionFlags() & Qt::TextEditable))
        return;
    const QMimeData *source = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!source || pasteCopiedObjects(*source))
        return;
    // Ahead of the choices, which see only the masked and flattened plain text.
    if (pasteOwnRichText(*source, keepFormatting))
        return;
    // The text beside copied files is their paths: the files are what is pasted.
    if (!pasteChainCarriesLocalFiles(*source)) {
        // The choices come before any look at keepFormatting, so they can appear for both
        // commands.
        if (source->hasText() && offerPasteChoices(source->text()))
            return;
        if (pasteWithCleanLinks(*source, keepFormatting))
            return;
    }
    pasteOrdinarily(*source, keepFormatting);
}

void PasteChain::pasteOrdinarily(const QMimeData &source, bool keepFormatting)
{
    if (m_view.attachmentIntake().attachImageFromPasteboard(source, std::nullopt))
        return;
    if (pasteChainCarriesLocalFiles(source)) {
        m_view.attachmentIntake().insertDroppedFileURLs(source, false, std::nullopt);
        return;
    }
    // Without keepFormatting the formatted form is passed over and only the plain text is
    // inserted.
    if (keepFormatting && pasteFormattedText(source))
        return;
    m_view.insertPlainTextFrom(source);
}
