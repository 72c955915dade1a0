#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

// The rounded surface the block's text view sits on, with its border and shadow, and the
// fade at its trailing edge under which long unwrapped lines run out.
class CodeEditorArea final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cornerRadius = 13;
    static constexpr int fadeWidth = 30;

    explicit CodeEditorArea(QWidget *parent = nullptr);

    // Takes the text view in, replacing any earlier one.
    void setEditor(QWidget *editor);
    void setPadding(const QMargins &padding);
    void setColors(const QColor &surface, const QColor &border, const QColor &shadow);
    void setFadeVisible(bool visible);
    bool isFadeVisible() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class TrailingFade;

    void placeChildren();

    QWidget *m_editor = nullptr;
    TrailingFade *m_fade;
    QMargins m_padding;
    QColor m_surface;
    QColor m_border;
    QColor m_shadow;
};
