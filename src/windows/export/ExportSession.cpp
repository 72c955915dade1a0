#include "windows/export/ExportSession.h"

#include "editor/textview/MirvoTextView.h"
#include "model/note/record/NoteRecord.h"
#include "store/NoteStore.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/window/NoteWindow.h"

ExportSession::ExportSession(NoteWindowManager &manager, MirvoTextView &textView, Writer writer,
                             std::function<void()> finished)
    : m_manager(&manager), m_textView(&textView), m_writer(std::move(writer)),
      m_finished(std::move(finished))
{}

void ExportSession::start(NoteWindowManager &manager, MirvoTextView &textView, Writer writer,
                          std::function<void()> finished)
{
    QPointer<ExportSession> session =
        new ExportSession(manager, textView, std::move(writer), std::move(finished));
    // The writer always runs on a later turn, also when no video had a still to make: the
    // export behaves the same whatever the note holds, and its checks after the wait always
    // run against whatever happened meanwhile.
    manager.prepareVideoPostersForExport(textView, [session] {
        if (session)
            QMetaObject::invokeMethod(session.data(), &ExportSession::resume,
                                      Qt::QueuedConnection);
    });
}

void ExportSession::resume()
{
    m_writer(m_manager.data(), m_textView.data());
    if (m_finished)
        m_finished();
    deleteLater();
}

std::optional<NoteRecord> ExportSession::recheckNote(NoteWindowManager &manager,
                                                     const QUuid &noteID,
                                                     MirvoTextView *preflightView)
{
    NoteWindow *noteWindow = manager.window(noteID);
    auto *textView = noteWindow ? qobject_cast<MirvoTextView *>(noteWindow->textView()) : nullptr;
    if (!textView || textView != preflightView)
        return std::nullopt;
    const std::optional<NoteRecord> note = manager.store().noteByID(noteID);
    if (!note || manager.isNoteSealed(*note))
        return std::nullopt;
    if (!manager.commitPendingEdits(noteID))
        return std::nullopt;
    return manager.store().noteByID(noteID);
}
