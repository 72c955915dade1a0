#pragma once

#include <QtWidgets/QWidget>
#include <functional>

// One bubble of the tour's imitation Spring, 67 points square: a dark circle with a coloured
// ring and a symbol, a note or a stack in one of three colours, or the Spring bubble itself
// with a count badge and a chevron (down while expanded). Given an action it is a round
// button: hover brightens the ring, a press dims and shrinks the symbol, and a release inside
// the 53.2-point hit square runs the action.
class OnboardingSpringTourBubbleView final : public QWidget
{
    Q_OBJECT

public:
    enum class Palette { Blue, Gold, Green };
    struct Style
    {
        enum class Kind { Note, Stack, Spring };
        Kind kind = Kind::Note;
        Palette palette = Palette::Blue;
        int count = 0;

        static Style note(Palette palette) { return {Kind::Note, palette, 0}; }
        static Style stack(Palette palette) { return {Kind::Stack, palette, 0}; }
        static Style spring(int count) { return {Kind::Spring, Palette::Blue, count}; }
    };

    static constexpr int side = 67;
    static constexpr double hitSide = 53.2;

    explicit OnboardingSpringTourBubbleView(Style style, std::function<void()> action = {},
                                            QWidget *parent = nullptr);

    void setAction(std::function<void()> action);
    bool hasAction() const { return bool(m_action); }
    void setExpanded(bool expanded);
    bool isExpanded() const { return m_isExpanded; }
    bool isHovered() const { return m_isHovered; }
    bool isPressed() const { return m_isPressed; }
    // The symbol drawn now: the Spring's chevron follows the expansion.
    QString glyphName() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void refreshDescription();

    Style m_style;
    std::function<void()> m_action;
    bool m_isHovered = false;
    bool m_isPressed = false;
    bool m_isExpanded = false;
};
