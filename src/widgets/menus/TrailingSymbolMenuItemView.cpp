/*
 * Builds, measures and paints menu rows that show a tinted symbol beside their title. Each install
 * function ends in install, which replaces the action's earlier row, loads the images and works
 * out the natural width from the copied title and shortcut. The row is a child of its action, so
 * it is found through the action and dies with it. After the rows are in place,
 * equalizeMenuRowWidths gives them a common width, which the menu's style reads back when it sizes
 * them. Painting takes enabled and checked from the action at that moment, but title and shortcut
 * from the copies.
 */
#include "widgets/menus/TrailingSymbolMenuItemView.h"

#include "widgets/menus/MenuGlyphs.h"
#include "widgets/menus/MenuSymbols.h"
#include "widgets/menus/SymbolRowMenu.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeySequence>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidgetAction>
#include <algorithm>
#include <cmath>

namespace {

constexpr double edgeInset = 14;
constexpr double symbolGap = 8;
constexpr double shortcutGap = 12;
constexpr double trailingShortcutGap = 10;
constexpr double highlightInsetX = 6;
constexpr double highlightInsetY = 1;
constexpr double highlightRadius = 5;
constexpr double pressedDarkening = 0.12;
constexpr double assetMinimumWidth = 16;

QFont menuFont()
{
    return QApplication::font("QMenu");
}

QPalette menuPalette()
{
    return QApplication::palette("QMenu");
}

double measuredWidth(const QString &text)
{
    return std::ceil(QFontMetricsF(menuFont()).horizontalAdvance(text));
}

// The text a menu shows for an action's text: "&&" is one "&", a single "&" marks a mnemonic.
QString shownMenuText(const QString &actionText)
{
    QString shown;
    shown.reserve(actionText.size());
    for (qsizetype index = 0; index < actionText.size(); ++index) {
        // On an "&" the index moves on to the next character, which is then taken as it is. "Save
        // && &Quit" becomes "Save & Quit", and a lone "&" at the very end is dropped.
        if (actionText.at(index) == u'&' && ++index == actionText.size())
            break;
        shown.append(actionText.at(index));
    }
    return shown;
}

QColor blendedTowardsBlack(const QColor &color, double fraction)
{
    const QColor rgb = color.toRgb();
    // An invalid colour goes back unchanged, as its components mean nothing.
    if (!rgb.isValid())
        return color;
    // Each component shrinks by the fraction and alpha stays: 0.5 darkened by 0.12 becomes 0.44.
    return QColor::fromRgbF(float(rgb.redF() * (1 - fraction)),
                            float(rgb.greenF() * (1 - fraction)),
                            float(rgb.blueF() * (1 - fraction)), rgb.alphaF());
}

} // namespace

// The label is initialised from m_titleText, so the title must stay declared before it in the
// class: members are initialised in the order of their declaration.
TrailingSymbolMenuItemView::TrailingSymbolMenuItemView(QAction *item, const QString &symbolName,
                                                       SymbolPlacement placement)
    : QObject(item), m_symbolName(symbolName), m_titleText(shownMenuText(item->text())),
      m_shortcutText(menuShortcutText(item->shortcut())), m_accessibilityLabel(m_titleText),
      m_placement(placement)
{}

TrailingSymbolMenuItemView *TrailingSymbolMenuItemView::install(QAction *item,
                                                                const QString &symbolName,
                                                                SymbolPlacement placement,
                                                                bool preferAsset, bool showsState)
{
    // At most one row per action: of() returns a single child, so an old row left here could be
    // found in place of the new one. Pointers to the old row are invalid after this.
    delete of(item);
    auto *view = new TrailingSymbolMenuItemView(item, symbolName, placement);
    // The application's ratio is the highest among its screens, so the images are made for the
    // sharpest one. They are not made again if the screens change later.
    const double ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    if (const auto asset = preferAsset ? menuAssetImage(symbolName, ratio) : std::nullopt) {
        view->m_symbol = *asset;
        view->m_isAssetImage = true;
    } else {
        view->m_symbol = MenuSymbols::mask(symbolName, symbolSize, ratio);
    }
    view->m_showsState = showsState;
    if (showsState)
        view->m_checkMark = MenuSymbols::mask(u"checkmark", symbolSize, ratio);

    const double title = measuredWidth(view->m_titleText);
    const bool hasShortcut = !view->m_shortcutText.isEmpty();
    const double shortcut = hasShortcut ? measuredWidth(view->m_shortcutText) : 0;
    if (placement == SymbolPlacement::Leading) {
        // Mirrors the leading layout in paint. A title of 100 and a shortcut of 40 give 100 + 14 +
        // 14 + 8 + 52 + 14 = 202; painted at that width, the title starts at 36 and ends at 136,
        // and the shortcut runs from 148 to 188.
        view->m_naturalWidth = title + edgeInset + symbolSize + symbolGap +
                               (hasShortcut ? shortcut + shortcutGap : 0) + edgeInset;
    } else {
        view->m_naturalWidth = title + edgeInset + 12 + edgeInset +
                               (hasShortcut ? shortcut + trailingShortcutGap : 0) + edgeInset +
                               (showsState ? symbolSize + symbolGap : 0);
    }
    // A row is usable at its natural width until equalizeMenuRowWidths sets a common one.
    view->m_width = view->m_naturalWidth;
    return view;
}

TrailingSymbolMenuItemView *TrailingSymbolMenuItemView::installLeading(const QString &symbolName,
                                                                       const QColor &tint,
                                                                       const QColor &highlight,
                                                                       QAction *item)
{
    auto *view = install(item, symbolName, SymbolPlacement::Leading, false, false);
    view->m_tint = tint;
    view->m_highlight = highlight;
    return view;
}

TrailingSymbolMenuItemView *TrailingSymbolMenuItemView::installTrailing(const QString &symbolName,
                                                                        QAction *item,
                                                                        bool showsState)
{
    return install(item, symbolName, SymbolPlacement::Trailing, false, showsState);
}

TrailingSymbolMenuItemView *
TrailingSymbolMenuItemView::installTrailingImage(const QString &imageName, QAction *item)
{
    return install(item, imageName, SymbolPlacement::Trailing, true, false);
}

TrailingSymbolMenuItemView *TrailingSymbolMenuItemView::of(const QAction *item)
{
    // The constructor makes the row a direct child of its action, so no separate table of rows is
    // needed.
    return item ? item->findChild<TrailingSymbolMenuItemView *>(QString(),
                                                                Qt::FindDirectChildrenOnly)
                : nullptr;
}

QAction *TrailingSymbolMenuItemView::item() const
{
    // The cast relies on the parent given in the constructor; a row must not be moved to another
    // kind of parent.
    return static_cast<QAction *>(parent());
}

void TrailingSymbolMenuItemView::setAccessibilityLabel(const QString &label)
{
    m_accessibilityLabel = label;
    // Only the action's text changes. m_titleText keeps the copy made at installation, which is
    // what paint draws.
    item()->setText(literalMenuText(label));
}

QString literalMenuText(const QString &text)
{
    QString literal = text;
    // "Cut & Paste" becomes "Cut && Paste", the reverse of what shownMenuText undoes.
    return literal.replace(u'&', QStringLiteral("&&"));
}

void TrailingSymbolMenuItemView::paint(QPainter &painter, const QRect &bounds, State state) const
{
    const QPalette palette = menuPalette();
    const bool enabled = item()->isEnabled();
    // A disabled row gets no highlight, even when the menu reports it as selected or pressed.
    const bool highlighted = enabled && (state.hovered || state.pressed);
    const QColor highlightColor = m_highlight.value_or(palette.color(QPalette::Highlight));
    QColor textColor = palette.color(QPalette::WindowText);
    if (!enabled)
        textColor = palette.color(QPalette::Disabled, QPalette::WindowText);
    else if (highlighted)
        textColor = m_highlight ? menuHighlightTextColor(*m_highlight)
                                : palette.color(QPalette::HighlightedText);

    // The painter belongs to the caller, so the render hint, font and pen set below must not leak
    // into the next row.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(bounds);
    if (highlighted) {
        // In a row of 200 by 24 the band measures 188 by 22.
        QPainterPath band;
        band.addRoundedRect(
            area.adjusted(highlightInsetX, highlightInsetY, -highlightInsetX, -highlightInsetY),
            highlightRadius, highlightRadius);
        painter.fillPath(band, state.pressed ? blendedTowardsBlack(highlightColor, pressedDarkening)
                                             : highlightColor);
    }

    const double midY = area.center().y();
    const bool trailing = m_placement == SymbolPlacement::Trailing;
    // 28 is the symbol's 14 plus an inset of 14, so in a row 200 wide a trailing symbol stands
    // from 172 to 186.
    const QRectF symbolRect(trailing ? area.right() - 28 : area.left() + edgeInset,
                            midY - symbolSize / 2.0, symbolSize, symbolSize);
    // The tint is used only on a plain enabled row; on a highlight or when disabled the symbol
    // takes the text colour and stays in step with the title.
    const QColor symbolColor = (highlighted || !enabled) ? textColor : m_tint.value_or(textColor);
    if (!m_symbol.isNull())
        drawTintedImage(painter, m_symbol, symbolColor, symbolRect, m_isAssetImage);

    double spanStart = trailing ? area.left() + edgeInset : symbolRect.right() + symbolGap;
    if (m_showsState) {
        // The state's column stays even while unchecked, so the titles line up.
        const QRectF stateRect(spanStart, midY - symbolSize / 2.0, symbolSize, symbolSize);
        if (item()->isChecked() && !m_checkMark.isNull())
            drawTintedImage(painter, m_checkMark, textColor, stateRect, false);
        spanStart = stateRect.right() + symbolGap;
    }
    // From here spanStart and spanEnd bound the space left for text. The shortcut is placed first,
    // at the right end, and the title gets what remains.
    double spanEnd = trailing ? symbolRect.left() - 10 : area.right() - edgeInset;
    painter.setFont(menuFont());
    const QFontMetricsF metrics(painter.font());
    if (!m_shortcutText.isEmpty()) {
        const double width = metrics.horizontalAdvance(m_shortcutText);
        const double x = spanEnd - width - (trailing ? trailingShortcutGap : 0);
        painter.setPen(highlighted ? textColor : palette.color(QPalette::PlaceholderText));
        painter.drawText(QRectF(x, midY - metrics.height() / 2, width, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, m_shortcutText);
        spanEnd = x - shortcutGap;
    }
    // A row narrower than its fixed parts would give a negative width; zero leaves no room for the
    // title instead.
    const double spanWidth = std::max(0.0, spanEnd - spanStart);
    painter.setPen(textColor);
    painter.drawText(QRectF(spanStart, midY - metrics.height() / 2, spanWidth, metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(m_titleText, Qt::ElideRight, spanWidth));
    painter.restore();
}

QString menuShortcutText(const QKeySequence &shortcut)
{
    return shortcut.toString(QKeySequence::NativeText);
}

// Works in two passes: the rows are measured at their natural widths beside the menu's ordinary
// rows, then all are set to the widest result. With rows of 150 and 180, a minimum of 160 and an
// ordinary row that needs 210, every custom row ends at 210.
void equalizeMenuRowWidths(QMenu *menu)
{
    QList<TrailingSymbolMenuItemView *> rows;
    for (const QAction *action : menu->actions()) {
        if (auto *row = TrailingSymbolMenuItemView::of(action))
            rows << row;
    }
    // Also guards rows.first() below, which needs a non-empty list.
    if (rows.isEmpty())
        return;
    double widest = menu->minimumWidth();
    for (TrailingSymbolMenuItemView *row : rows) {
        // Going back to the natural width lets a second call shrink the rows; otherwise the width
        // from the last call would be measured again as a need.
        row->setWidth(row->naturalWidth());
        widest = std::max(widest, row->naturalWidth());
    }
    // The menu measures its rows again on a style change; then the laid-out width counts too.
    QEvent relayout(QEvent::StyleChange);
    QCoreApplication::sendEvent(menu, &relayout);
    // A menu lays out the rows of a column at one width, so the first custom row also tells how
    // much the ordinary ones need.
    widest = std::max<double>(widest, menu->actionGeometry(rows.first()->item()).width());
    for (TrailingSymbolMenuItemView *row : rows)
        row->setWidth(widest);
    // Makes the menu drop the measurements of the first pass and take up the new widths.
    QCoreApplication::sendEvent(menu, &relayout);
}

QColor menuHighlightTextColor(const QColor &highlight)
{
    const QColor rgb = highlight.toRgb();
    if (!rgb.isValid())
        return menuPalette().color(QPalette::HighlightedText);
    // Green weighs most and blue least: pure yellow reaches 0.9278 and gets dark text, pure blue
    // only 0.0722 and gets white.
    const double luminance = 0.2126 * rgb.redF() + 0.7152 * rgb.greenF() + 0.0722 * rgb.blueF();
    if (luminance > 0.55)
        return QColor::fromRgbF(0, 0, 0, 0.85f);
    return Qt::white;
}

void drawTintedImage(QPainter &painter, const QImage &image, const QColor &color,
                     const QRectF &target, bool mayWidenTo16)
{
    // The colouring happens on a separate transparent image, because SourceAtop applied directly
    // to the target would also colour the menu background already painted there.
    QImage tinted(image.size(), QImage::Format_ARGB32_Premultiplied);
    tinted.setDevicePixelRatio(image.devicePixelRatio());
    tinted.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the image it paints on is drawn below.
        QPainter tint(&tinted);
        tint.drawImage(QPointF(0, 0), image);
        // The colour only where the image is opaque.
        tint.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        // The image carries a pixel ratio, so the painter counts in points; the size in pixels
        // would be too large at a ratio of 2.
        tint.fillRect(QRectF(QPointF(0, 0), image.deviceIndependentSize()), color);
    }

    QRectF drawn = target;
    const QSizeF size = image.deviceIndependentSize();
    // An empty image would otherwise divide by zero.
    if (size.width() > 0 && size.height() > 0) {
        const double available =
            mayWidenTo16 ? std::max(target.width(), assetMinimumWidth) : target.width();
        // The smaller ratio keeps the proportions. An image of 20 by 14 in a square of 14 may use
        // 16 in width: the scale is 0.8, and it is drawn 16 by 11.2, one point past the square on
        // either side.
        const double scale = std::min(available / size.width(), target.height() / size.height());
        drawn.setSize(size * scale);
        drawn.moveCenter(target.center());
    }
    painter.drawImage(drawn, tinted);
}
