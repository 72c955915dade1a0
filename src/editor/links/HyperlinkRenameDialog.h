#pragma once

#include <QtWidgets/QDialog>

class QLineEdit;
class QUrl;

// "Rename Hyperlink": asks for a link's new display text, saying where the link still goes.
// The text field starts with the current text, all of it selected.
class HyperlinkRenameDialog : public QDialog
{
    Q_OBJECT
public:
    HyperlinkRenameDialog(const QUrl &target, const QString &display, QWidget *parent);

    QString displayText() const;
    QLineEdit *textField() const { return m_field; }

private:
    QLineEdit *m_field;
};
