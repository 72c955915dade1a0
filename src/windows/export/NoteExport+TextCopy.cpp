#include "windows/export/NoteExport.h"

#include "model/values/text/TextCharacters.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>

void NoteExport::copyNoteTextToPasteboard(
    QClipboard &clipboard, const std::function<void(NoteCopyFailure)> &onFailure,
    const std::function<std::expected<QString, NoteCopyFailure>()> &producer)
{
    const std::expected<QString, NoteCopyFailure> text = producer();
    if (!text) {
        if (onFailure)
            return onFailure(text.error());
        switch (text.error()) {
        case NoteCopyFailure::unsavedEdits:
            return m_windows.showCouldNotSaveOpenNoteAlert();
        case NoteCopyFailure::noteMissing:
            return showExportFailedAlert(tr("Couldn't capture the note."));
        case NoteCopyFailure::locked:
            return showExportFailedAlert(tr("Unlock the note before exporting."));
        case NoteCopyFailure::unreadableRichText:
            return showExportFailedAlert(tr("Couldn't safely read the note’s formatted text."));
        }
        return;
    }
    // Blank is nothing to copy, and not worth a word; what is copied keeps its blank lines.
    if (TextCharacters::trimmedWhitespaceAndNewlines(*text).isEmpty())
        return;
    // A fresh entry holding plain text only: Markdown goes as its source.
    auto *data = new QMimeData;
    data->setText(*text);
    clipboard.setMimeData(data, QClipboard::Clipboard);
    m_windows.announce(tr("Copied"));
}
