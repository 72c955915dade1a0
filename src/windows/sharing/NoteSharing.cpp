/*
 * Gives out a note's text by clipboard, mail or file, and offers these from a share menu. Both
 * ways of building the text commit pending edits first, then read the record from the store, check
 * the lock, and take the rich text from the open editor or from storage before NoteShareText
 * renders it. The copying way reports a reason for failure to its caller, while the sharing way
 * shows a refusal for a locked note and returns nothing. Menu commands run after the menu call has
 * returned, so they look up the note again instead of keeping a record.
 */
#include "windows/sharing/NoteSharing.h"

#include "editor/inline/InlineItems.h"
#include "model/note/NoteTitles.h"
#include "model/note/record/NoteRecord.h"
#include "model/plaintext/PlainTextOfRichText.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"
#include "model/values/Logging.h"
#include "model/values/text/TextCharacters.h"
#include "platform/desktop/LinkOpener.h"
#include "store/NoteStore.h"
#include "store/files/TemporarySibling.h"
#include "windows/export/NoteExport.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/manager/rooms/shell/ShellFiles.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/services/OkAlert.h"
#include "windows/sharing/NoteShareText.h"
#include "windows/sharing/NoteSharingPeers.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMenu>

using namespace Qt::StringLiterals;

namespace {

// Characters no file name of a title may hold.
QString fileNameOf(const QString &title)
{
    // Trimming comes last, so spaces left by replaced line breaks at the ends go as well: "Plan
    // 3/4" with a trailing newline becomes "Plan 3-4.txt". A title with nothing left gives the
    // translated "Note" as the name.
    QString name = TextCharacters::newlinesAsSpaces(title);
    name.replace(u'/', u'-');
    name.remove(QChar(0));
    name = TextCharacters::trimmedWhitespace(name);
    return (name.isEmpty() ? NoteSharing::tr("Note") : name) + u".txt"_s;
}

} // namespace

NoteSharing::NoteSharing(const NoteWindowRoomContext &context, NoteSharingPeers &peers,
                         NoteExport &exporter)
    : m_windows(context.windows), m_store(context.store), m_shell(context.shell), m_peers(peers),
      m_export(exporter)
{}

NoteSharing::~NoteSharing() = default;

// Tries the sources in order: the shown editor, the rich text in the record, the sidecar, and last
// the plain text. Empty when the stored rich text cannot be decoded. It checks neither the lock
// nor pending edits, so callers do that first.
std::optional<AttributedText> NoteSharing::noteAttributedText(const NoteRecord &record) const
{
    // The open editor first: it holds what has not been saved yet (an unloaded one holds
    // nothing the store lacks).
    if (m_windows.window(record.id)) {
        // A window may have no text view to show; the stored text is used then.
        if (const MirvoTextView *text = m_windows.shownTextView(record.id))
            return InlineItems::of(*text).contentWithInlineMarkers();
    }
    std::optional<QByteArray> stored = record.richTextDataV2;
    // The sidecar is read just when the record carries neither form of rich text, which spares the
    // file access otherwise.
    if (!stored && !record.richTextData)
        stored = m_store.readRTFDSidecar(record);
    // With no rich text anywhere, the plain text is the whole content, which is not a failure.
    if (!stored && !record.richTextData)
        return AttributedText(record.text);
    return StoredRichText::attributedTextFromStoredRichText(stored, record.richTextData);
}

// Pending edits are committed before the record is read, since a record fetched earlier would lack
// them. If the commit is refused, the copy stops rather than giving out older text.
std::expected<NoteRecord, NoteCopyFailure> NoteSharing::noteForTextCopy(const QUuid &noteID)
{
    if (!m_windows.room<NoteFlush>().commitPendingEdits(noteID))
        return std::unexpected(NoteCopyFailure::unsavedEdits);
    std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!record)
        return std::unexpected(NoteCopyFailure::noteMissing);
    if (m_peers.isNoteSealed(*record))
        return std::unexpected(NoteCopyFailure::locked);
    // Clears the title in this local record alone; the store keeps its own. The copied text then
    // starts with the body instead of a placeholder.
    if (NoteTitles::isPlaceholderTitle(TextCharacters::trimmedWhitespaceAndNewlines(record->title)))
        record->title.clear();
    return *record;
}

// The text is read once the record has passed the commit and lock checks, and a failure from those
// keeps its own reason.
std::expected<std::pair<NoteRecord, AttributedText>, NoteCopyFailure>
NoteSharing::noteAndTextForCopy(const QUuid &noteID)
{
    std::expected<NoteRecord, NoteCopyFailure> record = noteForTextCopy(noteID);
    if (!record)
        return std::unexpected(record.error());
    std::optional<AttributedText> text = noteAttributedText(*record);
    if (!text)
        return std::unexpected(NoteCopyFailure::unreadableRichText);
    return std::pair(std::move(*record), std::move(*text));
}

// Takes the same steps as for copying, but tells the user about a locked note itself. A refused
// commit or a missing note returns nothing without an alert from here.
std::optional<NoteRecord> NoteSharing::noteForSharing(const QUuid &noteID)
{
    if (!m_windows.room<NoteFlush>().commitPendingEdits(noteID))
        return std::nullopt;
    std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (record && m_peers.isNoteSealed(*record)) {
        showShareRefusal(tr("Unlock the note before sharing."));
        return std::nullopt;
    }
    return record;
}

std::optional<QString> NoteSharing::noteShareText(const QUuid &noteID)
{
    const std::optional<NoteRecord> record = noteForSharing(noteID);
    if (!record)
        return std::nullopt;
    const std::optional<AttributedText> text = noteAttributedText(*record);
    // Rich text that cannot be decoded gives an empty body here, so the title and floating objects
    // are still shared; noteCopyText fails in that case.
    const QString body = text ? NoteShareText::body(*record, *text) : QString();
    // The title is worked out from a copy whose text is the rendered body, so redacted stretches
    // are already blanked in what the title call sees.
    NoteRecord shown = *record;
    shown.text = body;
    QStringList pieces{tr("Note Title: ") + shown.numberedDisplayTitle(m_store.notes()), body};
    pieces.append(NoteShareText::floatingObjectTexts(*record));
    return NoteShareText::joined(pieces);
}

std::expected<QString, NoteCopyFailure> NoteSharing::noteCopyText(const QUuid &noteID)
{
    const auto copy = noteAndTextForCopy(noteID);
    if (!copy)
        return std::unexpected(copy.error());
    const auto &[record, text] = *copy;
    // Unlike the shared text, the title has no label in front, and a title cleared as a
    // placeholder is dropped when the pieces are joined.
    QStringList pieces{TextCharacters::trimmedWhitespaceAndNewlines(record.title),
                       NoteShareText::body(record, text)};
    pieces.append(NoteShareText::floatingObjectTexts(record));
    return NoteShareText::joined(pieces);
}

void NoteSharing::showShareRefusal(const QString &informativeText)
{
    m_windows.postAlert(
        okAlert(AlertRequest::Style::Warning, tr("This note can’t be shared"), informativeText));
}

bool NoteSharing::saveNoteText(const QUuid &noteID, const QString &path)
{
    // False without an alert from here when no text could be built; the alert below is for a
    // failed write.
    const std::optional<QString> text = noteShareText(noteID);
    if (!text)
        return false;
    // The save panel asked before a file there is replaced; a folder gone since is not made
    // again.
    const StoreResult<void> written = writeFileThroughTemporarySibling(
        text->toUtf8(), path, ExistingDestination::Replaced, MissingFolder::Refused);
    if (written)
        return true;
    qCWarning(lcExport).noquote() << "note text not saved:" << written.error().describe();
    m_windows.postAlert(okAlert(AlertRequest::Style::Warning, tr("The text couldn’t be saved"),
                                written.error().describe()));
    return false;
}

void NoteSharing::shareNote(const QUuid &noteID)
{
    // The note's open context popover is preferred as the anchor, with its window as the fallback.
    // The check below also commits pending edits and may show the lock refusal, and its record is
    // thrown away.
    QWidget *anchor = m_windows.contextPopover(noteID);
    if (!anchor)
        anchor = asWidget(m_windows.window(noteID));
    // Only the guards here: each command builds its text when it is chosen.
    if (!anchor || !noteForSharing(noteID))
        return;
    // The menu belongs to the anchor and goes with it, or earlier when it closes. It is shown
    // without waiting, so the actions capture the identifier by value.
    auto *menu = new QMenu(anchor);
    menu->setObjectName(u"shareNoteMenu"_s);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<NoteSharing> self(this);
    menu->addAction(tr("Copy as Text"), this, [self, noteID] {
        if (!self)
            return;
        // The text is built by the callback handed over here, so it reflects the note at the time
        // of the command. Of the failures, a locked note alone gets an alert from this handler.
        self->m_export.copyNoteTextToPasteboard(
            *QGuiApplication::clipboard(),
            [self](NoteCopyFailure failure) {
                if (failure == NoteCopyFailure::locked)
                    self->showShareRefusal(tr("Unlock the note before sharing."));
            },
            [self, noteID] { return self->noteCopyText(noteID); });
    });
    menu->addAction(tr("Email…"), this, [self, noteID] {
        // Runs the commit and lock checks again, since the note may have changed or been locked
        // while the menu stood open.
        const std::optional<QString> text = self ? self->noteShareText(noteID) : std::nullopt;
        if (!text || !self->m_shell.connections.linkOpener)
            return;
        const std::optional<NoteRecord> record = self->m_store.noteByID(noteID);
        const QString subject = record ? record->displayTitle() : QString();
        // Subject and text are encoded separately, so an ampersand or line break in the note
        // cannot end a field early: "A & B" becomes "A%20%26%20B".
        const QUrl mail = QUrl::fromEncoded("mailto:?subject=" + QUrl::toPercentEncoding(subject) +
                                                "&body=" + QUrl::toPercentEncoding(*text),
                                            QUrl::StrictMode);
        (void)self->m_shell.connections.linkOpener->openUrl(mail);
    });
    menu->addAction(tr("Save as Text…"), this, [self, noteID] {
        // This record supplies the proposed file name; the text is built by saveNoteText after a
        // path is chosen, so edits made meanwhile are included.
        const std::optional<NoteRecord> record =
            self ? self->m_store.noteByID(noteID) : std::nullopt;
        if (!record)
            return;
        const QString proposed = fileNameOf(record->displayTitle());
        // An installed chooser takes the place of the file dialog. The dialog reports cancelling
        // as an empty string, which becomes no path.
        const std::optional<QString> path =
            self->m_shell.files.chooseTextDestination
                ? self->m_shell.files.chooseTextDestination(proposed)
                : [&]() -> std::optional<QString> {
            const QString chosen = QFileDialog::getSaveFileName(nullptr, tr("Save as Text"),
                                                                proposed, tr("Plain text (*.txt)"));
            return chosen.isEmpty() ? std::nullopt : std::optional(chosen);
        }();
        // Checked again because the dialog runs its own event loop, during which this object may
        // have been destroyed.
        if (self && path)
            self->saveNoteText(noteID, *path);
    });
    // Under the anchor, as a share sheet hangs from it.
    menu->popup(anchor->mapToGlobal(anchor->rect().bottomLeft()));
}
