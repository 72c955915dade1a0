#pragma once

#include <QtWidgets/QWidget>
#include <functional>

class FanNativeSearchField;
class FanPlainGlyphButton;
class ScheduledTween;
class Scheduler;

// The bar's search: a round magnifier that widens into a capsule holding the search field and
// a clear button. Its owner decides when it is expanded and what the text is; the control only
// reports: the magnifier asks to expand, the clear button and Escape clear a text and close on
// an empty one, Return submits, plain Left and Right step the overview, and every edit writes
// the text back. Each expansion makes a new field, which takes the keyboard at the first focus
// request it sees. The width eases over 0.18 s, at once under Reduce Motion.
class FanExpandableSearchControl final : public QWidget
{
    Q_OBJECT

public:
    explicit FanExpandableSearchControl(Scheduler &scheduler, QWidget *parent = nullptr);

    void setText(const QString &text);
    const QString &text() const { return m_text; }
    void setExpanded(bool expanded);
    bool isExpanded() const { return m_expanded; }
    void setFocusRequest(int request);
    // The width the control is drawn at now, in points.
    double currentWidth() const { return m_width; }
    bool isHovering() const { return m_hovering; }

    // Present only while expanded.
    FanNativeSearchField *field() const { return m_field; }
    FanPlainGlyphButton *magnifierButton() const { return m_magnifier; }
    FanPlainGlyphButton *clearButton() const { return m_clear; }

    std::function<void(const QString &)> onTextChange;
    std::function<void()> onExpand;
    std::function<void()> onClear;
    std::function<void()> onClose;
    std::function<void()> onSubmit;
    std::function<void(int)> onNavigate;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void makeField();
    void setWidth(double width);
    // Clears a text, closes on an empty one.
    void cancel();

    Scheduler &m_scheduler;
    QString m_text;
    bool m_expanded = false;
    int m_focusRequest = 0;
    bool m_hovering = false;
    double m_width;
    ScheduledTween *m_widthTween;
    FanPlainGlyphButton *m_magnifier;
    FanPlainGlyphButton *m_clear;
    FanNativeSearchField *m_field = nullptr;
};
