#pragma once

#include "popover/surfaces/SectionCardView.h"

#include <QtCore/QUuid>

class AutoFocusTextField;
class NotePopoverHost;
class QLabel;
class QToolButton;
struct NoteRecord;
struct PopoverSnapshot;

// The title box of the popover's header: the note's title (its numbered fallback in grey when
// it has none), which a click turns into an editor, then the eye that cycles how the title
// shows on the note window. The editor stores each keystroke as typed, so the window follows;
// Return, Escape, the loss of focus or the popover's close finish it, storing the trimmed
// title once, kept distinct from the other notes' titles. From 20 characters a counter
// follows the editor.
class PopoverTitleBox final : public SectionCardView
{
    Q_OBJECT

public:
    PopoverTitleBox(NotePopoverHost &host, const QUuid &noteID, QWidget *parent = nullptr);

    void refresh(const PopoverSnapshot &snapshot);
    bool isEditingName() const { return bool(m_field); }
    void setEditingName(bool editing);

    QLabel *titleText() const { return m_title; }
    // Present while editing.
    AutoFocusTextField *field() const { return m_field; }
    QLabel *counter() const { return m_counter; }
    QToolButton *eyeButton() const { return m_eye; }
    QString eyeSymbol() const { return m_symbol; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void showCounter(const QString &title);
    void showTitle(const NoteRecord &note);
    void cycleTitleVisibility();

    NotePopoverHost &m_host;
    QUuid m_noteID;
    // The title of the record last shown, which the editor starts from.
    QString m_renderedTitle;
    QLabel *m_title;
    AutoFocusTextField *m_field = nullptr;
    QLabel *m_counter;
    QToolButton *m_eye;
    QString m_symbol;
};
