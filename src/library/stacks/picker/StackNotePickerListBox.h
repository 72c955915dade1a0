#pragma once

#include <QtWidgets/QWidget>

class QListView;

// The frame of the picker's note list: a faint rounded panel, corner radius 10, with a hairline
// inside its edge, holding the list 4 points in so the rows stay inside the rounded shape.
class StackNotePickerListBox final : public QWidget
{
public:
    static constexpr int listHeight = 288;

    explicit StackNotePickerListBox(QListView &list, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
