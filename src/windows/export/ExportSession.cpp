/*
 * Carries one export across the wait for the video posters. start() makes the session and asks the
 * exporter for posters; their completion queues resume(), which runs the writer, then the finished
 * callback, and then lets the session go. recheckNote() serves the writer, because the note, its
 * window or its lock may have changed during the wait.
 */
#include "windows/export/ExportSession.h"

#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "model/note/record/NoteRecord.h"
#include "store/NoteStore.h"
#include "windows/export/NoteExport.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/window/reach/NoteWindowTextView.h"

#include <QtWidgets/QTextEdit>

ExportSession::ExportSession(NoteExport &exporter, MirvoTextView &textView, Writer writer,
                             std::function<void()> finished)
    : m_exporter(&exporter), m_textView(&asTextEdit(textView)), m_writer(std::move(writer)),
      m_finished(std::move(finished))
{}

void ExportSession::start(NoteExport &exporter, MirvoTextView &textView, Writer writer,
                          std::function<void()> finished)
{
    QPointer<ExportSession> session =
        new ExportSession(exporter, textView, std::move(writer), std::move(finished));
    // The writer always runs on a later turn, also when no video had a still to make: the
    // export behaves the same whatever the note holds, and its checks after the wait always
    // run against whatever happened meanwhile.
    exporter.prepareVideoPostersForExport(textView, [session] {
        if (session)
            QMetaObject::invokeMethod(session.data(), &ExportSession::resume,
                                      Qt::QueuedConnection);
    });
}

void ExportSession::resume()
{
    // Either pointer may have become null during the wait, and the writer has to handle both
    // cases.
    m_writer(m_exporter.data(), asNoteTextView(m_textView.data()));
    if (m_finished)
        m_finished();
    // Deferred to the event loop, because the session's own method is still running.
    deleteLater();
}

std::optional<NoteRecord> ExportSession::recheckNote(NoteExport &exporter, const QUuid &noteID,
                                                     MirvoTextView *preflightView)
{
    NoteWindowRegistry &windows = exporter.windows();
    NoteWindow *noteWindow = windows.window(noteID);
    const MirvoTextView *textView =
        noteWindow ? asNoteTextView(noteWindowTextView(noteWindow)) : nullptr;
    // A window closed and opened again holds another view, which fails here. A null pre-flight
    // view fails too, as textView is not null at the comparison.
    if (!textView || textView != preflightView)
        return std::nullopt;
    const std::optional<NoteRecord> note = exporter.store().noteByID(noteID);
    if (!note || windows.isNoteSealed(*note))
        return std::nullopt;
    if (!windows.room<NoteFlush>().commitPendingEdits(noteID))
        return std::nullopt;
    // Read a second time, since the commit may have changed the stored record and the copy above
    // predates it.
    return exporter.store().noteByID(noteID);
}
