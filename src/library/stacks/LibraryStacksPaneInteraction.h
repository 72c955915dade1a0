#pragma once

#include "library/stacks/picker/StackLibraryNotePicker.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

class LibraryStackCard;
class LibraryStacksPane;
class LibraryStacksPaneAlerts;
class LibraryStacksPaneState;
class QShortcut;

// How the Stacks pane answers the user: card clicks, the pane's keys (Return and F2 rename,
// Escape, Ctrl+A consumed, Ctrl+O opens; none while a text field has the keyboard), the card
// captions, the "Create Stack…" menu of the space outside the cards, the note picker sheet and
// the alerts. Everything it does goes through the pane's state.
class LibraryStacksPaneInteraction final : public QObject
{
    Q_OBJECT

public:
    explicit LibraryStacksPaneInteraction(LibraryStacksPane &pane);

    QShortcut *openShortcut() const { return m_openShortcut; }
    LibraryStacksPaneAlerts *alerts() const { return m_alerts; }
    // The picker on screen, if any.
    StackLibraryNotePicker *picker() const { return m_picker; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attachCaption(LibraryStackCard *card);
    void renderOpenShortcut();
    void renderPicker();
    void showPaneMenu(const QPoint &globalPosition);

    LibraryStacksPane &m_pane;
    QPointer<LibraryStacksPaneState> m_state;
    QShortcut *m_openShortcut = nullptr;
    LibraryStacksPaneAlerts *m_alerts = nullptr;
    QPointer<StackLibraryNotePicker> m_picker;
};
