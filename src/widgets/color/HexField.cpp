/*
 * Wraps a line edit in a self-painted frame and separates the typed draft from the held colour,
 * m_hex. Return and loss of focus both lead to commitDraft, which either adopts the draft and
 * reports it or restores the held colour. The owner's setHex replaces both without a signal, so it
 * can be called from a handler of hexCommitted.
 */
#include "widgets/color/HexField.h"

#include "model/appearance/ColorPickerRules.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace {

constexpr double hexFieldCornerRadius = 6;
constexpr double hexFieldFontPoints = 11;

} // namespace

HexField::HexField(QWidget *parent) : QWidget(parent), m_edit(new QLineEdit(this))
{
    setFixedHeight(30);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->setSpacing(4);
    auto *hash = new QLabel(QStringLiteral("#"), this);
    hash->setFont(Fonts::monospaced(hexFieldFontPoints));
    hash->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(hash);
    m_edit->setFont(Fonts::monospaced(hexFieldFontPoints));
    m_edit->setFrame(false);
    m_edit->setFixedWidth(64);
    m_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    // The edit must not cover the rounded fill that paintEvent draws on the parent.
    m_edit->setStyleSheet(QStringLiteral("background: transparent"));
    m_edit->setAccessibleName(tr("Hex color"));
    m_edit->setAccessibleDescription(tr("Enter a six digit hexadecimal color value"));
    m_edit->installEventFilter(this);
    layout->addWidget(m_edit);
    connect(m_edit, &QLineEdit::returnPressed, this, &HexField::commitDraft);
}

void HexField::setHex(const QString &hex)
{
    m_hex = hex;
    m_edit->setText(hex.toUpper());
}

QString HexField::draft() const
{
    return m_edit->text();
}

void HexField::commitDraft()
{
    // No entry means the draft is unusable, so the held colour returns and nothing is emitted.
    const std::optional<QString> entry = ColorPickerRules::committedEntry(m_edit->text());
    if (!entry) {
        m_edit->setText(m_hex.toUpper());
        return;
    }
    // The comparison ignores the case of the held text: with "ff8800" held, an entry of "FF8800"
    // is no change. m_hex is updated before the signal, so losing focus after Return does not
    // report the same colour twice.
    const bool changes = *entry != m_hex.toUpper();
    m_edit->setText(*entry);
    if (changes) {
        m_hex = *entry;
        Q_EMIT hexCommitted(*entry);
    }
}

void HexField::revertDraft()
{
    // The text must be restored before the focus is cleared, because the resulting FocusOut runs
    // commitDraft and would otherwise commit the abandoned draft.
    m_edit->setText(m_hex.toUpper());
    // Leaving commits the stored colour, which at most rewrites it as six upper-case digits.
    m_edit->clearFocus();
}

bool HexField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit) {
        // The border depends on the edit's focus, but it is this widget that paints it, so it
        // needs its own repaint.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            update();
        if (event->type() == QEvent::FocusOut)
            commitDraft();
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            revertDraft();
            // Consuming Escape keeps it from the line edit and from the widgets above it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HexField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = palette().color(QPalette::WindowText);
    QColor fill = primary;
    fill.setAlphaF(0.07);
    QColor border = m_edit->hasFocus() ? palette().color(QPalette::Highlight) : primary;
    border.setAlphaF(m_edit->hasFocus() ? 0.8 : 0.12);
    const double width = m_edit->hasFocus() ? 1 : 0.5;
    painter.setPen(QPen(border, width));
    painter.setBrush(fill);
    // Half the pen width is inset on each side: 0.5 when focused, 0.25 otherwise.
    painter.drawRoundedRect(QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2),
                            hexFieldCornerRadius, hexFieldCornerRadius);
}
