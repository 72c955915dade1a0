#pragma once

#include <QtWidgets/QAbstractButton>

// The Note Info face's Back button: a chevron in a 30 × 32 frame, strong ink on a faint fill
// (corners of 10 on the left, 7 on the right) while the pointer is over it, muted otherwise.
class NoteInfoBackButton final : public QAbstractButton
{
    Q_OBJECT

public:
    explicit NoteInfoBackButton(QWidget *parent = nullptr);

    QSize sizeHint() const override { return {30, 32}; }

protected:
    void paintEvent(QPaintEvent *event) override;
};
