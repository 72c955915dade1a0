#pragma once

#include <QtGui/QFont>
#include <QtWidgets/QWidget>

// The chip tooltip's window: a frameless tool window at the pop-up level that lets input
// through and draws one line of 11-point text on a rounded background. ChipTooltipController
// drives it.
class ChipTooltipPanel final : public QWidget
{
    Q_OBJECT

public:
    static constexpr double horizontalPadding = 9;
    static constexpr double verticalPadding = 5;
    static constexpr double cornerRadius = 6;

    ChipTooltipPanel();

    QString text() const { return m_text; }
    // Sets the text and sizes the panel to it: text width + 18 by text height + 10.
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont m_font;
    QString m_text;
};
