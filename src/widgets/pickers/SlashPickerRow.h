#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>
#include <functional>

// One row of a caret picker: a symbol in an 18-point column and a title, drawn with a soft fill
// while it is the picker's selected row. A disabled row is drawn faded. Entering it with the
// pointer reports `onHover`, so the selection follows the pointer. Assistive tools read it as a
// button whose value is "Selected" or "Not selected".
class SlashPickerRow final : public QAbstractButton
{
    Q_OBJECT
public:
    struct Colors
    {
        QColor text;
        QColor selectedFill;
    };

    static constexpr int rowHeight = 32;

    SlashPickerRow(const QString &title, Colors colors, QWidget *parent = nullptr);

    void setSymbol(const QString &symbol);
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }
    void setChecked(bool checked);
    bool isRowChecked() const { return m_rowChecked; }

    std::function<void()> onHover;
    QSize sizeHint() const override { return {200, rowHeight}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    QString m_symbol;
    Colors m_colors;
    bool m_highlighted = false;
    bool m_rowChecked = false;
};
