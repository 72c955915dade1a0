#pragma once

#include "popover/shell/PopoverSection.h"

#include <QtCore/QUuid>

class NoteStore;
class QLabel;
class QToolButton;

// The first row of the controls face: the note's title and the eye that cycles how the title
// shows on the note window (hidden, shown with its divider, shown without). The eye writes the
// change to the store at once; the refresh that follows shows the next face of the eye.
class PopoverHeaderRow : public PopoverSection
{
    Q_OBJECT

public:
    PopoverHeaderRow(NoteStore &store, const QUuid &noteID, QWidget *parent = nullptr);

    void refresh(const PopoverSnapshot &snapshot) override;
    QToolButton *eyeButton() const { return m_eye; }
    QString eyeSymbol() const { return m_symbol; }

private:
    void cycleTitleVisibility();

    NoteStore &m_store;
    QUuid m_noteID;
    QLabel *m_title;
    QToolButton *m_eye;
    QString m_symbol;
};
