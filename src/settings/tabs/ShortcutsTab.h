#pragma once

#include "model/preferences/CapturedShortcut.h"
#include "settings/window/StandardTab.h"

#include <QtCore/QList>
#include <optional>

class GeneralRow;
class ModifierDoubleTapMenuButton;
class QLabel;
class QWidget;
class ShortcutCaptureButton;
struct AppPreferences;

// The Shortcuts tab: "Peek & Fan" (Peek Note, Fan with its double-tap modifier) and "Note
// Creation" (New Note, New Note (Global), Stack Notes). Each recording passes the shortcut rule
// before it is stored; the four global ones have the window manager grab its keys again after
// every recording, stored or refused. The rule's message shows under the sections for four
// seconds. "Restore Defaults" puts the tab's shortcuts back in seven writes. A row whose keys
// another program holds says so; they are asked for again each time the tab shows.
class ShortcutsTab final : public StandardTab
{
    Q_OBJECT

public:
    static constexpr double messageSeconds = 4.0;

    ShortcutsTab(PreferencesServices &services, PreferencesWindow &window, StandardTabPage &page);

    ShortcutCaptureButton *captureButton(const QString &actionName) const;
    // The subtitle of a row: what keeps its shortcut from working; empty when nothing does.
    QString rowNote(const QString &title) const;
    ModifierDoubleTapMenuButton *fanModifierButton() const { return m_fanModifier; }
    std::optional<QString> message() const { return m_message; }
    QWidget *warningLine() const { return m_warning; }

    // The write path of one row: the rule, its writes, then (for the global ones) the re-apply.
    void applyCapturedShortcut(const CapturedShortcut &shortcut,
                               CapturedShortcut AppPreferences::*field);
    void restoreDefaults();
    // Names a stored shortcut that a formatting key already uses; stores nothing.
    void reportFixedShortcutCollision();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ShortcutCaptureButton *addCapture(const QString &actionName,
                                      CapturedShortcut AppPreferences::*field);
    // The row of a shortcut: its title, and under it whether another program holds its keys.
    GeneralRow *addRow(const QString &title, QWidget *controls,
                       CapturedShortcut AppPreferences::*field);
    void showMessage(const QString &message, const QString &token);
    void setMessage(std::optional<QString> message);
    void refresh() override;

    QList<ShortcutCaptureButton *> m_captures;
    struct Row
    {
        QString title;
        GeneralRow *row = nullptr;
        CapturedShortcut AppPreferences::*field = nullptr;
    };
    QList<Row> m_rows;
    ModifierDoubleTapMenuButton *m_fanModifier = nullptr;
    QWidget *m_warning = nullptr;
    QLabel *m_warningText = nullptr;
    std::optional<QString> m_message;
};
