#pragma once

#include <QtWidgets/QWidget>

class QLabel;

// A row of the Note Design tab: the label in a fixed column (12 points, medium, secondary, up
// to two lines, shrinking a little before it is cut), then the control from a common edge,
// `labelWidth` + 12 in, to the row's end. Rows with the same label width align their controls.
class NoteDesignRow final : public QWidget
{
    Q_OBJECT

public:
    NoteDesignRow(const QString &label, double labelWidth, QWidget *control,
                  QWidget *parent = nullptr);

    QLabel &label() const { return *m_label; }
    QWidget *control() const { return m_control; }

private:
    QLabel *m_label;
    QWidget *m_control;
};
