#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>

struct EditorColorTokens;

// Cancel or Save in the block editor's header: a fixed 84 x 32 rounded label, plain or
// prominent. It may be drawn dimmed, yet it always stays pressable.
class CodeHeaderButton final : public QAbstractButton
{
    Q_OBJECT

public:
    CodeHeaderButton(const QString &title, bool prominent, QWidget *parent = nullptr);

    bool isProminent() const { return m_prominent; }
    // The prominent one casts a shadow of the block's text colour.
    void applyColors(const EditorColorTokens &tokens, const QColor &themeText);
    double drawnOpacity() const { return m_opacity; }
    void setDrawnOpacity(double opacity);

    QSize sizeHint() const override { return {84, 32}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_prominent;
    double m_opacity = 1;
    QColor m_fill;
    QColor m_border;
    QColor m_text;
};
