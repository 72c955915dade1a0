#pragma once

#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>

class QFileDialog;
class QWidget;
struct FloatingTable;

// Importing a CSV or TSV file as a new table of a note: the open panel, the read, the
// insertion, then an alert about a failure or about data the table could not take. The
// panel and the alerts are the desktop's unless a caller lends its own.
class SpreadsheetImport
{
public:
    enum class AlertStyle { warning, informational };

    // The chosen file; none when the panel was cancelled.
    std::function<std::optional<QString>(QWidget *parent)> chooseFile = &runOpenPanel;
    std::function<void(QWidget *parent, const QString &message, const QString &informative,
                       AlertStyle style)>
        showAlert = &runAlert;
    // Places the table on the note; false when the note can no longer take it.
    std::function<bool(const FloatingTable &table)> insertTable;

    // `parent` may go while the panel is open; the alerts then have none.
    void run(QWidget *parent) const;

    static std::optional<QString> runOpenPanel(QWidget *parent);
    // The open panel, set up for one CSV or TSV file, with a line saying which files it takes.
    static std::unique_ptr<QFileDialog> makeOpenPanel(QWidget *parent);
    // Window-modal, titled by its message, with one "OK" button.
    static void runAlert(QWidget *parent, const QString &message, const QString &informative,
                         AlertStyle style);
};
