/*
 * Shows the chosen modifier on a button face and offers the alternatives in a menu built anew for
 * each click. A pick travels outwards as the picked signal and leaves m_selection alone; the face
 * changes when setSelection is called. setSelection stores the button text, which sizeHint
 * measures and paintEvent draws, so both depend on it having run, and the constructor calls it
 * once for that reason.
 */
#include "settings/controls/ModifierDoubleTapMenuButton.h"

#include "platform/desktop/fonts/Fonts.h"
#include "settings/cards/PrefsAppearance.h"
#include "settings/cards/PrefsPalette.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QPainter>
#include <QtWidgets/QMenu>

#include <cmath>

namespace {

constexpr int modifierMenuFaceHeight = 26;
constexpr double modifierMenuHorizontalPadding = 12;
constexpr double modifierMenuCornerRadius = 7;

QFont modifierMenuFaceFont()
{
    return Fonts::system(12, QFont::Medium);
}

} // namespace

ModifierDoubleTapMenuButton::ModifierDoubleTapMenuButton(const QString &helpText, QWidget *parent)
    : HoverButton(parent)
{
    setToolTip(helpText);
    setAccessibleName(tr("Double-tap modifier"));
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    // With a fixed policy the layout gives the button exactly its sizeHint, so the width follows
    // the face text.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this,
            [this] { buildMenu()->popup(mapToGlobal(QPoint(0, height()))); });
    setSelection(JotDoubleTapModifier::Off);
}

QString ModifierDoubleTapMenuButton::faceText() const
{
    return m_selection == JotDoubleTapModifier::Off ? tr("Off")
                                                    : tr("Press %1 Twice").arg(keyName(m_selection));
}

// Runs in full even for an unchanged value, because the constructor relies on it to set the first
// text while m_selection is already Off.
void ModifierDoubleTapMenuButton::setSelection(JotDoubleTapModifier modifier)
{
    m_selection = modifier;
    setText(faceText());
    setAccessibleDescription(modifier == JotDoubleTapModifier::Off ? tr("Off") : keyName(modifier));
    // The new text may be wider or narrower, so the layout has to ask for sizeHint again; update
    // alone would repaint at the old width.
    updateGeometry();
    update();
}

// The menu deletes itself once closed, so a caller must not keep the pointer after that. One that
// is never shown lives as long as the button, its parent.
QMenu *ModifierDoubleTapMenuButton::buildMenu()
{
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (JotDoubleTapModifier modifier :
         {JotDoubleTapModifier::Off, JotDoubleTapModifier::Option, JotDoubleTapModifier::Control,
          JotDoubleTapModifier::Shift}) {
        QAction *item =
            menu->addAction(modifier == JotDoubleTapModifier::Off ? tr("Off") : keyName(modifier));
        if (modifier == m_selection)
            item->setIcon(SymbolRegistry::icon(u"checkmark", palette().text().color(), 12));
        // The modifier is captured by value, since the loop variable is gone by the time an item
        // is triggered.
        connect(item, &QAction::triggered, this, [this, modifier] { Q_EMIT picked(modifier); });
    }
    return menu;
}

QSize ModifierDoubleTapMenuButton::sizeHint() const
{
    // Must measure with the font paintEvent uses. A text 61.3 wide plus 2 * 12 of padding makes
    // 85.3, rounded up to 86.
    return QSize(int(std::ceil(QFontMetricsF(modifierMenuFaceFont()).horizontalAdvance(text()) +
                               2 * modifierMenuHorizontalPadding)),
                 modifierMenuFaceHeight);
}

void ModifierDoubleTapMenuButton::paintEvent(QPaintEvent *)
{
    const bool dark = PrefsAppearance::isDark(*this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen((isHovered() ? PrefsPalette::captureHoverStroke : PrefsPalette::captureStroke)
                 .resolved(dark),
             0.7));
    painter.setBrush(
        (isHovered() ? PrefsPalette::captureHoverFill : PrefsPalette::captureFill).resolved(dark));
    // The inset is half the 0.7 pen width, which keeps the whole outline inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.35, 0.35, -0.35, -0.35), modifierMenuCornerRadius,
                            modifierMenuCornerRadius);
    painter.setFont(modifierMenuFaceFont());
    painter.setPen(palette().text().color());
    painter.drawText(rect(), Qt::AlignCenter, text());
}
