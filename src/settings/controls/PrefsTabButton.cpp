/*
 * Paints a tab bar cell from four pieces of state: the tab, its tint, whether it is selected and
 * whether party mode is on. The setters store a value and ask for a repaint only when it differs,
 * so they can be called freely with unchanged values. paintEvent works everything out anew from
 * that state: first a background look, then one foreground colour shared by symbol and title, then
 * their places in the fixed cell.
 */
#include "settings/controls/PrefsTabButton.h"

#include "model/values/AssignIfChanged.h"
#include "platform/desktop/fonts/Fonts.h"
#include "settings/cards/PrefsAppearance.h"
#include "settings/cards/PrefsPalette.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/painting/ColorMixing.h"

#include <QtGui/QPainter>

namespace {

constexpr int tabButtonCellWidth = 78;
constexpr int tabButtonCellHeight = 54;
constexpr double tabButtonCornerRadius = 10;
constexpr double tabButtonSymbolPoints = 22;
constexpr double tabButtonFanSymbolPoints = 30;
constexpr double tabButtonIconRowHeight = 28;
// The icon row, this gap and the title's height are centred together in the cell, so changing one
// of them moves both symbol and title.
constexpr double tabButtonRowGap = 4;
constexpr double tabButtonTitlePoints = 11;
constexpr double tabButtonSmallestTitleScale = 0.72;
constexpr double tabButtonDimBrightness = 0.72;

} // namespace

PrefsTabButton::PrefsTabButton(PrefsTab tab, QWidget *parent) : HoverButton(parent), m_tab(tab)
{
    setObjectName(tab.identifier());
    setText(tab.title());
    setAccessibleName(tab.title());
    setFixedSize(tabButtonCellWidth, tabButtonCellHeight);
    setAttribute(Qt::WA_Hover);
    // Tab reaches the button, but a click does not move the keyboard focus to it.
    setFocusPolicy(Qt::TabFocus);
}

QString PrefsTabButton::symbolOf(PrefsTab tab)
{
    // There is no default label, so a compiler that checks enum switches can point out a tab added
    // without a symbol. A value outside the list gives an empty name.
    switch (tab) {
    case PrefsTab::DefaultNote:
        return QStringLiteral("note.text");
    case PrefsTab::General:
        return QStringLiteral("gearshape");
    case PrefsTab::FullPicture:
        return QStringLiteral("fan.mode.outline");
    case PrefsTab::Appearance:
        return QStringLiteral("paintbrush");
    case PrefsTab::Displays:
        return QStringLiteral("display.2");
    case PrefsTab::Shortcuts:
        return QStringLiteral("command");
    case PrefsTab::Advanced:
        return QStringLiteral("gearshape.2");
    case PrefsTab::About:
        return QStringLiteral("info.circle");
    }
    return {};
}

QColor PrefsTabButton::activeColor(const QColor &tint, bool dark)
{
    if (!dark)
        return tint;
    const QColor hsv = tint.toHsv();
    // QColor keeps sixteen bits a channel: 0.72 reads back a hair below itself.
    if (hsv.valueF() >= tabButtonDimBrightness - 1e-5)
        return tint;
    // A grey has no hue and Qt reports -1 for it, which fromHsvF does not accept, so 0 stands in.
    return QColor::fromHsvF(hsv.hsvHueF() < 0 ? 0 : hsv.hsvHueF(),
                            std::min(hsv.hsvSaturationF(), 0.6f), 0.8f, 1.0f);
}

void PrefsTabButton::setSelected(bool selected)
{
    if (!assignIfChanged(m_selected, selected))
        return;
    // Qt ignores setChecked on a button that is not checkable, so this must come first.
    setCheckable(true);
    setChecked(selected);
    update();
}

void PrefsTabButton::setTint(const QColor &tint)
{
    if (assignIfChanged(m_tint, tint))
        update();
}

void PrefsTabButton::setPartyMode(bool on)
{
    if (assignIfChanged(m_partyMode, on))
        update();
}

QSize PrefsTabButton::sizeHint() const
{
    return QSize(tabButtonCellWidth, tabButtonCellHeight);
}

void PrefsTabButton::paintEvent(QPaintEvent *)
{
    const bool dark = PrefsAppearance::isDark(*this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF cell(0, 0, tabButtonCellWidth, tabButtonCellHeight);

    struct Look
    {
        QColor fill;
        QColor stroke;
        double strokeWidth = 0;
    };
    Look look;
    // The order sets the precedence: party mode wins over plain selection, and both win over
    // hover, so hovering changes nothing on a selected or party cell.
    if (m_partyMode && m_selected)
        look = {ColorMixing::withAlpha(m_tint, 0.22), ColorMixing::withAlpha(m_tint, 0.45), 0.6};
    else if (m_partyMode)
        look = {ColorMixing::withAlpha(m_tint, 0.12), ColorMixing::withAlpha(m_tint, 0.25), 0.6};
    else if (m_selected && dark)
        look = {ColorMixing::withAlpha(m_tint, 0.16), ColorMixing::withAlpha(m_tint, 0.34), 0.8};
    else if (m_selected)
        look = {ColorMixing::withAlpha(m_tint, 0.12), ColorMixing::withAlpha(m_tint, 0.24), 0.6};
    else if (isHovered())
        look = {PrefsPalette::tabHoverFill.resolved(dark), {}, 0};
    // An idle cell leaves look.fill as a default, invalid colour and gets no background at all.
    // The hover look has width 0 and so no outline.
    if (look.fill.isValid()) {
        painter.setPen(look.strokeWidth > 0 ? QPen(look.stroke, look.strokeWidth) : QPen(Qt::NoPen));
        painter.setBrush(look.fill);
        painter.drawRoundedRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), tabButtonCornerRadius, tabButtonCornerRadius);
    }

    const QColor foreground = (m_partyMode || m_selected) ? activeColor(m_tint, dark)
                                                          : palette().placeholderText().color();
    const QFont titleFont = Fonts::system(tabButtonTitlePoints, QFont::Medium);
    const double titleHeight = QFontMetricsF(titleFont).height();
    // With a title 14 high, top is (54 - 28 - 4 - 14) / 2 = 4, the icon row ends at 32 and the
    // title starts at 36.
    const double top = (tabButtonCellHeight - tabButtonIconRowHeight - tabButtonRowGap - titleHeight) / 2;
    const bool fan = m_tab == PrefsTab::FullPicture;
    const double side = fan ? tabButtonFanSymbolPoints : tabButtonSymbolPoints;
    // The fan symbol is 30 high in a 28 row, so it starts one point above the row, and it is
    // nudged 1.2 to the right of centre.
    const QRectF symbolBox((tabButtonCellWidth - side) / 2 + (fan ? 1.2 : 0),
                           top + (tabButtonIconRowHeight - side) / 2, side, side);
    SymbolRegistry::draw(painter, symbolOf(m_tab), symbolBox, foreground);

    // The title shrinks to 72 % before it is cut.
    QFont font = titleFont;
    // The room is 74 wide. A title of 80 is scaled by 74 / 80 = 0.925 to about 10.2 points; one of
    // 110 would need 0.67, so it stops at 0.72, about 7.9 points.
    const double natural = QFontMetricsF(font).horizontalAdvance(text());
    if (natural > tabButtonCellWidth - 4)
        Fonts::setPoints(font, tabButtonTitlePoints * std::max(tabButtonSmallestTitleScale, (tabButtonCellWidth - 4) / natural));
    painter.setFont(font);
    painter.setPen(foreground);
    painter.drawText(QRectF(0, top + tabButtonIconRowHeight + tabButtonRowGap, tabButtonCellWidth, titleHeight),
                     Qt::AlignCenter, text());
}
