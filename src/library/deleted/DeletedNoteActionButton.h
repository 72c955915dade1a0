#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>
#include <functional>

class HoverFade;

// The 28 pt square icon button a Recently Deleted card or row carries to restore its note or
// delete it for good. At rest only the icon shows, in the resting colour; under the pointer the
// icon takes the tint and a rounded fill and outline in the tint fade in (0.12 s, ease out).
// The whole square takes hover and clicks. Its label is both the tool tip and the accessible
// name; a click runs the action.
class DeletedNoteActionButton final : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr int side = 28;

    struct Look
    {
        QString symbolName; // a SymbolRegistry name
        QString label;      // translated
        QColor tint;
        QColor restingForeground;
    };

    DeletedNoteActionButton(Look look, std::function<void()> action, QWidget *parent = nullptr);
    ~DeletedNoteActionButton() override;

    // Keeps the hover state; only the colours and texts change.
    void setLook(Look look);
    const Look &look() const { return m_look; }
    void setAction(std::function<void()> action) { m_action = std::move(action); }

    bool isHovered() const;
    // 0 at rest, 1 hovered, in between while fading.
    double hoverProgress() const;
    // The icon's colour at this moment.
    QColor iconColor() const;

    QSize sizeHint() const override { return {side, side}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
    std::function<void()> m_action;
    HoverFade *m_hover;
};
