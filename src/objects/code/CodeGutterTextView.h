#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QTextEdit>
#include <functional>

class CodeTextBridgeCoordinator;
class LineGutterView;
class LogicalLineIndex;

// The commands the editor's owner may take over from the text view's own key handling.
enum class CodeEditorCommand { insertNewline, insertTab, insertBacktab };

// The block editor's text view: a QTextEdit that can show a line-number gutter in its left
// viewport margin, sized to the line count and kept in step with the text and scrolling. While
// code editing is on, typed brackets and quotes come in pairs, a typed closing character steps
// over the same one, and Backspace between an empty pair deletes both. Return, Tab and
// Shift+Tab go to the command handler first; Ctrl+wheel and pinches ask for a zoom.
class CodeGutterTextView : public QTextEdit
{
public:
    static constexpr double baseLeftInset = 14;
    static constexpr double topInset = 12;

    explicit CodeGutterTextView(QWidget *parent = nullptr);

    // True when it handled the command and the text view must not.
    std::function<bool(CodeEditorCommand)> commandHandler;
    // Told the magnification a wheel or pinch asks for, relative to the current one.
    std::function<void(double factor)> zoomRequested;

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
    // Where the text starts: the base inset, plus the gutter while it shows.
    double leftTextInset() const;
    // An input method is composing.
    bool hasMarkedText() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool event(QEvent *event) override;

private:
    // The gutter redraws with the text's layout, also after the document takes another one.
    void followDocumentLayout();
    void layoutGutter();
    void applyInsets();
    // The pairing rules for one typed character; false when it is left to plain insertion.
    bool typePaired(QChar typed);
    void deletePairBeforeBackspace();

    // Made before the text view's own contentsChange handler, so it has followed each edit
    // by the time the gutter is measured.
    LogicalLineIndex *m_lines = nullptr;
    bool m_showsLineNumbers = false;
    QColor m_gutterTextColor;
    double m_currentGutterWidth = 28;
    LineGutterView *m_gutter = nullptr;
};
