#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class MirvoTextView;
class NoteWindowManager;
struct NoteRecord;

// One PDF or PNG export across its one wait, the video posters: the manager and the text view
// are held weakly, so the writer learns that either went away meanwhile and fails or, without
// a manager, only cleans up. Deletes itself once the writer has run.
class ExportSession final : public QObject
{
    Q_OBJECT

public:
    // Gets the manager and the text view of the pre-flight, each null when it is gone.
    using Writer = std::function<void(NoteWindowManager *manager, MirvoTextView *preflightView)>;

    // `finished` runs once, after the writer.
    static void start(NoteWindowManager &manager, MirvoTextView &textView, Writer writer,
                      std::function<void()> finished);

    // The writer's checks after the wait: the note's window still holds the very text view of
    // the pre-flight, the note exists, is unlocked when locked, and its edits are committed.
    // The record read after the commit; none when any check fails.
    static std::optional<NoteRecord> recheckNote(NoteWindowManager &manager, const QUuid &noteID,
                                                 MirvoTextView *preflightView);

private:
    ExportSession(NoteWindowManager &manager, MirvoTextView &textView, Writer writer,
                  std::function<void()> finished);
    void resume();

    QPointer<NoteWindowManager> m_manager;
    QPointer<MirvoTextView> m_textView;
    Writer m_writer;
    std::function<void()> m_finished;
};
