#pragma once

#include <QtWidgets/QLabel>

// One line of text that shrinks its font, down to a fraction of its size, before it is cut
// short with an ellipsis (FittedText), centred unless told otherwise.
class ShrinkingLabel final : public QLabel
{
    Q_OBJECT

public:
    ShrinkingLabel(const QFont &font, double minimumScale, QWidget *parent = nullptr);

    void setFullText(const QString &text);
    const QString &fullText() const { return m_text; }
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit();

    QFont m_font;
    double m_minimumScale;
    QString m_text;
};
