#pragma once

#include "model/bubbles/StackBarTheme.h"
#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QSizeF>
#include <QtWidgets/QWidget>
#include <array>
#include <optional>
#include <vector>

class StackBarButton;
class StackBarViewOwner;
struct Rgb;

// The stack bar: a translucent capsule with five buttons (Close or Unstack, Collapse or Peek
// Stack, Recall Notes, Compress or Expand, More) parted by thin separators, and a grip band at
// the far end. It lies along a stack or, vertical, beside it. The buttons act on the stack
// through the owner; a press on the background or on any button moved more than 4 pt drags the
// whole stack, and a right click opens the stack's menu. Its four possible sizes are measured
// once, so placing it reads them without layout passes; applyStyle returns at once when nothing
// changed, so the chrome refresh may call it on every pass. Starts horizontal, dark, with
// Recall Notes shown and Close first.
class StackBarView final : public QWidget
{
    Q_OBJECT

public:
    enum class Button { Recall, Compress, Collapse, More, Close };
    // One entry of the row, leading to trailing (top to bottom when vertical); a separator has
    // no button.
    struct RowItem
    {
        StackBarButton *button = nullptr;
        bool shown = true;
        QRectF frame;
    };

    static constexpr double iconPointSize = 11.25;

    explicit StackBarView(StackBarViewOwner &owner, QWidget *parent = nullptr);
    ~StackBarView() override;

    // Restyles when any input, the stack's compressed or floating state or the Spring setting
    // changed since the last call. Only the accent, the dark flag and the close side change
    // what is drawn; the note colour and the folder flag take part in the change test.
    void applyStyle(const Rgb &accent, const Rgb &noteColor, bool dark, bool folder,
                    bool closeOnLeft);
    void setVertical(bool vertical);
    bool isVertical() const { return m_isVertical; }
    // Whether it changed.
    bool setRecallShown(bool shown);
    bool isRecallShown() const { return m_recallShown; }
    bool closeIsOnLeft() const { return m_closeIsOnLeft; }
    StackBarTheme theme() const { return m_theme; }

    QSizeF cachedFittingSize(bool vertical) const;
    // Measured now in the current orientation.
    QSizeF fittingSize() const;

    StackBarButton &button(Button which) const;
    const std::vector<RowItem> &rowItems() const { return m_row; }
    bool toolTipsSuppressed() const { return !m_suppressedToolTips.empty(); }
    bool isDragging() const { return m_dragBegan; }

    QColor backgroundColor() const;
    QColor borderColor() const;
    QColor separatorColor() const;
    QColor gripInk() const;
    QColor grabBandColor() const;
    QColor dividerColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Style
    {
        quint32 accent = 0;
        quint32 noteColor = 0;
        bool dark = false;
        bool folder = false;
        bool compressed = false;
        bool floating = false;
        bool springEnabled = false;
        bool operator==(const Style &) const = default;
    };

    void makeButtons();
    void wireDragHandOver(StackBarButton &button);
    void rebuildRow(bool closeOnLeft);
    void applyRecallVisibility();
    QList<QSizeF> shownItemSizes(bool vertical) const;
    void precomputeFittingSizes();
    void layoutRow();
    void applyTheme(bool dark);
    void setToolTipsSuppressed(bool suppressed);
    void setButtonLabel(Button which, const QString &symbol, const QString &toolTip,
                        const QString &accessibleName);

    void armDragProbe();
    void releaseDragProbe();
    void beginDrag(Point start);
    void dragStep(Point pointer);
    void endDrag(Point pointer);
    void abandonDrag();
    void popDragCursor();

    void recall();
    void toggleCompression();
    void collapseOrPeek();
    void showStackMenu();
    void showCloseMenu();

    StackBarViewOwner &m_owner;
    std::array<StackBarButton *, 5> m_buttons{};
    std::vector<RowItem> m_row;
    // The separator after Recall Notes, hidden with it.
    int m_recallSeparator = -1;
    StackBarTheme m_theme{.isDark = true};
    bool m_recallShown = true;
    bool m_isVertical = false;
    bool m_closeIsOnLeft = true;
    // Keyed by (vertical, recall shown).
    std::array<QSizeF, 4> m_fittingCache;
    std::optional<Style> m_lastStyle;

    std::optional<QPointF> m_dragStart;
    bool m_dragBegan = false;
    bool m_didPushDragCursor = false;
    bool m_dragProbeArmed = false;
    std::vector<std::pair<StackBarButton *, QString>> m_suppressedToolTips;
};
