#pragma once

#include <QtWidgets/QWidget>

class QAbstractButton;

// The bar along the foot of the keyword graph while a keyword's removal can be taken back:
// one "Undo" button at its trailing end. Ctrl+Z does the same through the library window.
class KeywordGraphUndoBar final : public QWidget
{
    Q_OBJECT

public:
    explicit KeywordGraphUndoBar(QWidget *parent = nullptr);

    QAbstractButton *button() const { return m_button; }

Q_SIGNALS:
    void undoRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QAbstractButton *m_button;
};
