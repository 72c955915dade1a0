#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QTextEdit>

class CodeTextBridgeCoordinator;
class LineGutterView;

// The block editor's text view: a QTextEdit that can show a line-number gutter in its left
// viewport margin, sized to the line count and kept in step with the text and scrolling.
class CodeGutterTextView : public QTextEdit
{
public:
    explicit CodeGutterTextView(QWidget *parent = nullptr);

    bool codeEditingBehaviorEnabled = false;
    QPointer<CodeTextBridgeCoordinator> formatCoordinator;

    bool showsLineNumbers() const { return m_showsLineNumbers; }
    void setLineNumbersVisible(bool visible);
    QColor gutterTextColor() const { return m_gutterTextColor; }
    void setGutterTextColor(const QColor &color);
    double currentGutterWidth() const { return m_currentGutterWidth; }

    // At least 28, else the digits of the line count in the number font plus 12.
    double preferredGutterWidth() const;
    // Re-measures the gutter after a text, font or wrapping change.
    void refreshGutter();

    LineGutterView *gutter();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutGutter();

    bool m_showsLineNumbers = false;
    QColor m_gutterTextColor;
    double m_currentGutterWidth = 28;
    LineGutterView *m_gutter = nullptr;
};
