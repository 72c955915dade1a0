#pragma once

#include <QtWidgets/QWidget>

class QLineEdit;

// The colour picker's "#" text field. It shows the colour it is given; what the user types
// (three or six hex digits) is committed on Return or when the field loses focus, anything
// else is put back without a word, and Escape puts the stored colour back and leaves.
class HexField : public QWidget
{
    Q_OBJECT

public:
    explicit HexField(QWidget *parent = nullptr);

    // The colour as its owner holds it; replaces whatever the user was typing.
    void setHex(const QString &hex);
    QString draft() const;
    QLineEdit *lineEdit() const { return m_edit; }

Q_SIGNALS:
    // Six upper-case hex digits that differ from the colour held.
    void hexCommitted(const QString &hex);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void commitDraft();
    void revertDraft();

    QString m_hex;
    QLineEdit *m_edit;
};
