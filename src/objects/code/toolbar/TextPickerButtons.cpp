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

// Shows a picker under its button; a second press closes it.
template<typename Popup>
void togglePicker(QWidget &button, QPointer<Popup> &popup, std::function<Popup *()> make,
                  std::function<void()> refresh)
{
    if (popup && popup->isVisible()) {
        popup->close();
        return;
    }
    popup = make();
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setPalette(button.palette());
    QObject::connect(popup, &Popup::closed, &button, refresh);
    popup->move(button.mapToGlobal(QPoint(0, button.height() + 4)));
    popup->show();
    refresh();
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
    connect(&coordinator, &CodeTextBridgeCoordinator::activeHighlightColorChanged, this,
            qOverload<>(&QWidget::update));
}

void HighlightMenuButton::paintEvent(QPaintEvent *event)
{
    CodeToolbarMenuButton::paintEvent(event);
    const QColor active = m_coordinator.activeHighlightColor();
    if (!active.isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(TextFormatMenus::highlightBarColor(active));
    painter.drawRoundedRect(QRectF((width() - 16) / 2.0, height() - 3 - 3, 16, 3), 1.5, 1.5);
}

FontPickerButton::FontPickerButton(CodeTextBridgeCoordinator &coordinator, QWidget *parent)
    : CodeToolbarButton(CodeToolbarPills::iconLabel(CodeToolbarSymbol::TextFormat), QString(), parent),
      m_coordinator(coordinator)
{
    setLabel(pickerButtonText("Font"));
    connect(this, &QAbstractButton::clicked, this, &FontPickerButton::togglePopup);
    connect(&coordinator, &CodeTextBridgeCoordinator::activeFontFamilyChanged, this,
            &FontPickerButton::refresh);
    refresh();
}

void FontPickerButton::togglePopup()
{
    togglePicker<FontPickerPopup>(
        *this, m_popup, [this] { return new FontPickerPopup(m_coordinator, this); },
        [this] { refresh(); });
}

bool FontPickerButton::isPopupShown() const
{
    return m_popup && m_popup->isVisible();
}

void FontPickerButton::refresh()
{
    setActive(!m_coordinator.activeFontFamily().isEmpty() || isPopupShown());
}

TextColorButton::TextColorButton(CodeTextBridgeCoordinator &coordinator, QWidget *parent)
    : CodeToolbarButton(CodeToolbarPill{{}, 0, 0, 36, 9, 36, true}, QString(), parent),
      m_coordinator(coordinator)
{
    setAccessibleName(pickerButtonText("Text color"));
    setToolTip(pickerButtonText("Text Color"));
    setActiveReadsSelected(false);
    connect(this, &QAbstractButton::clicked, this, &TextColorButton::togglePopup);
    connect(&coordinator, &CodeTextBridgeCoordinator::activeTextColorChanged, this,
            &TextColorButton::refresh);
    refresh();
}

void TextColorButton::togglePopup()
{
    togglePicker<TextColorPopup>(
        *this, m_popup, [this] { return new TextColorPopup(m_coordinator, this); },
        [this] { refresh(); });
}

QColor TextColorButton::barColor() const
{
    const QColor active = m_coordinator.activeTextColor();
    return active.isValid() ? active : CodeToolbarPalette::primaryText(palette());
}

bool TextColorButton::isPopupShown() const
{
    return m_popup && m_popup->isVisible();
}

void TextColorButton::refresh()
{
    setActive(m_coordinator.activeTextColor().isValid() || isPopupShown());
}

void TextColorButton::paintEvent(QPaintEvent *event)
{
    CodeToolbarButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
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
