#pragma once

#include <QtWidgets/QWidget>

// A toolbar picker: a pop-up that closes on a click outside it and says when it has gone, so
// its button drops the active look.
class CodeToolbarPopup : public QWidget
{
    Q_OBJECT

public:
    explicit CodeToolbarPopup(QWidget *parent = nullptr) : QWidget(parent, Qt::Popup) {}

Q_SIGNALS:
    void closed();

protected:
    void hideEvent(QHideEvent *event) override
    {
        QWidget::hideEvent(event);
        Q_EMIT closed();
    }
};
