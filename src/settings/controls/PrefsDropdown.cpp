/*
 * Shows a current label on a compact face and opens a menu of the options on click. The face text
 * and the selected index are stored separately, so the face can show a label that is not in the
 * list. An item's pick leaves as the chosen signal without touching either; setSelection is what
 * changes them and refreshes size and picture.
 */
#include "settings/controls/PrefsDropdown.h"

#include "platform/desktop/fonts/Fonts.h"
#include "settings/cards/PrefsAppearance.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QPainter>
#include <QtWidgets/QMenu>

#include <cmath>

namespace {

constexpr double dropdownLabelPoints = 13;
constexpr double dropdownChevronPoints = 9;
constexpr double dropdownGap = 6;
constexpr double dropdownSidePad = 10;
constexpr double dropdownVerticalPad = 5;
constexpr double dropdownRadius = 6;

QFont dropdownFaceFont()
{
    return Fonts::system(dropdownLabelPoints);
}

} // namespace

PrefsDropdown::PrefsDropdown(QStringList labels, std::optional<int> fixedWidth, QWidget *parent)
    : QAbstractButton(parent), m_labels(std::move(labels)), m_fixedWidth(fixedWidth)
{
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, &PrefsDropdown::openMenu);
}

void PrefsDropdown::setSelection(std::optional<int> index, const QString &label)
{
    // Both parts are compared, since the label can change while the index stays the same, for
    // instance when two values outside the list follow each other.
    if (index == m_selected && label == m_face)
        return;
    m_selected = index;
    m_face = label;
    setAccessibleName(label);
    updateGeometry();
    update();
}

QSize PrefsDropdown::sizeHint() const
{
    const QFontMetricsF metrics(dropdownFaceFont());
    const double width =
        dropdownSidePad + metrics.horizontalAdvance(m_face) + dropdownGap + dropdownChevronPoints + dropdownSidePad;
    // The fixed width, when given, wins over the measured one, which is 35 plus the label's
    // advance. The height comes from the font in both cases.
    return QSize(m_fixedWidth.value_or(int(std::ceil(width))),
                 int(std::ceil(metrics.height() + 2 * dropdownVerticalPad)));
}

QMenu *PrefsDropdown::buildMenu()
{
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (int index = 0; index < m_labels.size(); ++index) {
        QAction *item = menu->addAction(m_labels.at(index));
        // An empty optional equals no integer, so without a selected index no item gets the check
        // mark.
        if (m_selected == index)
            item->setIcon(SymbolRegistry::icon(u"checkmark", palette().text().color(), 12));
        // Items report their position rather than their text, so two options with the same label
        // stay distinct.
        connect(item, &QAction::triggered, this, [this, index] { Q_EMIT chosen(index); });
    }
    return menu;
}

void PrefsDropdown::openMenu()
{
    // popup returns at once and the menu removes itself on closing, so there is nothing to clean
    // up here.
    buildMenu()->popup(mapToGlobal(QPoint(0, height())));
}

void PrefsDropdown::paintEvent(QPaintEvent *)
{
    const bool dark = PrefsAppearance::isDark(*this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = palette().text().color();
    QColor fill = primary;
    fill.setAlphaF(dark ? 0.1f : 0.055f);
    QColor border = primary;
    border.setAlphaF(0.13f);
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(border, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(face, dropdownRadius, dropdownRadius);

    // The chevron follows the label but stops at the right padding. In a width of 100 the limit is
    // 81: a label 40 wide puts it at 56 and leaves the text its full 40, while one 90 wide puts it
    // at 81 and leaves 65, so the label is elided.
    const double chevronLeft = std::min(
        width() - dropdownSidePad - dropdownChevronPoints,
        dropdownSidePad + QFontMetricsF(dropdownFaceFont()).horizontalAdvance(m_face) + dropdownGap);
    painter.setFont(dropdownFaceFont());
    painter.setPen(primary);
    const QRectF text(dropdownSidePad, 0, chevronLeft - dropdownGap - dropdownSidePad, height());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(dropdownFaceFont()).elidedText(m_face, Qt::ElideRight, text.width()));
    SymbolRegistry::draw(painter, u"chevron.up.chevron.down",
                         QRectF(chevronLeft, (height() - dropdownChevronPoints * 1.4) / 2, dropdownChevronPoints,
                                dropdownChevronPoints * 1.4),
                         palette().placeholderText().color());
}
