/*
 * Builds the jot bar's content: the input row, the menus that open under it, the confirmation card
 * that takes its place, and the painted shape behind them. State lives in the view model;
 * refresh() carries it into the child widgets, and place() then positions them from barRect(),
 * which painting and drag hit-testing use too. Typed text and the line count flow back into the
 * model, while clicks and drags leave through the action callbacks. refresh() must set colours,
 * confirmation text and visibility before it calls place(), since the layout reads the results.
 * The entrance only changes two vertical offsets and the opacities, then lays out again.
 */
#include "capture/jotbar/JotBarRootView.h"

#include "capture/jotbar/JotBarInput.h"
#include "capture/jotbar/JotBarViewModel.h"
#include "capture/jotbar/JotHintRow.h"
#include "capture/jotbar/JotIdentityDot.h"
#include "capture/jotbar/JotCustomReminderPicker.h"
#include "capture/jotbar/JotDestinationDropdownView.h"
#include "capture/jotbar/JotReminderConfirmView.h"
#include "capture/jotbar/JotReminderDropdownView.h"
#include "capture/jotbar/JotReminderPill.h"
#include "widgets/buttons/PlainSymbolButton.h"
#include "model/appearance/AppDarkMode.h"
#include "model/appearance/JotBarAccentPalette.h"
#include "model/jots/JotBarPanelLayout.h"
#include "model/reminders/ReminderConfirmDateText.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/values/TimingCurves.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "widgets/jot/JotReminderMenuLook.h"
#include "widgets/jot/JotSchemeColors.h"
#include "widgets/opacity/TranslucentWindow.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The bar's offset from the widget's left and top edges; barRect() adds the entrance's rise to the
// top one. With barWidth this puts the bar's right edge at 35.7 + 571.2 = 606.9.
constexpr double margin = 35.7;
constexpr double barWidth = 571.2;
constexpr double buttonSize = 35.7;

// The confirmation card: check mark, text column, close button, in one row.
constexpr double confirmationHeight = 49.98;
// These widths are shared by barRect(), place() and paintEvent(). The tick is painted while the
// text and close button are widgets, so the three line up only as long as all use the same values.
constexpr double confirmationLeading = 17.85;
constexpr double confirmationTrailing = 10.71;
constexpr double confirmationSpacing = 11.6025;
constexpr double checkMarkSize = 19.635;
constexpr double closeSize = 24.99;
// Caps the text column twice: the title is elided to this width, and the column that the card's
// width is computed from never exceeds it.
constexpr double confirmationTextMaxWidth = 303.45;
const QColor checkMarkGreen = QColor::fromRgbF(0.31f, 0.73f, 0.45f);

// Each further line adds 21.42 up to the third: 62.475, 83.895, 105.315. Beyond three lines the
// bar stays at the last height, and zero lines counts as one.
double barHeight(int lines)
{
    return lines <= 1 ? 62.475 : lines == 2 ? 83.895 : 105.315;
}

// Reads dark mode and the accessibility settings afresh on each call and caches nothing, so a
// changed setting takes effect at the next refresh().
JotBarAccentPalette paletteFor(JotBarViewModel &model)
{
    // The accent is searched from the note's top colour, as every reminder surface's is.
    const std::array<QString, 3> hexes = model.accentSourceHexes();
    return JotBarAccentPalette(hexes[0], hexes[0], hexes[1], appIsInDarkMode(),
                               AccessibilitySettings::increaseContrast(),
                               AccessibilitySettings::reduceTransparency());
}

QPushButton *barButton(const QString &glyph, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(glyph, parent);
    button->setFlat(true);
    // A click must not take the keyboard from the input, where the bar's keys are read.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAccessibleName(name);
    return button;
}

// A white tick on a green disc.
void paintCheckMark(QPainter &painter, const QRectF &box)
{
    // The pen, brush and other painter state are restored at the end, so the caller can go on
    // painting with its own. The tick's points and stroke are fractions of the box: at 19.635 wide
    // the stroke is about 2.16.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(checkMarkGreen);
    painter.drawEllipse(box);
    QPainterPath tick;
    tick.moveTo(box.left() + box.width() * 0.28, box.top() + box.height() * 0.52);
    tick.lineTo(box.left() + box.width() * 0.44, box.top() + box.height() * 0.67);
    tick.lineTo(box.left() + box.width() * 0.73, box.top() + box.height() * 0.36);
    painter.setPen(QPen(Qt::white, box.width() * 0.11, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
    painter.restore();
}

} // namespace

// The child widgets are parented to this view, which deletes them. The model and the scheduler are
// held by reference and must outlive it. The picker has to exist before the closing refresh(),
// because applyPalette() reads its colours without a null check.
JotBarRootView::JotBarRootView(JotBarViewModel &model, Scheduler &scheduler, Actions actions,
                               QWidget *parent)
    : QWidget(parent), m_model(model), m_scheduler(scheduler), m_actions(std::move(actions)),
      m_dot(new JotIdentityDot(scheduler, this)), m_input(new JotBarInput(this)),
      m_chip(new QPushButton(this)),
      m_alarm(barButton(QStringLiteral("◷"), tr("Set reminder"), this)),
      m_submit(barButton(QStringLiteral("↵"), tr("Add jot"), this)),
      m_hints(new JotHintRow(this)), m_confirmation(new QLabel(this)),
      m_close(new PlainSymbolButton(QStringLiteral("xmark"), 9.8175, tr("Dismiss"), this)),
      m_destinations(new JotDestinationDropdownView(model, this)),
      m_reminders(new JotReminderDropdownView(model, this)),
      m_confirm(new JotReminderConfirmView(
          model, scheduler.clock(), paletteFor(model), appIsInDarkMode(),
          [this] { m_actions.addConfirmedReminder(); }, [this] { m_actions.justAdd(); }, this))
{
    makePicker();
    m_chip->setFlat(true);
    m_chip->setFocusPolicy(Qt::NoFocus);
    m_chip->setAccessibleDescription(tr("Change which note this jot is added to"));
    m_chip->setToolTip(tr("Change destination"));
    m_submit->setToolTip(tr("Add jot"));
    m_confirmation->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    m_confirmation->setTextFormat(Qt::RichText);
    // showConfirmation() reads this font back from the label to measure and elide the title, so
    // the size and weight set here also decide the card's width.
    QFont confirmationFont = m_confirmation->font();
    confirmationFont.setPixelSize(14); // 14.28 to the whole pixel
    confirmationFont.setWeight(QFont::DemiBold);
    m_confirmation->setFont(confirmationFont);
    connect(m_chip, &QPushButton::clicked, this, [this] { m_actions.toggleDestinations(); });
    connect(m_alarm, &QPushButton::clicked, this, [this] { m_actions.toggleReminders(); });
    connect(m_submit, &QPushButton::clicked, this, [this] { m_actions.submit(); });
    m_close->setFocusPolicy(Qt::NoFocus);
    // The open hand marks where a press drags the bar; the controls keep the arrow.
    setMouseTracking(true);
    for (QWidget *control : std::initializer_list<QWidget *>{
             m_chip, m_alarm, m_submit, m_close, m_destinations, m_reminders, m_confirm})
        control->setCursor(Qt::ArrowCursor);
    // This callback may be left empty, as may the drag ones. Those behind the chip, alarm and
    // submit buttons are called unchecked and have to be set.
    connect(m_close, &QAbstractButton::clicked, this, [this] {
        if (m_actions.closeConfirmation)
            m_actions.closeConfirmation();
    });
    // Also fires when refresh() puts the model's draft into the input; the text then handed back
    // is the one the model already has.
    connect(m_input, &QPlainTextEdit::textChanged, this,
            [this] { m_model.setDraftText(m_input->toPlainText()); });
    // The count comes back through barRect(), which picks the bar's height from it.
    connect(m_input, &JotBarInput::linesChanged, this,
            [this](int lines) { m_model.setLineCount(lines); });
    refresh();
}

// Returns the title line and, if there is something to add, a second line after a newline;
// showConfirmation() splits on that newline. A reminder date wins over the duplicate notice, so at
// most one of them appears. Empty when there is no confirmation.
QString JotBarRootView::confirmationText() const
{
    const auto &info = m_model.confirmation();
    if (!info)
        return {};
    QString text = tr("Added to %1").arg(info->noteTitle);
    if (info->reminderDate)
        text += u'\n' + tr("Added with reminder · %1")
                            .arg(reminderConfirmDateText(*info->reminderDate,
                                                         m_scheduler.clock().now(),
                                                         ReminderDateTexts::current()));
    else if (info->duplicate)
        text += u'\n' + tr("Reminder already set");
    return text;
}

// The same message for assistive technology, as running text with a full stop instead of a line
// break. It uses the whole note title, not the one elided for display.
QString JotBarRootView::spokenConfirmation() const
{
    const auto &info = m_model.confirmation();
    if (!info)
        return {};
    QString text = tr("Added to %1").arg(info->noteTitle);
    if (info->reminderDate)
        text += u". " + tr("Added with reminder · %1")
                            .arg(reminderConfirmDateText(*info->reminderDate,
                                                         m_scheduler.clock().now(),
                                                         ReminderDateTexts::current()));
    return text;
}

QAbstractButton *JotBarRootView::confirmationCloseButton() const
{
    return m_close;
}

// The one source for where the bar or card is, in this widget's coordinates. The bar has a fixed
// left edge and width, while the card is centred and as wide as its text needs: at the widest
// column 17.85 + 19.635 + 11.6025 + 303.45 + 11.6025 + 24.99 + 10.71 = 399.84. The card takes no
// part in the entrance's rise. Its width relies on showConfirmation() having measured the current
// text.
QRectF JotBarRootView::barRect() const
{
    if (!m_model.confirmation())
        return QRectF(margin, margin + m_barRise, barWidth, barHeight(m_model.lineCount()));
    const double width = confirmationLeading + checkMarkSize + confirmationSpacing +
                         m_confirmationTextWidth + confirmationSpacing + closeSize +
                         confirmationTrailing;
    return QRectF((this->width() - width) / 2, margin, width, confirmationHeight);
}

// Measures the text and sets it as two styled blocks. It needs applyPalette() to have run, since
// the reminder line takes the accent from ButtonText, and it must run before place(), which uses
// the width stored here.
void JotBarRootView::showConfirmation()
{
    const QStringList lines = confirmationText().split(u'\n');
    const QFont firstFont = m_confirmation->font();
    QFont secondFont = firstFont;
    // Size and weight must match the 11px and 400 written into the HTML below, or the measured
    // width would not fit what the label draws.
    secondFont.setPixelSize(11); // 10.71 to the whole pixel
    secondFont.setWeight(QFont::Normal);
    const QFontMetricsF first(firstFont);
    const QFontMetricsF second(secondFont);
    // A long title is cut at its tail; the column grows no wider.
    const QString title =
        first.elidedText(lines.value(0), Qt::ElideRight, confirmationTextMaxWidth);
    double width = first.horizontalAdvance(title);
    // The label reads rich text, so a title containing < or & must be escaped to show literally.
    // Eliding comes first: done afterwards, it would count the escape sequences as text and could
    // cut one in half.
    QString html = u"<div>"_s + title.toHtmlEscaped() + u"</div>"_s;
    if (lines.size() > 1) {
        const auto &info = m_model.confirmation();
        const QColor colour = info && info->reminderDate
                                  ? palette().color(QPalette::ButtonText)
                                  : JotSchemeColors::secondary(appIsInDarkMode());
        width = std::max(width, second.horizontalAdvance(lines.at(1)));
        html += u"<div style=\"font-size:11px; font-weight:400; color:%1\">%2</div>"_s.arg(
            colour.name(), lines.at(1).toHtmlEscaped());
    }
    // Rounded up with one pixel to spare, so the label has room for the line it was measured for:
    // an advance of 120.3 gives 122. The cap applies last.
    m_confirmationTextWidth = std::min(std::ceil(width) + 1, confirmationTextMaxWidth);
    m_confirmation->setText(html);
}

// Creates a hidden picker and wires it to the model. Every date change is stored in the model at
// once, so a picker made anew by applyPalette() can take up the same date when refresh() shows it.
void JotBarRootView::makePicker()
{
    m_picker = new JotCustomReminderPicker(paletteFor(m_model), appIsInDarkMode(), m_scheduler,
                                           this);
    m_picker->hide();
    m_picker->setCursor(Qt::ArrowCursor);
    m_picker->onDateChanged = [this](Date date) { m_model.setCustomReminderDate(date); };
    m_picker->onCancel = [this] { m_model.setOpenSurface(JotBarSurface::reminder); };
    // The date goes into the model before the action is called, because the action is passed only
    // a flag and not the date.
    m_picker->onSet = [this](Date date) {
        m_model.setCustomReminderDate(date);
        m_actions.setCustomReminder(false);
    };
}

// Works out the destination's colours and puts them into this widget's palette, where paintEvent()
// finds the gradient in Window and Base and the outline in Mid. The dot, pill, offer and picker
// are brought up to date on each call; the hint row and the input's style sheet only when the
// palette really changed.
void JotBarRootView::applyPalette()
{
    const JotBarAccentPalette colors = paletteFor(m_model);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colors.backgroundTop.toQColor());
    pal.setColor(QPalette::Base, colors.backgroundBottom.toQColor());
    pal.setColor(QPalette::Mid, colors.border.toQColor());
    // Titles and labels in the scheme's own ink; the accent marks keys, symbols and the caret.
    pal.setColor(QPalette::Text, JotSchemeColors::primary(appIsInDarkMode()));
    pal.setColor(QPalette::WindowText, JotSchemeColors::primary(appIsInDarkMode()));
    pal.setColor(QPalette::PlaceholderText, JotSchemeColors::secondary(appIsInDarkMode()));
    pal.setColor(QPalette::ButtonText, colors.accent.toQColor());
    pal.setColor(QPalette::Highlight, colors.accentSelectedFill.toQColor());
    pal.setColor(QPalette::HighlightedText, colors.accentText.toQColor());
    m_dot->setColor(colors.identity.toQColor());
    if (m_pill)
        m_pill->setColors(colors);
    m_confirm->setColors(colors, appIsInDarkMode());
    // The picker is drawn in the colours it was made with: made again, shown as the bar says.
    if (m_picker->colors() != colors || m_picker->isDark() != appIsInDarkMode()) {
        // deleteLater() puts the deletion off to the event loop, so a call that began in one of
        // the old picker's callbacks can still return through it. The new picker starts hidden;
        // refresh() then finds it not visible, loads the date and shows it if the custom reminder
        // is still open.
        m_picker->hide();
        m_picker->deleteLater();
        makePicker();
    }
    if (pal == palette())
        return;
    setPalette(pal);
    m_hints->setColors(colors.accent.toQColor(), colors.hintTop.toQColor(),
                       colors.hintBottom.toQColor(), colors.hintBorder.toQColor());
    // A style sheet is costly to apply: only when the destination's colours changed.
    m_input->setStyleSheet(QStringLiteral("background: transparent; color: %1;")
                               .arg(colors.accent.toQColor().name()));
}

// Brings the whole view in line with the model and can be called at any time after construction.
// The order matters: colours before showConfirmation(), which reads them, and text widths and
// visibility before place(), which depends on both.
void JotBarRootView::refresh()
{
    applyPalette();
    // Typed text already equals the draft, so this acts only when the model changed it, such as on
    // clearing. Setting it regardless would reset the caret and the undo history on each refresh.
    if (m_input->toPlainText() != m_model.draftText())
        m_input->setPlainText(m_model.draftText());
    const bool confirmed = m_model.confirmation().has_value();
    const JotBarSurface surface = m_model.openSurface();
    m_chip->setText(m_model.destinationTitle() + QStringLiteral("  ▾"));
    applyButtonTexts();
    if (confirmed)
        showConfirmation();
    m_confirmation->setAccessibleName(confirmed ? spokenConfirmation() : tr("Jot added"));

    const auto &pending = m_model.pendingReminder();
    if (pending && !confirmed) {
        // Made the first time a reminder is pending, then kept: later refreshes only change its
        // date, and it is hidden rather than deleted when the reminder goes or the confirmation
        // shows.
        if (!m_pill)
            m_pill = new JotReminderPill(pending->fireDate, paletteFor(m_model),
                                         m_scheduler.clock(), [this] {
                                             m_model.chooseReminderOption(
                                                 JotReminderOption::clear);
                                         }, this);
        m_pill->setCursor(Qt::ArrowCursor);
        // The keyboard stays with the input, where the bar's keys are read.
        m_pill->clearButton()->setFocusPolicy(Qt::NoFocus);
        m_pill->setDate(pending->fireDate);
        m_pill->show();
    } else if (m_pill) {
        m_pill->hide();
    }
    const bool picking = surface == JotBarSurface::customReminder && !confirmed;
    // The model's date is loaded only as the picker goes from hidden to shown, so refreshes during
    // picking leave the picker's own state alone.
    if (picking && !m_picker->isVisible())
        m_picker->setDate(m_model.customReminderDate());
    m_picker->setVisible(picking);

    for (QWidget *bar : {static_cast<QWidget *>(m_input), static_cast<QWidget *>(m_chip),
                         static_cast<QWidget *>(m_alarm), static_cast<QWidget *>(m_submit)})
        bar->setVisible(!confirmed);
    m_confirmation->setVisible(confirmed);
    m_dot->setVisible(!confirmed);
    m_dot->setAnimating(m_model.isBarOnScreen() && !confirmed);
    m_close->setVisible(confirmed);
    // The hint row and the menus each test the same surface value, so no two of them show under
    // the bar together, and the confirmation hides them all.
    m_hints->setVisible(!confirmed && surface == JotBarSurface::none);
    m_destinations->setVisible(!confirmed && surface == JotBarSurface::destination);
    m_reminders->setVisible(!confirmed && surface == JotBarSurface::reminder);
    m_confirm->setVisible(!confirmed && surface == JotBarSurface::reminderConfirm);
    // Done ahead of place(), which asks this view for its size hint.
    if (m_confirm->isVisible())
        m_confirm->refresh();

    const auto focused = m_model.focusedControl();
    // The buttons never take real focus, so the pressed look stands in for it and marks the
    // control the model has as focused.
    m_alarm->setDown(focused == JotBarViewModel::FocusedControl::alarm);
    m_submit->setDown(focused == JotBarViewModel::FocusedControl::submit);
    place();
    update();
    if (m_destinations->isVisible())
        m_destinations->describeHighlightedRow();
    if (m_reminders->isVisible())
        m_reminders->describeHighlightedRow();
    m_destinations->update();
    m_reminders->update();
}

// Keeps the spoken names and tooltips in step with the model. A draft of nothing but whitespace
// counts as empty, so the submit button then asks for a jot to be typed.
void JotBarRootView::applyButtonTexts()
{
    m_chip->setAccessibleName(tr("Destination: %1").arg(m_model.destinationTitle()));
    const QString reminder =
        m_model.pendingReminder() ? tr("Reminder set") : tr("Set reminder");
    m_alarm->setAccessibleName(reminder);
    m_alarm->setToolTip(reminder);
    m_submit->setAccessibleDescription(m_model.draftText().trimmed().isEmpty()
                                           ? tr("Type a jot before adding")
                                           : tr("Adds this jot to the selected note"));
}

// Lays the row out from right to left: submit, alarm, chip, pill if shown, and the input takes
// what remains up to the dot. At rest the bar spans x 36 to 606, so submit starts at 606 - 12 - 36
// = 558 and alarm at 558 - 36 - 4 = 518. A chip at its full 170 starts at 342, and without a pill
// the input runs from 91 to 334.
void JotBarRootView::place()
{
    const QRect bar = barRect().toRect();
    const int button = qRound(buttonSize);
    const int right = bar.right() - 12;
    // Centred in the height of a one-line bar, whatever the present height, so the buttons stay by
    // the first line as the bar grows: 36 + (62 - 36) / 2 = 49 at rest. The alarm, chip and pill
    // follow from this y.
    m_submit->setGeometry(right - button, bar.top() + (qRound(barHeight(1)) - button) / 2,
                          button, button);
    m_alarm->setGeometry(m_submit->x() - button - 4, m_submit->y(), button, button);
    const int chipWidth = std::min(170, m_chip->sizeHint().width() + 8);
    m_chip->setGeometry(m_alarm->x() - chipWidth - 6, m_submit->y(), chipWidth, button);
    int inputRight = m_chip->x() - 8;
    if (m_pill && m_pill->isVisible()) {
        const QSize pill = m_pill->sizeHint();
        m_pill->setGeometry(m_chip->x() - pill.width() - 6,
                            m_submit->y() + (button - pill.height()) / 2, pill.width(),
                            pill.height());
        inputRight = m_pill->x() - 8;
    }
    const double dotFrame = 28.56;
    m_dot->setGeometry(QRectF(bar.left() + 16.065, bar.center().y() - dotFrame / 2, dotFrame,
                              dotFrame)
                           .toRect());
    const int inputLeft = m_dot->geometry().right() + 11;
    // A long destination and a pill together can leave little room; the input keeps at least 40
    // pixels even then.
    m_input->setGeometry(inputLeft, bar.top(), std::max(40, inputRight - inputLeft), bar.height());
    // Without a confirmation this is the bar's own rectangle, but the label and close button
    // placed from it are hidden then.
    const QRectF card = barRect();
    const double textLeft = card.left() + confirmationLeading + checkMarkSize + confirmationSpacing;
    m_confirmation->setGeometry(QRectF(textLeft, card.top(), m_confirmationTextWidth,
                                       card.height()).toRect());
    m_close->setGeometry(QRectF(card.right() - confirmationTrailing - closeSize,
                                card.center().y() - closeSize / 2, closeSize, closeSize)
                             .toRect());

    // The strip under the bar that the hints and menus share, as wide as the bar and ending at y =
    // height() - 40. Its height comes from the widget's, so the window has to be sized for the
    // open menu.
    const QRect under(bar.left(), bar.bottom() + 1, bar.width(), height() - bar.bottom() - 40);
    m_hints->setGeometry(under.left(), under.top() + qRound(m_hintRise), under.width(), 39);
    m_destinations->setGeometry(under.adjusted(0, 8, 0, 0));
    // The reminder menu hangs under the alarm button, inside the bar's width.
    const int menuWidth = qRound(JotReminderMenuLook::width);
    m_reminders->setGeometry(std::clamp(m_alarm->geometry().center().x() - menuWidth / 2,
                                        under.left(), under.right() - menuWidth),
                             under.top() + 7, menuWidth, under.height() - 7);
    // Centred under the bar, its panel's top 8 below it; the shadow's margin reaches up into it.
    const QSize offer = m_confirm->sizeHint();
    m_confirm->setGeometry(bar.center().x() - offer.width() / 2,
                           under.top() + 8 - JotReminderConfirmView::shadowMargin(),
                           offer.width(), offer.height());
    m_picker->setGeometry(under.adjusted(0, 4, 0, 0));
    // The outline follows barRect(), which may have moved or changed size since the last layout,
    // so the window is told once the geometry is settled.
    TranslucentWindow::outlineChanged(*this);
}

// Applies the starting state before the ticker runs, so the bar is not seen at rest first. The
// ticker's callback asks for more frames until the bar's time plus the hints' delay has passed;
// the tick that reaches that point sets the final state and ends the run. With reduced motion the
// bar goes straight to the end.
void JotBarRootView::playEntrance()
{
    if (AccessibilitySettings::reduceMotion()) {
        finishEntrance();
        return;
    }
    applyEntrance(0);
    m_entrance.start(m_scheduler, [this](int tick) {
        const double seconds = FrameTicker::elapsedSeconds(tick);
        applyEntrance(seconds);
        return seconds < entranceSeconds + hintDelaySeconds;
    });
}

// Passing the full duration makes applyEntrance() use its exact end values. playEntrance() also
// calls this with nothing started, to skip the motion.
void JotBarRootView::finishEntrance()
{
    m_entrance.stop();
    applyEntrance(entranceSeconds + hintDelaySeconds);
}

bool JotBarRootView::isEntering() const
{
    return m_entrance.isRunning();
}

// Sets the look for one moment of the entrance. Bar and hints use the same curve and length, but
// the hints begin hintDelaySeconds later; clamping holds them at their start until then. At 0
// seconds the bar is 8.0325 low and the hints a further 6.2475, and both offsets shrink to 0.
void JotBarRootView::applyEntrance(double seconds)
{
    const QEasingCurve ease = easeOutCurve();
    // Past the end exactly at rest, whatever the rounding of the frames.
    const bool done = seconds >= entranceSeconds + hintDelaySeconds;
    const double bar =
        done ? 1 : ease.valueForProgress(std::clamp(seconds / entranceSeconds, 0.0, 1.0));
    const double hints =
        done ? 1
             : ease.valueForProgress(
                   std::clamp((seconds - hintDelaySeconds) / entranceSeconds, 0.0, 1.0));
    m_barRise = 8.0325 * (1 - bar);
    m_hintRise = 6.2475 * (1 - hints);
    m_hints->setOpacity(hints);
    // The bar's fade is the window's: only a compositor shows it.
    if (QWidget *panel = window(); panel != this)
        panel->setWindowOpacity(bar);
    place();
    update();
}

void JotBarRootView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The card is centred by this widget's width and the menus take their height from its height,
    // so both must be worked out again.
    place();
}

// The rounded shape that paintEvent() fills and strokes, with tighter corners for the lower
// confirmation card. Built from barRect(), it moves with the entrance and grows with the lines.
QPainterPath JotBarRootView::paintedOutline() const
{
    QPainterPath shape;
    const double radius = m_model.confirmation() ? 21.42 : 24.99;
    shape.addRoundedRect(barRect(), radius, radius);
    return shape;
}

void JotBarRootView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = paintedOutline();
    QLinearGradient fill(barRect().topLeft(), barRect().bottomLeft());
    fill.setColorAt(0, palette().color(QPalette::Window));
    fill.setColorAt(1, palette().color(QPalette::Base));
    painter.fillPath(shape, fill);
    painter.setPen(QPen(palette().color(QPalette::Mid), 0.8925));
    painter.drawPath(shape);
    if (m_model.confirmation())
        paintCheckMark(painter, QRectF(barRect().left() + confirmationLeading,
                                       barRect().center().y() - checkMarkSize / 2,
                                       checkMarkSize, checkMarkSize));
}

// The bar counts as its full rectangle, rounded corners included. The hint row counts only while
// it is showing, so with a menu open the bar alone can be dragged.
bool JotBarRootView::isDragSurface(QPointF at) const
{
    // Presses the bar's controls leave reach here; the confirmation card stays put.
    if (m_model.confirmation())
        return false;
    return barRect().contains(at) || (m_hints->isVisible() && m_hints->geometry().contains(at.toPoint()));
}

void JotBarRootView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !isDragSurface(event->position())) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Kept in global coordinates because the window moves under the pointer during a drag, which
    // would shift local ones. A value here is also what tells the other handlers that a drag is
    // under way.
    m_dragFrom = event->globalPosition();
    setCursor(Qt::ClosedHandCursor);
    if (m_actions.dragStarted)
        m_actions.dragStarted();
}

void JotBarRootView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragFrom) {
        setCursor(isDragSurface(event->position()) ? Qt::OpenHandCursor : Qt::ArrowCursor);
        QWidget::mouseMoveEvent(event);
        return;
    }
    // The offset is the whole travel since the press, not the step since the last move: pressed at
    // (500, 300) and now at (520, 310) gives (20, 10).
    if (m_actions.dragChanged)
        m_actions.dragChanged(event->globalPosition() - *m_dragFrom);
}

void JotBarRootView::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go of another button during a drag does not end it; only the left one does.
    if (!m_dragFrom || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Cleared before dragEnded is called, so the drag is already over for anything that callback
    // sets off.
    m_dragFrom.reset();
    setCursor(isDragSurface(event->position()) ? Qt::OpenHandCursor : Qt::ArrowCursor);
    if (m_actions.dragEnded)
        m_actions.dragEnded();
}
