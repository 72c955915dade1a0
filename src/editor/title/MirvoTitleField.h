#pragma once

#include <QtCore/QPointF>
#include <QtGui/QTextLayout>
#include <QtWidgets/QLineEdit>
#include <functional>
#include <optional>

// The single-line field of a note's embedded title. Idle it is transparent for the mouse (the
// text view decides whether a press lands on the title) and paints the title itself, at the
// same height the editing text takes, so nothing jumps when editing starts. While a title edit
// runs it edits like any line edit; typed text is cut to 40 graphemes once an input method has
// committed it.
class MirvoTitleField : public QLineEdit
{
    Q_OBJECT

public:
    explicit MirvoTitleField(QWidget *parent = nullptr);

    // What an accessibility press does instead of asking the text view.
    std::function<void()> onBeginTitleEditing;
    void setTitleAlignment(Qt::Alignment horizontal);
    // Extra vertical offset of the editing text.
    double editorContentOffsetY() const { return m_editorContentOffsetY; }
    void setEditorContentOffsetY(double offset);
    bool allowsTitleEditing() const { return m_allowsTitleEditing; }
    void setAllowsTitleEditing(bool allows) { m_allowsTitleEditing = allows; }
    // Whether assistive tools see the field at all, and what they read as its value (its text
    // unless told otherwise).
    bool isAccessibilityElement() const { return m_accessibilityElement; }
    void setAccessibilityElement(bool element);
    QString accessibleValue() const { return m_accessibleValue.value_or(text()); }
    void setAccessibleValue(const QString &value) { m_accessibleValue = value; }

    // From the start of a title edit to its end; the placeholder is parked meanwhile, so an
    // empty title being edited shows none.
    bool isInTitleEditSession() const { return m_inTitleEditSession; }
    void setTitleEditSession(bool editing);
    // Editable, selectable and focusable; idle otherwise.
    void setEditable(bool editable);
    bool isEditable() const { return !isReadOnly(); }
    // A field editor runs: the field holds the keyboard while editing.
    bool hasFieldEditor() const { return hasFocus() && m_inTitleEditSession; }

    // The placeholder in its own colour (the title colour, fainter).
    void setPlaceholder(const QString &text, const QColor &color);
    QColor placeholderColor() const { return m_placeholderColor; }
    // The colours of the title's characters, drawn while idle and while editing; empty draws
    // the text colour.
    void setColorRuns(const QList<QTextLayout::FormatRange> &runs);
    const QList<QTextLayout::FormatRange> &colorRuns() const { return m_colorRuns; }

    // Starts editing as an accessibility press would: false when editing is not allowed or
    // nothing takes the request.
    bool performBeginEditing();
    // The caret under a screen point for a single click, else the whole title selected.
    void placeCaret(bool singleClick, const std::optional<QPointF> &globalPoint);

Q_SIGNALS:
    void titleEditingBegan();
    // The title after a committed change, already cut to its length.
    void titleChanged(const QString &title);
    // Return, Tab and Backtab.
    void submitRequested();
    void cancelRequested();
    // The field lost the keyboard while a title edit ran.
    void titleEditingEnded();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void capTypedText(const QString &text);
    void placeEditingText();
    void applyColorRunsToEditor();
    int lineTop() const;
    void paintIdle(QPainter &painter) const;

    double m_editorContentOffsetY = 0;
    bool m_allowsTitleEditing = true;
    bool m_accessibilityElement = true;
    std::optional<QString> m_accessibleValue;
    bool m_inTitleEditSession = false;
    bool m_applyingRuns = false;
    std::optional<QString> m_idlePlaceholder;
    QColor m_placeholderColor;
    QList<QTextLayout::FormatRange> m_colorRuns;
};
