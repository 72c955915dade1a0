#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class MirvoTextView;
class NoteExport;
struct NoteRecord;
class QTextEdit;

// One PDF or PNG export across its one wait, the video posters: the export room and the text
// view are held weakly, so the writer learns that either went away meanwhile and fails or,
// without the room, only cleans up. Deletes itself once the writer has run.
class ExportSession final : public QObject
{
    Q_OBJECT

public:
    // Gets the room and the text view of the pre-flight, each null when it is gone.
    using Writer = std::function<void(NoteExport *exporter, MirvoTextView *preflightView)>;

    // `finished` runs once, after the writer.
    static void start(NoteExport &exporter, MirvoTextView &textView, Writer writer,
                      std::function<void()> finished);

    // The writer's checks after the wait: the note's window still holds the very text view of
    // the pre-flight, the note exists, is unlocked when locked, and its edits are committed.
    // The record read after the commit; none when any check fails.
    static std::optional<NoteRecord> recheckNote(NoteExport &exporter, const QUuid &noteID,
                                                 MirvoTextView *preflightView);

private:
    ExportSession(NoteExport &exporter, MirvoTextView &textView, Writer writer,
                  std::function<void()> finished);
    void resume();

    QPointer<NoteExport> m_exporter;
    QPointer<QTextEdit> m_textView;
    Writer m_writer;
    std::function<void()> m_finished;
};
