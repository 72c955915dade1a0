/*
 * Draws a note card's reminder caption as a bell with text, and turns a click on it into opening
 * that note's reminders. render() reads the item and text colour from the host and pushes them
 * into an inner button that paints itself, while the outer widget sizes and places that button.
 * Hovering is left to a tooltip tracker attached to the inner button. sizeHint() measures with the
 * same font, bell size and spacing as the painting, so the two have to change together.
 */
#include "library/notecard/LibraryReminderCaptionButton.h"

#include "library/notecard/LibraryCardServices.h"
#include "library/notecard/LibraryCardSlotHost.h"
#include "library/notecard/LibraryNoteCardInputs.h"
#include "library/notecard/LibraryReminderTooltip.h"
#include "model/values/TranslationContext.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/CardSymbols.h"
#include "widgets/painting/ColorMixing.h"
#include "windows/services/FullPictureCardActions.h"
#include "windows/services/LibraryServices.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractButton>
#include <cmath>

namespace {

constexpr double reminderCaptionBellPoints = 9;
constexpr double reminderCaptionTextPoints = 11;
constexpr double reminderCaptionSpacing = 4;
constexpr double reminderCaptionOpacity = 0.5;

constexpr TranslationContext reminderCaptionText("LibraryNoteCard");

QFont reminderCaptionFont()
{
    return Fonts::system(reminderCaptionTextPoints);
}

// The bell and the caption, cut at its end where the button is too narrow.
class ReminderCaptionFace final : public QAbstractButton
{
public:
    explicit ReminderCaptionFace(QWidget *parent) : QAbstractButton(parent)
    {
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
    }

    // A plain field, so setting it repaints nothing: render() calls update() afterwards.
    QColor color;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QSizeF bell = CardSymbols::naturalSize(reminderCaptionBellPoints);
        const double middle = height() / 2.0;
        CardSymbols::draw(painter, CardSymbols::Symbol::bell, QPointF(bell.width() / 2, middle),
                          reminderCaptionBellPoints, color);
        const QFont font = reminderCaptionFont();
        const double left = bell.width() + reminderCaptionSpacing;
        // The bell keeps its full width and the text gets what remains. In a button narrower than
        // the bell and its spacing that remainder would be negative, so it is held at 0.
        const QString shown =
            QFontMetricsF(font).elidedText(text(), Qt::ElideRight, std::max(0.0, width() - left));
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(QRectF(left, 0, width() - left, height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    }
};

} // namespace

// The tracker is built from *m_button, so m_button has to be initialised first. It becomes a child
// of the button, which is a child of this widget, so Qt's parent chain deletes both.
LibraryReminderCaptionButton::LibraryReminderCaptionButton(LibraryCardSlotHost &host,
                                                           QWidget *parent)
    : QWidget(parent), m_host(host), m_button(new ReminderCaptionFace(this)),
      m_tooltip(new LibraryReminderTooltipTracker(*m_button))
{
    m_button->setAccessibleDescription(reminderCaptionText("Opens this note's reminders"));
    connect(m_button, &QAbstractButton::clicked, this,
            &LibraryReminderCaptionButton::openReminders);
}

LibraryReminderCaptionButton::~LibraryReminderCaptionButton() = default;

void LibraryReminderCaptionButton::render()
{
    const LibraryItem &item = m_host.cardInputs().item;
    const QString caption = item.reminderCaption.value_or(QString());
    // The constructor makes m_button a ReminderCaptionFace and nothing replaces it, which is what
    // makes this unchecked cast hold.
    auto *face = static_cast<ReminderCaptionFace *>(m_button);
    face->color = ColorMixing::withOpacity(m_host.cardTextColor(), reminderCaptionOpacity);
    m_button->setText(caption);
    m_button->setAccessibleName(reminderCaptionText("Reminder: %1").arg(caption));
    m_tooltip->setText(
        item.reminderTooltip.value_or(reminderCaptionText("Opens this note's reminders")));
    m_button->update();
    // The size hint depends on the caption's text, so the surrounding layout has to ask for it
    // again.
    updateGeometry();
}

QSize LibraryReminderCaptionButton::sizeHint() const
{
    const double bell = CardSymbols::naturalSize(reminderCaptionBellPoints).width();
    const double text = QFontMetricsF(reminderCaptionFont()).horizontalAdvance(m_button->text());
    // Rounded up, so a caption needing 83.2 asks for 84 and does not lose its end to a fraction.
    return {int(std::ceil(bell + reminderCaptionSpacing + text)), buttonHeight};
}

QSize LibraryReminderCaptionButton::minimumSizeHint() const
{
    // Zero width lets a layout squeeze the caption as far as it must; the painting then elides the
    // text.
    return {0, buttonHeight};
}

void LibraryReminderCaptionButton::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_button->setGeometry(rect());
}

void LibraryReminderCaptionButton::openReminders()
{
    // No guard: a Ctrl- or select-mode click opens the reminders all the same.
    m_host.suppressNextTap();
    const LibraryItem &item = m_host.cardInputs().item;
    m_host.cardServices().library.libraryCardActions().openNoteReminders(item.id, std::nullopt);
}
