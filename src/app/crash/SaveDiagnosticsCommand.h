#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QThreadPool>
#include <functional>

struct AlertRequest;

// "Save Diagnostics…": asks where the zip goes, writes it off the main thread (one export at a
// time) and then shows the saved file, or an alert saying why it could not be saved.
class SaveDiagnosticsCommand final : public QObject
{
    Q_OBJECT

public:
    SaveDiagnosticsCommand(QString stateFolder, QString stagingRoot,
                           std::function<void(const QString &path)> reveal,
                           QObject *parent = nullptr);
    ~SaveDiagnosticsCommand() override;

    void run();
    // Where the panel opens: the desktop folder, else the documents folder, else home; a
    // folder that does not exist is passed over.
    static QString startFolder();
    // Without the panel: the destination is already chosen.
    void exportTo(const QString &destination);

Q_SIGNALS:
    void alertRequested(const AlertRequest &alert);
    void finished(const QString &destination, const QString &error);

private:
    void finish(const QString &destination, const QString &error);

    QString m_stateFolder;
    QString m_stagingRoot;
    std::function<void(const QString &)> m_reveal;
    QThreadPool m_queue;
};
