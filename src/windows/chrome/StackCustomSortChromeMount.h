#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>

class NoteViewModel;
class NoteWindowManager;
class QWidget;
class StackCustomSortChromeView;
struct StackCustomSortChrome;

// Lays a note's custom-sort chrome over the whole note view while the note's stack is sorted
// by hand: whenever the note, its stack state or the preferences change it reads again how
// the note shows in the sort, in its paper's colours, and whether it carries the Done button,
// whose press ends the sort. The chrome is made when the note is first sorted. Lives and dies
// with the view.
class StackCustomSortChromeMount final : public QObject
{
    Q_OBJECT

public:
    StackCustomSortChromeMount(NoteWindowManager &manager, NoteViewModel &model, QWidget &noteView);

    // Null until the note's stack is first sorted.
    void refresh();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    StackCustomSortChrome chrome() const;

    QPointer<NoteWindowManager> m_manager;
    QPointer<NoteViewModel> m_model;
    QWidget &m_noteView;
    StackCustomSortChromeView *m_view = nullptr;
};
