/*
 * Implements the toolbar buttons that open the highlight menu, the font picker and the colour
 * picker. The highlight button fills a menu on demand, while the two pickers share a base that
 * creates a new popup for each opening and tracks it until it is destroyed. Signals from the
 * coordinator repaint or refresh the buttons when the active formatting changes. The coordinator
 * is held by reference, so it has to outlive the buttons.
 */
#include "objects/code/toolbar/TextPickerButtons.h"

#include "objects/code/CodeTextBridgeCoordinator.h"
#include "objects/code/toolbar/CodeToolbarPalette.h"
#include "objects/code/toolbar/FontPickerPopup.h"
#include "objects/code/toolbar/TextColorPopup.h"
#include "objects/code/toolbar/TextFormatMenus.h"

#include <QtCore/QPointer>
#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>

namespace {

QString pickerButtonText(const char *text)
{
    return QCoreApplication::translate("TextPickerButtons", text);
}

} // namespace

HighlightMenuButton::HighlightMenuButton(CodeTextBridgeCoordinator &coordinator, QWidget *parent)
    : CodeToolbarMenuButton(CodeToolbarPills::menuLabel(CodeToolbarSymbol::Highlighter, false), QString(),
                        [target = QPointer(&coordinator)](QMenu &menu) {
                            if (target)
                                TextFormatMenus::fillHighlightMenu(menu, *target);
                        },
                        parent),
      m_coordinator(coordinator)
{
    setAccessibleName(pickerButtonText("Highlight"));
    setToolTip(pickerButtonText("Highlight (Ctrl+Shift+H)"));
    // The bar is painted from the coordinator's colour, so a new colour needs a repaint. The
    // overload without arguments has to be picked by hand because update has several.
    connect(&coordinator, &CodeTextBridgeCoordinator::activeHighlightColorChanged, this,
            qOverload<>(&QWidget::update));
}

void HighlightMenuButton::paintEvent(QPaintEvent *event)
{
    // The base paints first, so the bar ends up on top of the button.
    CodeToolbarMenuButton::paintEvent(event);
    const QColor active = m_coordinator.activeHighlightColor();
    if (!active.isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(TextFormatMenus::highlightBarColor(active));
    // The bar is 16 by 3, centred, with its lower edge 3 above the button's: at a height of 28 it
    // starts at 22 and ends at 25. A radius of half its height makes the ends round.
    painter.drawRoundedRect(QRectF((width() - 16) / 2.0, height() - 3 - 3, 16, 3), 1.5, 1.5);
}

PickerToolbarButton::PickerToolbarButton(CodeToolbarPill pill,
                                         std::function<CodeToolbarPopup *()> makePopup,
                                         std::function<bool()> formatted, QWidget *parent)
    : CodeToolbarButton(std::move(pill), QString(), parent),
      m_makePopup(std::move(makePopup)),
      m_formatted(std::move(formatted))
{
    connect(this, &QAbstractButton::clicked, this, &PickerToolbarButton::togglePopup);
}

bool PickerToolbarButton::isPopupShown() const
{
    // Both tests are needed: the pointer is null before the first opening and after deletion, but
    // a closed popup can still exist, hidden, until its deferred deletion runs.
    return m_popup && m_popup->isVisible();
}

void PickerToolbarButton::togglePopup()
{
    if (isPopupShown()) {
        m_popup->close();
        return;
    }
    m_popup = m_makePopup();
    // Closing deletes the popup, and the QPointer then clears itself, so the next press builds a
    // new one from current values.
    m_popup->setAttribute(Qt::WA_DeleteOnClose);
    m_popup->setPalette(palette());
    connect(m_popup, &CodeToolbarPopup::closed, this, &PickerToolbarButton::refresh);
    // The popup's left edge lines up with the button's, with a gap of 4 below the button.
    m_popup->move(mapToGlobal(QPoint(0, height() + 4)));
    m_popup->show();
    // The popup is visible only now, so the active look has to be worked out again; the closed
    // signal does the same at the other end.
    refresh();
}

void PickerToolbarButton::refresh()
{
    setActive(m_formatted() || isPopupShown());
}

FontPickerButton::FontPickerButton(CodeTextBridgeCoordinator &coordinator, QWidget *parent)
    : PickerToolbarButton(
          CodeToolbarPills::iconLabel(CodeToolbarSymbol::TextFormat),
          [this, &coordinator] { return new FontPickerPopup(coordinator, this); },
          [&coordinator] { return !coordinator.activeFontFamily().isEmpty(); }, parent)
{
    setLabel(pickerButtonText("Font"));
    connect(&coordinator, &CodeTextBridgeCoordinator::activeFontFamilyChanged, this,
            &FontPickerButton::refresh);
    // The base constructor doesn't refresh, so the button does it here to show formatting that is
    // already active.
    refresh();
}

FontPickerPopup *FontPickerButton::fontPopup() const
{
    // Null while no popup exists.
    return qobject_cast<FontPickerPopup *>(popup());
}

TextColorButton::TextColorButton(CodeTextBridgeCoordinator &coordinator, QWidget *parent)
    : PickerToolbarButton(
          CodeToolbarPill{{}, 0, 0, 36, 9, 36, true},
          [this, &coordinator] { return new TextColorPopup(coordinator, this); },
          [&coordinator] { return coordinator.activeTextColor().isValid(); }, parent),
      m_coordinator(coordinator)
{
    setAccessibleName(pickerButtonText("Text color"));
    setToolTip(pickerButtonText("Text Color"));
    setActiveReadsSelected(false);
    connect(&coordinator, &CodeTextBridgeCoordinator::activeTextColorChanged, this,
            &TextColorButton::refresh);
    refresh();
}

TextColorPopup *TextColorButton::colorPopup() const
{
    return qobject_cast<TextColorPopup *>(popup());
}

QColor TextColorButton::barColor() const
{
    const QColor active = m_coordinator.activeTextColor();
    // An invalid colour means that the text has none of its own, so the bar takes the primary text
    // colour.
    return active.isValid() ? active : CodeToolbarPalette::primaryText(palette());
}

void TextColorButton::paintEvent(QPaintEvent *event)
{
    CodeToolbarButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Letter box and bar together are 17 + 2.5 = 19.5 high and are centred as one: at a height of
    // 36 the letter starts at 8.25 and the bar at 25.25.
    const double top = (height() - 19.5) / 2;
    QFont letter = font();
    letter.setPointSizeF(15);
    letter.setWeight(QFont::DemiBold);
    painter.setFont(letter);
    painter.setPen(CodeToolbarPalette::primaryText(palette()));
    painter.drawText(QRectF(0, top, width(), 17), Qt::AlignCenter, QStringLiteral("A"));
    painter.setPen(QPen(CodeToolbarPalette::primaryText(palette(), 0.24), 0.5));
    painter.setBrush(barColor());
    painter.drawRoundedRect(QRectF((width() - 16) / 2.0, top + 17, 16, 2.5), 1.25, 1.25);
}
