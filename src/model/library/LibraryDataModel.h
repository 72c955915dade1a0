#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>

struct AppPreferences;
struct NoteRecord;

// Tells the library's panes when to rebuild their items: `revision` grows by one whenever a
// delivered notes list or preferences value differs, in a field the library shows, from the
// last one. Frames, opacities and body text leave it alone. Main thread only.
class LibraryDataModel final : public QObject
{
    Q_OBJECT

public:
    LibraryDataModel(const QList<NoteRecord> &notes, const AppPreferences &preferences,
                     QObject *parent = nullptr);

    quint64 revision() const { return m_revision; }

    void deliverNotes(const QList<NoteRecord> &notes);
    void deliverPreferences(const AppPreferences &preferences);

    // Digests of what the library shows; comparable only within one run.
    static size_t notesDigest(const QList<NoteRecord> &notes);
    static size_t preferencesSignature(const AppPreferences &preferences);

Q_SIGNALS:
    void revisionChanged(quint64 revision);

private:
    void bump();

    quint64 m_revision = 0;
    size_t m_lastNotesDigest = 0;
    size_t m_lastPrefsSignature = 0;
};
