#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <optional>

class QAction;
class QKeySequence;
class QMenu;
class QPainter;
class QRect;
class QRectF;

// A menu row drawn by us: a small symbol before or after the title, a highlight in a colour of
// its own, the shortcut written out, and with a trailing symbol the item's check state if asked.
// It lives on its QAction, so the menu keeps its keyboard handling and accessibility;
// SymbolRowMenu sizes and paints it. The action's title and shortcut must be final before a row
// is installed: the row copies them.
class TrailingSymbolMenuItemView : public QObject
{
    Q_OBJECT
public:
    enum class SymbolPlacement { Leading, Trailing };

    static constexpr int rowHeight = 24;
    static constexpr int symbolSize = 14;

    static TrailingSymbolMenuItemView *installLeading(const QString &symbolName, const QColor &tint,
                                                      const QColor &highlight, QAction *item);
    // With `showsState` a check mark before the title shows while the item is checked.
    static TrailingSymbolMenuItemView *installTrailing(const QString &symbolName, QAction *item,
                                                       bool showsState = false);
    // Our own image of that name when there is one, else the symbol of that name.
    static TrailingSymbolMenuItemView *installTrailingImage(const QString &imageName,
                                                            QAction *item);
    // The row installed on the action, if any.
    static TrailingSymbolMenuItemView *of(const QAction *item);

    QAction *item() const;
    const QString &symbolName() const { return m_symbolName; }
    const QString &titleText() const { return m_titleText; }
    const QString &shortcutText() const { return m_shortcutText; }
    SymbolPlacement placement() const { return m_placement; }
    bool showsState() const { return m_showsState; }
    const QImage &symbol() const { return m_symbol; }
    bool isAssetImage() const { return m_isAssetImage; }
    std::optional<QColor> tint() const { return m_tint; }
    std::optional<QColor> highlight() const { return m_highlight; }
    // What the content needs, and the width the menu gives all its rows.
    double naturalWidth() const { return m_naturalWidth; }
    double width() const { return m_width; }
    void setWidth(double width) { m_width = width; }
    // Read by assistive technology: the title unless a state is spelled out. Assistive
    // technology reads a menu row's action text, so the label becomes that text; the row still
    // draws its title.
    const QString &accessibilityLabel() const { return m_accessibilityLabel; }
    void setAccessibilityLabel(const QString &label);

    struct State
    {
        bool hovered = false;
        bool pressed = false;
    };
    void paint(QPainter &painter, const QRect &bounds, State state) const;

private:
    TrailingSymbolMenuItemView(QAction *item, const QString &symbolName, SymbolPlacement placement);
    static TrailingSymbolMenuItemView *install(QAction *item, const QString &symbolName,
                                               SymbolPlacement placement, bool preferAsset,
                                               bool showsState);

    QString m_symbolName;
    QString m_titleText;
    QString m_shortcutText;
    QString m_accessibilityLabel;
    SymbolPlacement m_placement;
    bool m_showsState = false;
    QImage m_symbol;
    QImage m_checkMark;
    bool m_isAssetImage = false;
    std::optional<QColor> m_tint;
    std::optional<QColor> m_highlight;
    double m_naturalWidth = 0;
    double m_width = 0;
};

// Text as a menu shows it literally: "&" would otherwise mark a mnemonic.
QString literalMenuText(const QString &text);
// A shortcut as a row shows it, in the desktop's names ("Ctrl+Shift+L"); empty for none.
QString menuShortcutText(const QKeySequence &shortcut);
// Gives every custom row of the menu one width: the widest of the menu's minimum, its laid-out
// width and the rows' natural widths.
void equalizeMenuRowWidths(QMenu *menu);
// Text on a custom highlight: black at 0.85 on light colours, white on dark ones.
QColor menuHighlightTextColor(const QColor &highlight);
// Draws the image's shape filled with the colour, fitted into the target and centred. An image
// of our own may spread to 16 points wide in a narrower square.
void drawTintedImage(QPainter &painter, const QImage &image, const QColor &color,
                     const QRectF &target, bool mayWidenTo16);
