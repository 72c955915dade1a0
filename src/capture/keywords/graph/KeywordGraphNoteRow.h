#pragma once

#include <QtCore/QUuid>
#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>
#include <functional>
#include <optional>

// One note in the keyword inspector: its colour swatch (grey when the note is unknown or has
// no colour), its title on at most two lines, and a "number" mark when the note holds a pill
// of the keyword. The whole rounded row takes the click; it reports the pointer coming and
// going so the inspector keeps one highlighted row.
class KeywordGraphNoteRow final : public QAbstractButton
{
public:
    struct Look
    {
        QUuid noteID;
        QString title;
        std::optional<QColor> swatch;
        bool marksKeyword = false;
    };

    KeywordGraphNoteRow(Look look, std::function<void(const QUuid &, bool inside)> hovered,
                        QWidget *parent = nullptr);

    const Look &look() const { return m_look; }
    bool highlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QRectF titleBox(const QRectF &row) const;

    Look m_look;
    std::function<void(const QUuid &, bool)> m_hovered;
    QWidget *m_mark = nullptr;
    bool m_highlighted = false;
};
