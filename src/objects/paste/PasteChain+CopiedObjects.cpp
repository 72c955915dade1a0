/*
 * Pastes what was copied as an object of a note, trying a text box bundle first, then a single
 * object record, then local files of a copied attachment. A result of false leaves the clipboard
 * to the caller.
 */
#include "editor/paste/PasteChain.h"

#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/ClipboardPasteOffer.h"
#include "editor/clipboard/ObjectFootnoteClipboard.h"
#include "editor/intake/AttachmentIntake.h"
#include "editor/paste/CopiedObjectPaste.h"
#include "editor/textview/reach/TextViewObjectCommands.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "objects/hosting/host/FloatingLayoutReach.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QMimeData>

namespace {

// The bundle of a copied text box; none when it is absent, too large or does not read.
std::optional<FloatingTextBoxClipboardBundle> copiedTextBoxBundle(const QMimeData &source)
{
    if (!source.hasFormat(ClipboardFormats::floatingTextBoxBundle))
        return std::nullopt;
    const QByteArray payload = source.data(ClipboardFormats::floatingTextBoxBundle);
    // Measured before decoding, so an oversized payload is never parsed. The caller then goes on
    // to the single records.
    if (payload.size() > ClipboardFormats::maximumTextBoxBundleBytes)
        return std::nullopt;
    return ClipboardFormats::decodeJson<FloatingTextBoxClipboardBundle>(payload);
}

} // namespace

bool PasteChain::pasteCopiedObjects(const QMimeData &source)
{
    if (const std::optional<FloatingTextBoxClipboardBundle> bundle = copiedTextBoxBundle(source)) {
        const std::optional<QUuid> footnote =
            ObjectFootnoteClipboard::read(source, floatingFootnotes(floatingObjectHost(m_view)));
        // Once a bundle has decoded, its result is final: a false here is returned without trying
        // the other formats.
        return AttachmentIntake::of(m_view).pasteFloatingTextBoxBundle(*bundle, footnote);
    }
    if (const std::optional<QUuid> pasted = CopiedObjectPaste::paste(
            floatingObjectHost(m_view), source, textViewScheduler(m_view).clock().now())) {
        // The object is already in the note at this point; revealing it does not affect the
        // result.
        revealInsertedObject(m_view, *pasted);
        return true;
    }
    // A file, video or audio copied out of a note comes back as a file of this one.
    if (source.hasFormat(ClipboardFormats::fileAttachmentPayload) && source.hasUrls() &&
        ClipboardPasteOffer::holdsLocalFiles(source.urls())) {
        // Reached only if no object was pasted above, so a readable object record takes precedence
        // over files in the same data.
        AttachmentIntake::of(m_view).insertDroppedFileURLs(source, true, std::nullopt);
        return true;
    }
    return false;
}
