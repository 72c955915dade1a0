#pragma once

#include <QtWidgets/QAbstractButton>

// One row of the embed-note picker: a symbol and a one-line title, on an accent background
// while it is active (highlighted or under the pointer, unless its highlight is suppressed).
class EmbedNotePickerRow : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr int minimumRowHeight = 32;

    EmbedNotePickerRow(const QString &title, const QString &icon, QWidget *parent = nullptr);

    void setHighlighted(bool highlighted);
    void setSuppressHighlight(bool suppress);
    bool isHovering() const { return m_hovering; }
    bool isActive() const;

    QSize sizeHint() const override;

    // Draws a row into `rect` (the row's full width; its 4-point side insets are applied here),
    // so the list's rows look the same as this button.
    static void paint(QPainter &painter, const QRect &rect, QStringView icon, const QString &title,
                      bool active, const QPalette &palette);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString m_icon;
    bool m_highlighted = false;
    bool m_suppressHighlight = false;
    bool m_hovering = false;
};
