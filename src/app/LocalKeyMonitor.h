#pragma once

#include "model/preferences/CapturedShortcut.h"

#include <QtCore/QObject>
#include <functional>
#include <optional>

class QKeyEvent;

// Catches the new-note, dictation and jot bar keys while the program is in front, before any window
// sees them, through the program's application event monitor. The new-note keys are read from
// the preferences at every press, so a changed shortcut works without reinstalling anything.
class LocalKeyMonitor : public QObject
{
    Q_OBJECT
public:
    explicit LocalKeyMonitor(QObject *parent = nullptr);
    ~LocalKeyMonitor() override;

    void setNewNoteShortcut(std::function<std::optional<CapturedShortcut>()> shortcut);
    void setNewNoteCommand(std::function<void()> command);
    // Without a dictation service the keys go on to the windows.
    void setDictationToggle(std::function<void()> toggle);
    // The jot bar's keys, read at every press like the new-note keys.
    void setJotShortcut(std::function<CapturedShortcut()> shortcut);
    void setJotToggle(std::function<void()> toggle);

private:
    // True consumes the key.
    bool handleKeyDown(const QKeyEvent &event);
    bool matchesNewNote(const QKeyEvent &event) const;
    static bool matchesDictation(const QKeyEvent &event);
    bool matchesJot(const QKeyEvent &event) const;

    std::function<std::optional<CapturedShortcut>()> m_newNoteShortcut;
    std::function<void()> m_newNote;
    std::function<void()> m_toggleDictation;
    std::function<CapturedShortcut()> m_jotShortcut;
    std::function<void()> m_toggleJot;
    quint64 m_monitor = 0;
};
