/*
 * Builds the submenu that recolours a stack's notes and draws the swatches beside its colour rows.
 * The same list of paper colours fills two submenus, once to start a spectrum and once to give the
 * notes a single colour; only the command differs. The rows that offer a colour carry both the
 * stack's ID and that colour, while the others carry the ID alone. A swatch keeps only its hex
 * text and is painted on demand by the shared drawing method.
 */
#include "stacks/actions/StackMenus.h"

#include "model/appearance/StickyColor.h"
#include "model/stacks/actions/ColorSwatchFill.h"
#include "model/stacks/actions/StackMenuItemData.h"
#include "stacks/NoteStack.h"
#include "stacks/actions/StackMenusPeers.h"
#include "widgets/MenuSeparators.h"

#include <QtGui/QAction>
#include <QtGui/QIconEngine>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QMenu>

namespace {

// A colour row's swatch, drawn whenever the menu asks for it at the size it shows it.
class ColorSwatchIconEngine final : public QIconEngine
{
public:
    explicit ColorSwatchIconEngine(QString hex) : m_hex(std::move(hex)) {}

    // Mode and state are ignored, so a disabled or selected row is given the same swatch as a
    // normal one.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        StackMenus::drawColorSwatch(*painter, m_hex, rect);
    }
    // Clear around the oval.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap drawn(size);
        // A new pixmap's contents are undefined until it is filled, and the oval does not reach
        // the corners, so without this they could show garbage.
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return drawn;
    }
    // QIcon calls this when it needs an engine of its own; the copy needs nothing but the hex
    // text.
    QIconEngine *clone() const override { return new ColorSwatchIconEngine(m_hex); }

private:
    QString m_hex;
};

// One row per paper colour, each naming the stack and its colour.
void appendPaperColorRows(StackMenus &menus, QMenu &menu, const NoteStack &stack,
                          StackMenus::StackMenuCommand command)
{
    for (const StickyColor color : StickyPalette::paperColors()) {
        QAction *row =
            menus.addStackMenuCommand(menu, StickyPalette::displayName(color), {},
                                      StackMenuItemData::forColorRow(stack.id, color), command);
        // The icon takes ownership of the engine, so nothing here deletes it.
        row->setIcon(QIcon(new ColorSwatchIconEngine(StickyPalette::topHex(color))));
    }
}

} // namespace

QAction *StackMenus::colorNotesMenuItem(QMenu &menu, const NoteStack &stack)
{
    const QString data = StackMenuItemData::forID(stack.id);
    QAction *parent = addStackMenuCommand(menu, tr("Color Notes"), u"paintpalette", data, nullptr);
    auto *colors = new QMenu(&menu);
    parent->setMenu(colors);
    addStackMenuCommand(*colors, tr("Unique Colors"), {}, data, &StackMenus::actionRecolor);

    QAction *spectrumItem = addStackMenuCommand(*colors, tr("Spectrum"), {}, data, nullptr);
    // Parented to the colour submenu, not to the outer menu, so the nested menus are deleted from
    // the top down.
    auto *spectrum = new QMenu(colors);
    spectrumItem->setMenu(spectrum);
    appendPaperColorRows(*this, *spectrum, stack, &StackMenus::actionSpectrumColor);
    appendSeparatorIfNeeded(*spectrum);
    addStackMenuCommand(*spectrum, tr("Random"), {}, data, &StackMenus::actionSpectrum);

    QAction *sameItem = addStackMenuCommand(*colors, tr("Same Color"), {}, data, nullptr);
    auto *same = new QMenu(colors);
    sameItem->setMenu(same);
    appendPaperColorRows(*this, *same, stack, &StackMenus::actionColorAll);
    return parent;
}

// Fills the oval first and then draws a thin translucent black edge over it, which keeps pale
// colours visible on a pale menu. The painter belongs to the caller, so its pen, brush and hints
// are saved and put back. The result is true on every call.
bool StackMenus::drawColorSwatch(QPainter &painter, const QString &hex, const QRectF &rect)
{
    // The inset leaves room for the edge, which is centred on the outline. In a 16 by 16 rectangle
    // the oval is 14 by 14, and its 1 wide pen reaches half a unit further out, still inside the
    // rectangle.
    const QRectF oval = rect.adjusted(1, 1, -1, -1);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colorSwatchFill(hex).toQColor());
    painter.drawEllipse(oval);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor::fromRgbF(0, 0, 0, 0.15f), 1));
    painter.drawEllipse(oval);
    painter.restore();
    return true;
}
