#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>

class NoteWindow;
class NoteVisibility;

// Follows one note window for NoteVisibility: its moves, resizes, key changes and reorderings
// ask for a burial pass, and each change of whether it is seen (exposure, showing, hiding,
// fading) suspends or resumes its media. A child of the window.
class NoteWindowVisibilityWatch final : public QObject
{
    Q_OBJECT

public:
    static void install(NoteWindow &window, NoteVisibility &visibility);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    NoteWindowVisibilityWatch(NoteWindow &window, NoteVisibility &visibility);
    void watchHandle();
    void seenMayHaveChanged();

    NoteWindow &m_window;
    QPointer<NoteVisibility> m_visibility;
    QPointer<QObject> m_watchedHandle;
    bool m_seen = false;
};
