#pragma once

#include "capture/jotbar/JotDropdownList.h"

class JotBarViewModel;

// The list of notes a jot may go to, under the bar: a colour mark, the title and its
// secondary text per row, the chosen note marked, the highlighted row filled. The highlight
// is the view model's, so keys and pointer move the same one; a click chooses the row.
class JotDestinationDropdownView final : public JotDropdownList
{
    Q_OBJECT
public:
    JotDestinationDropdownView(JotBarViewModel &model, QWidget *parent = nullptr);

    // A row's colour: six hexadecimal digits, any "#" aside, else mid grey.
    static QColor rowColor(const QString &hex);
    // What a screen reader says for the row at `index`: its title, "Selected" when the jot
    // goes there, "New note" for the new-note row, then its secondary text.
    QString rowAccessibleLabel(int index);
    // The list reads as its highlighted row, with what choosing it does.
    void describeHighlightedRow();

protected:
    void paintEvent(QPaintEvent *event) override;
    int rowAt(double y) override;

private:
    // Scrolls only as far as keeps the highlighted row in view.
    int firstShownRow(int highlighted, int rowCount);

    JotBarViewModel &m_model;
    int m_first = 0;
};
