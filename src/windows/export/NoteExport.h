#pragma once

#include "windows/manager/rooms/shell/ShellFamilies.h"
#include "windows/sharing/NoteCopyFailure.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <expected>
#include <functional>
#include <optional>

class AttributedText;
class MirvoTextView;
class NoteStore;
class NoteWindow;
class NoteWindowIntake;
class NoteWindowRegistry;
class QAction;
class QClipboard;
class QFileDialog;
class QMenu;
class QWidget;
class Scheduler;
enum class LibraryExportFormat : quint8;
struct ExportedAttachments;
struct NoteRecord;
struct NoteWindowRoomContext;
struct ShareableImportResult;
struct ShellFiles;

// A note leaving the program as a file, or as text on the clipboard: PDF, PNG and Markdown into
// a folder the user chooses, a shareable ".mirvonote" with the notes its cards link to, "Copy as
// Markdown" and "Copy as Text"; the library's "Export As…" menu, which opens a window only for
// the export when the note has none; and reading a shared note file back in. Main thread only.
class NoteExport : public QObject
{
    Q_OBJECT

public:
    explicit NoteExport(const NoteWindowRoomContext &context);
    ~NoteExport() override;

    // What the writers reach once their wait is over.
    NoteWindowRegistry &windows() const { return m_windows; }
    NoteStore &store() const { return m_store; }
    const ShellFiles &files() const { return m_shell.files; }

    // The library's "Export As…": the lock guard, an export-only window for a closed note, then
    // the format menu at the pointer.
    void exportFromLibrary(const QUuid &noteID);
    static constexpr double exportMenuDelaySeconds = 0.2;
    // Notes whose window was opened only to be exported, and how many exports of each note wait
    // on their folder panel or writer.
    QSet<QUuid> exportOnlyNoteIDs;
    QHash<QUuid, int> pendingExportCounts;
    void exportNoteInFormat(const QUuid &noteID, LibraryExportFormat format);
    // The per-note entries: guards, then the folder panel, then the writer.
    void exportPDF(const QUuid &noteID);
    void exportPNG(const QUuid &noteID);
    void exportMarkdown(const QUuid &noteID);
    // The base name of the exported files: the trimmed title, else the numbered display title
    // of the redacted text, made safe for a file name.
    QString defaultExportName(const NoteRecord &record);
    void showExportFailedAlert(const QString &informativeText);
    // The deferred notice about attachments that could not be copied; one per note at a time.
    void reportMissingAttachments(qint64 count, const QUuid &noteID);
    // The record an export works from: objects whose markers lie in redacted text dropped,
    // reminder anchor previews cleared.
    NoteRecord exportCopyWithoutBlackout(const NoteRecord &record,
                                         const AttributedText &text) const;
    // The copy's attachment files written into `folder` under names unique in the export; with
    // no folder only the names are planned.
    ExportedAttachments exportAttachmentFiles(const NoteRecord &exportCopy,
                                              const std::optional<QString> &folder);
    // "Copy as Markdown" and "Copy as Text": the producer's text, when it holds more than white
    // space, as the one plain-text entry of the clipboard; a failure goes to `onFailure`, else
    // to its alert.
    void copyNoteTextToPasteboard(
        QClipboard &clipboard, const std::function<void(NoteCopyFailure)> &onFailure,
        const std::function<std::expected<QString, NoteCopyFailure>()> &producer);
    // The writers, each ending in its own alert on failure. PDF: the note's live text view as
    // paged PDF in a new folder of its own inside `folder`; PNG: one picture in `folder`. Both
    // call `finished` once they are over, after the one wait for the video posters, whatever
    // happened.
    void exportNoteAsPDFInto(const QUuid &noteID, const QString &folder,
                             std::function<void()> finished = {});
    void exportNoteAsPNGInto(const QUuid &noteID, const QString &folder,
                             std::function<void()> finished = {});
    // Every video of the text view that is not hidden gets its still picture for the capture,
    // one after the other; `done` runs once they all have, also when the view went meanwhile.
    void prepareVideoPostersForExport(MirvoTextView &textView, std::function<void()> done);

    // Markdown (markdown/): the writer behind the folder panel makes a new folder named after
    // the note inside the destination, holding its ".md" file and, when anything went there,
    // "attachments"; every failure reported here.
    void exportNoteAsMarkdownInto(const QUuid &noteID, const QString &destination);
    // The text with a marker line for each floating divider, placed by the note's laid-out
    // lines; unchanged when the note shows no text view holding this very text.
    AttributedText insertingDividerMarkers(const AttributedText &text,
                                           const NoteRecord &note) const;
    // "Copy as Markdown": the note's current text as Markdown, no file written.
    std::expected<QString, NoteCopyFailure> markdownTextForCopy(const QUuid &noteID);

    // Shareable notes (shareable/): the note with the notes its cards link to, as one
    // ".mirvonote" file where the user saves it; written off the main thread from what was
    // taken before the panel opened.
    void exportShareableNote(const QUuid &noteID);
    // Reads the shared note file at `packagePath` into new notes: the attachment files are
    // tested and copied off the main thread, one after another; `done` runs once, later, on
    // the main thread. Only the first new note is left open; the caller shows it.
    void importShareableNote(const QString &packagePath,
                             std::function<void(const ShareableImportResult &)> done);

private:
    // Pops the menu up at the pointer; it deletes itself once closed.
    QMenu *showExportFormatMenu(const QUuid &noteID);
    QMenu *makeExportFormatMenu(const QUuid &noteID, QWidget *parent = nullptr);
    void handleLibraryExportItem(const QAction *item);
    // The note's window with its editor loaded and laid out, or none.
    NoteWindow *exportWindow(const QUuid &noteID);
    // Closes a window opened only for exporting, once no export of the note is pending.
    void closeExportOnlyWindow(const QUuid &noteID);
    // The PDF and PNG writers' first step: the note's edits committed and its live text view;
    // null once the failure has been shown.
    MirvoTextView *exportPreflightTextView(const QUuid &noteID);
    struct MarkdownDocumentResult
    {
        QString text;
        qint64 missing = 0; // attachments and inline images that could not be exported
    };
    struct MarkdownFileResult
    {
        bool written = false;
        qint64 missing = 0;
    };
    // The document written as UTF-8 in one piece, its attachments beside it.
    MarkdownFileResult writeMarkdownFile(const NoteRecord &note, const AttributedText &text,
                                         const QString &filePath);
    // The note's Markdown; with an attachments folder its files are written there, without
    // one nothing is written and the names are only planned.
    MarkdownDocumentResult markdownDocument(const NoteRecord &note, const AttributedText &text,
                                            const std::optional<QString> &attachmentsFolder);
    // Runs the writer on the chosen folder and calls `finished` when it is done.
    using FolderExportRun =
        std::function<void(const QString &folder, std::function<void()> finished)>;
    void exportWithFolderPanel(const QUuid &noteID, FolderExportRun run);
    void presentExportPanel(QFileDialog &panel, NoteWindow &noteWindow);
    void finishPendingExport(const QUuid &noteID);
    // Breadth first over note cards, at most 50 notes, refused linked notes counted and not
    // followed; false when a linked note's edits cannot be committed.
    bool collectShareableNotes(const NoteRecord &root, QList<NoteRecord> &notes, int &leftOutCount);
    QString shareableFileName(const NoteRecord &root) const;
    void showShareRefusalAlert(const QString &message);

    NoteWindowRegistry &m_windows;
    // The same, as what reads a shared note file back in needs of it.
    NoteWindowIntake &m_intake;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    const ShellFamilies m_shell;
};
