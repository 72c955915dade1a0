#pragma once

#include "windows/manager/rooms/shell/ShellFamilies.h"

#include <QtCore/QObject>
#include <QtCore/QString>

class NoteStore;
class NoteWindowRegistry;
class Scheduler;
class UserDefaults;
struct NoteWindowRoomContext;

// The data folder as a whole. Export packs it into a zip archive at a place the user chooses,
// from a snapshot taken after the editors are flushed. Import puts a backup's data folder in
// place of the live one, keeping the old one beside it, then restarts. Main thread only.
class DataTransfer : public QObject
{
    Q_OBJECT

public:
    explicit DataTransfer(const NoteWindowRoomContext &context);

    void exportNoteData();
    bool isExportingData() const { return m_isExportingData; }
    void importNoteData();
    bool isImportingData() const { return m_isImportingData; }

Q_SIGNALS:
    // The export's background work is over; the failure text is empty on success.
    void dataExportFinished(const QString &failure);

private:
    void finishDataExport(const QString &failure, const QString &destination);
    void finishDataImport(const QString &failure);
    void presentSaveFailure();

    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    UserDefaults &m_defaults;
    const ShellFamilies m_shell;
    bool m_isExportingData = false;
    bool m_isImportingData = false;
};
