#pragma once

#include <QtWidgets/QAbstractButton>

// A row of the About tab's links card: a symbol, a one-line title that truncates before the
// chevron, and a faint rounded highlight while hovered. A click anywhere on it runs it.
class AboutRowLink final : public QAbstractButton
{
    Q_OBJECT

public:
    AboutRowLink(const QString &title, const QString &symbol, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString m_symbol;
    bool m_hovered = false;
};
