#pragma once

#include "model/appearance/StickyColor.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>

class NotePopoverHost;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class ThemePickerRow;

// The themes section of the note colour picker: the listed themes by display name, less those
// the user hid, in a 246-point scrolling list; a row gives the note its theme, and "Reset
// themes" under the list, while any theme is hidden, brings them all back. Hiding is a
// preference, so the note keeps its colour. The list counts as scrolling until it has been
// still for 0.2 s, and the rows show no hover meanwhile. Shown and settled, it logs
// where its rows in view stand (as "picker" rows).
class ThemeListPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr double scrollSettleSeconds = 0.2;

    ThemeListPanel(NotePopoverHost &host, const QUuid &noteID, QWidget *parent = nullptr);

    // Reads the note and the hidden themes again.
    void refresh();
    QList<ThemePickerRow *> rows() const { return m_rows; }
    QPushButton *restoreButton() const { return m_restore; }
    QScrollArea *scrollArea() const { return m_scroll; }
    bool isScrolling() const { return m_scrolling; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Where the rows in view stand, for scripts that drive the program.
    void logRowsLater();
    void rebuildRows(const QList<StickyColor> &themes);
    void hideTheme(StickyColor theme);
    void restoreThemes();
    void scrollActivity();
    void setScrolling(bool scrolling);

    NotePopoverHost &m_host;
    QUuid m_noteID;
    QScrollArea *m_scroll;
    QVBoxLayout *m_rowColumn;
    QWidget *m_divider;
    QPushButton *m_restore;
    QList<ThemePickerRow *> m_rows;
    bool m_scrolling = false;
    int m_settleToken = 0;
    ScheduledWork m_settle;
};
