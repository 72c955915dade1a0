#pragma once

#include <QtCore/QString>
#include <functional>
#include <optional>

// What the application shell lends the manager for files going out and coming in: the dialogs,
// the system beep, showing a file, and the restart after an import or a reset. Every hook may be
// left empty.
struct ShellFiles
{
    // Data export: where the archive goes (none when cancelled), the system beep, and
    // showing the finished archive in the file manager.
    std::function<std::optional<QString>(const QString &proposedName)> chooseExportDestination;
    std::function<void()> beep;
    std::function<void(const QString &path)> revealFile;
    // Data import: the confirmation (true to go on), the folder picked (none when
    // cancelled), and the restart that ends the process: at once after an import, whose
    // data folder must not be written again; through the quit path after a reset, whose
    // new program starts only once the quit was approved.
    std::function<bool(const QString &informativeText)> confirmImport;
    std::function<std::optional<QString>()> chooseImportFolder;
    enum class RelaunchPath { SkippingQuit, ThroughQuit };
    std::function<void(RelaunchPath)> relaunch;
    // Where "Save as Text…" writes (none when cancelled); a file dialog by default.
    std::function<std::optional<QString>(const QString &proposedName)> chooseTextDestination;
};
