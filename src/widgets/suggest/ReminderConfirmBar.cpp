/*
 * Shows a small tool window where a reminder's time can be read, nudged, typed and confirmed while
 * the note keeps the keyboard. setContent puts in the texts and the date, appear places and shows
 * the window, and clicks and edited times go out through onItem and onDateEdited. Buttons, click
 * reports and the focus ring share one numbering: 0 is the repeat, 1 to 4 the nudges, 5 the
 * further options and 6 the adding button. Width tweens fix a widget's width while it moves and
 * then hand it back to the layout. beginTimeEdit lets the window take the keyboard, and
 * endTimeEdit withdraws that.
 */
#include "widgets/suggest/ReminderConfirmBar.h"

#include "model/appearance/JotBarAccentPalette.h"
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/reminders/suggest/InlineConfirmModel.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/SpringEasing.h"
#include "model/values/TimingCurves.h"
#include "model/values/TranslationContext.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Scheduler.h"
#include "widgets/RowPlaceLog.h"
#include "widgets/ScheduledTween.h"
#include "widgets/glyphs/SymbolMark.h"
#include "widgets/jot/JotReminderSurface.h"
#include "widgets/jot/JotSchemeColors.h"
#include "widgets/opacity/TranslucentWindow.h"
#include "widgets/reminders/TimeStepperField.h"
#include "widgets/shapes/ContinuousRoundedRect.h"
#include "widgets/suggest/ReminderConfirmButton.h"

#include <QtCore/QParallelAnimationGroup>
#include <QtCore/QPropertyAnimation>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QWindow>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>
#include <cmath>
#include <utility>

namespace {

constexpr double barCornerRadius = 18;
// The focus ring: 2 wide, its outer edge 3 points outside the control.
constexpr double focusRingWidth = 2;
constexpr double focusRingOutset = 3;

constexpr TranslationContext barText("ReminderConfirmBar");

// Qt style sheets accept an rgba alpha from 0 to 255, the range alpha() returns, where web CSS
// expects 0 to 1.
QString css(const Rgb &colour)
{
    const QColor c = colour.toQColor();
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .arg(c.alpha());
}

using Colours = ReminderConfirmButton::Colours;

} // namespace

// Builds the parts that stay the same; the texts, the repeat button's look and whether adding is
// enabled come from setContent. The palette is copied because setContent and paintEvent read it
// later. The repeat tween looks up item(0) at each step, since that button does not exist yet when
// the callback is made.
ReminderConfirmBar::ReminderConfirmBar(const JotBarAccentPalette &palette, bool dark,
                                       Scheduler &scheduler, QWidget *noteWindow)
    : QWidget(noteWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_palette(std::make_unique<JotBarAccentPalette>(palette)), m_dark(dark),
      m_scheduler(scheduler), m_pill(new QFrame(this)),
      m_pillSpring(new ScheduledTween(
          scheduler, [this](double width) { setItemWidth(*m_pill, width); }, this)),
      m_repeatEase(new ScheduledTween(
          scheduler, [this](double width) { setItemWidth(item(0), width); }, this)),
      m_date(new QLabel(this)), m_relativeTime(new QLabel(this))
{
    setObjectName(QStringLiteral("reminder-confirm-bar"));
    // Together with the window flag that refuses focus, this leaves the keyboard with the note
    // when the bar is shown.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Without a compositor the window keeps to the rounded bar, its tint on the scheme's ground.
    TranslucentWindow &translucency = TranslucentWindow::apply(*this);
    translucency.followShape([this] {
        return TranslucentWindow::Shape{
            TranslucentWindow::regionOf(continuousRoundedRect(QRectF(rect()), barCornerRadius)),
            {}};
    });
    translucency.setGround(JotSchemeColors::windowBackground(dark));
    setFocusPolicy(Qt::NoFocus);
    setFixedWidth(barWidth);
    // The pill: the alarm, the day, a dot and the time field, on the note's identity colour.
    QFrame *pillFrame = m_pill;
    pillFrame->setObjectName(QStringLiteral("reminder-confirm-pill"));
    pillFrame->setStyleSheet(
        QStringLiteral("#reminder-confirm-pill { background: %1; border-radius: 20px; }"
                       " QLabel { color: %2; font-size: 21px; font-weight: 600; }"
                       " QLineEdit { background: transparent; border: none; color: %2; }")
            .arg(css(palette.identity), css(palette.accentText)));
    m_date->setParent(pillFrame);
    m_date->setObjectName(QStringLiteral("reminder-confirm-date"));
    auto *dot = new QLabel(QStringLiteral("·"), pillFrame);
    TimeStepperField::Style timeStyle;
    timeStyle.clampToToday = false;
    timeStyle.minuteStep = 15;
    timeStyle.tint = palette.accentText.toQColor();
    timeStyle.fontSize = 21;
    timeStyle.bare = true;
    timeStyle.showsSteppers = false;
    // The field holds no date of its own here: it reads and writes m_boundDate through these
    // callbacks. The new date is stored before onDateEdited runs, so if the listener answers with
    // setContent for the same date, that call finds no change and does not disturb the field being
    // typed in.
    m_time = new TimeStepperField(
        [this] { return m_boundDate; },
        [this](Date date) {
            m_boundDate = date;
            if (onDateEdited)
                onDateEdited(date);
        },
        [] { return Date::now(); }, timeStyle, scheduler, ReminderCalendar::current(),
        ReminderDateTexts::current(), pillFrame);
    m_time->setObjectName(QStringLiteral("reminder-confirm-time"));
    m_time->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // Lets eventFilter notice the press that should start typing, as the window does not accept
    // focus by itself.
    m_time->textField()->installEventFilter(this);
    auto *pillRow = new QHBoxLayout(pillFrame);
    pillRow->setContentsMargins(16, 7, 16, 7);
    pillRow->setSpacing(8);
    pillRow->addWidget(
        new SymbolMark(QStringLiteral("alarm.fill"), 15, palette.accentText.withAlpha(0.9).toQColor()));
    pillRow->addWidget(m_date);
    pillRow->addWidget(dot);
    pillRow->addWidget(m_time);
    const Rgb label = dark ? Rgb{1, 1, 1} : Rgb{0, 0, 0};
    m_relativeTime->setObjectName(QStringLiteral("reminder-confirm-relative"));
    m_relativeTime->setFont(Fonts::system(13, QFont::Medium));
    QPalette relativeInk = m_relativeTime->palette();
    relativeInk.setColor(QPalette::WindowText, palette.accent.toQColor());
    m_relativeTime->setPalette(relativeInk);
    auto *divider = new QFrame(this);
    divider->setObjectName(QStringLiteral("reminder-confirm-divider"));
    divider->setFixedSize(1, 12);
    divider->setStyleSheet(
        QStringLiteral("QFrame { background: %1; border: none; }").arg(css(label.withAlpha(0.18))));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(14);
    auto *dateSection = new QVBoxLayout;
    dateSection->setSpacing(6);
    auto *pill = new QHBoxLayout;
    pill->addWidget(pillFrame);
    pill->addStretch(1);
    dateSection->addLayout(pill);
    auto *detail = new QHBoxLayout;
    detail->setSpacing(8);
    detail->addWidget(m_relativeTime);
    detail->addWidget(divider);
    // The title is provisional and no look is set yet; setContent does both, because they depend
    // on whether the reminder repeats.
    detail->addWidget(itemButton(0, barText("Repeat"), QStringLiteral("reminder-confirm-repeat")));
    detail->addStretch(1);
    dateSection->addLayout(detail);
    column->addLayout(dateSection);

    auto *nudges = new QHBoxLayout;
    nudges->setSpacing(8);
    // The first text is the short visible title, the second a spelled-out name for screen readers.
    const std::pair<QString, const char *> chips[] = {{QStringLiteral("−15m"), "15 minutes earlier"},
                                                      {QStringLiteral("+15m"), "15 minutes later"},
                                                      {QStringLiteral("+1h"), "One hour later"},
                                                      {QStringLiteral("+1d"), "One day later"}};
    for (int i = 0; i < 4; ++i) {
        // The loop's 0 to 3 become items 1 to 4, since 0 is the repeat button: “+1h”, at i = 2,
        // reports a click as 3.
        ReminderConfirmButton *chip = itemButton(
            i + 1, chips[i].first, QStringLiteral("reminder-confirm-nudge-%1").arg(i + 1));
        chip->setAccessibleName(barText(chips[i].second));
        nudges->addWidget(chip);
    }
    nudges->addStretch(1);
    column->addLayout(nudges);
    auto *actions = new QHBoxLayout;
    actions->setSpacing(8);
    ReminderConfirmButton *more =
        itemButton(5, barText("More options…"), QStringLiteral("reminder-confirm-more"));
    more->setToolTip(barText("Recurrence, sound, and the calendar"));
    actions->addWidget(more);
    actions->addStretch(1);
    ReminderConfirmButton *add =
        itemButton(6, barText("Add reminder"), QStringLiteral("reminder-confirm-add"));
    add->setAccessibleName(barText("Add reminder"));
    add->setAccessibleDescription(barText("Adds the reminder at the time shown"));
    actions->addWidget(add);
    column->addLayout(actions);

    const QColor identityEdge = palette.identity.withAlpha(0.35).toQColor();
    const Colours accentHover{palette.accent.toQColor(), palette.accentSoftFill.toQColor(),
                              identityEdge};
    ReminderConfirmButton::Look chip;
    chip.cornerRadius = 9;
    chip.horizontalPadding = 11;
    chip.verticalPadding = 8;
    chip.font = Fonts::system(13, QFont::Medium);
    chip.rest = {label.withAlpha(0.75).toQColor(), label.withAlpha(0.09).toQColor(),
                 label.withAlpha(0.1).toQColor()};
    chip.hovered = accentHover;
    // These slots are filled by itemButton in the loop above, so the looks have to be set after
    // it.
    for (int i = 1; i <= 4; ++i)
        m_items.at(i)->setLook(chip);

    ReminderConfirmButton::Look moreLook;
    moreLook.horizontalPadding = 14;
    moreLook.verticalPadding = 8;
    moreLook.font = Fonts::system(13, QFont::Medium);
    moreLook.rest = {label.withAlpha(0.55).toQColor(), Qt::transparent,
                     label.withAlpha(0.14).toQColor()};
    moreLook.hovered = {palette.accent.toQColor(), palette.accentHoverFill.toQColor(),
                        identityEdge};
    more->setLook(moreLook);

    ReminderConfirmButton::Look addLook;
    addLook.horizontalPadding = 16;
    addLook.verticalPadding = 9;
    addLook.font = Fonts::system(15, QFont::DemiBold);
    addLook.rest = {palette.accentText.toQColor(), palette.identity.toQColor(),
                    palette.accentText.withAlpha(0.3).toQColor()};
    // Copied once `rest` is complete, so the colours stay the same under the pointer.
    addLook.hovered = addLook.rest;
    addLook.shiningEdge = true;
    addLook.keyCap = true;
    add->setLook(addLook);
}

// Defined here, where JotBarAccentPalette is a complete type, as deleting it through the
// unique_ptr requires.
ReminderConfirmBar::~ReminderConfirmBar() = default;

// Makes a button and files it under its index, which is also what its click reports. onItem is
// tested at the time of the click, so it may be set or replaced after the bar is built. Giving an
// index twice would replace the entry but leave the first button alive as a child.
ReminderConfirmButton *ReminderConfirmBar::itemButton(int index, const QString &title,
                                                      const QString &name)
{
    auto *button = new ReminderConfirmButton(title, m_scheduler, this);
    button->setObjectName(name);
    connect(button, &ReminderConfirmButton::clicked, this, [this, index] {
        if (onItem)
            onItem(index);
    });
    // Grows the list to reach the index, so buttons need not be made in numerical order; a slot
    // passed over stays unfilled until its button is made.
    if (int(m_items.size()) <= index)
        m_items.resize(index + 1);
    m_items[index] = button;
    return button;
}

// Brings all the variable parts in line with the model and may be called again at each change.
// Order matters: the day goes in before the pill is measured, and the repeat button's text and
// look before that button is measured, because tweenWidth derives the target width from the
// contents at that moment. The widths move just when the date or the repeat text has changed, so a
// call that merely moves the focus ring starts no tween.
void ReminderConfirmBar::setContent(const InlineConfirmModel &model, const Content &content)
{
    m_date->setText(content.day);
    if (assignIfChanged(m_boundDate, model.date)) {
        // The time field has to show the new date before its width is measured.
        m_time->boundTimeChanged();
        const SpringEasing &spring = SpringEasings::spring<260, 88>();
        tweenWidth(*m_pill, *m_pillSpring, spring.seconds, spring.curve);
    }
    m_relativeTime->setText(content.relativeTime);
    const bool repeats = !content.repeat.isEmpty();
    ReminderConfirmButton &repeat = item(0);
    repeat.setText(repeats ? content.repeat : barText("Repeat"));
    repeat.setAccessibleName(repeats ? barText("Repeats %1").arg(content.repeat)
                                     : barText("Repeat"));
    repeat.setAccessibleDescription(repeats ? barText("Removes the repeat")
                                            : barText("Adds a repeat"));
    repeat.setToolTip(repeats ? barText("Remove repeat") : barText("Repeat…"));
    const Rgb label = m_dark ? Rgb{1, 1, 1} : Rgb{0, 0, 0};
    // Rebuilt at each call, since the colours switch between the accent and the plain label with
    // the repeat.
    ReminderConfirmButton::Look repeatLook;
    repeatLook.horizontalPadding = 10;
    repeatLook.minimumHeight = 22;
    repeatLook.font = Fonts::system(12, QFont::Medium);
    repeatLook.symbol = QStringLiteral("repeat");
    repeatLook.symbolSize = 11;
    repeatLook.pressEffect = false;
    repeatLook.rest = repeats ? Colours{m_palette->accent.toQColor(),
                                        m_palette->accentSoftFill.toQColor(),
                                        m_palette->identity.withAlpha(0.35).toQColor()}
                              : Colours{label.withAlpha(0.7).toQColor(),
                                        label.withAlpha(0.06).toQColor(), Qt::transparent};
    repeatLook.hovered = repeatLook.rest;
    repeat.setLook(repeatLook);
    if (assignIfChanged(m_repeatText, content.repeat))
        tweenWidth(item(0), *m_repeatEase, 0.15, easeOutCurve());
    item(6).setEnabled(content.canAdd);
    // The bar paints the ring itself, so a moved focus needs a repaint of the bar, not of the
    // buttons.
    if (assignIfChanged(m_focusIndex, model.focusIndex))
        update();
    // The bar's width is fixed, so this can change just its height.
    adjustSize();
}

// Moves a widget from its present width to the one its contents ask for. If the pill is 300 wide
// and its new text wants 324, it is freed, measured, fixed at 300 again and moved to 324, then
// freed so that the layout decides from there on. A call during a running tween starts from the
// width reached so far, so there is no jump. The finishing callback refers to `widget`, which must
// therefore outlive the tween.
void ReminderConfirmBar::tweenWidth(QWidget &widget, ScheduledTween &tween, double seconds,
                                    const QEasingCurve &curve)
{
    // Read before the widget is freed, because freeing it runs the layout and may already change
    // its width.
    const double from = widget.width();
    // Free the widget to read the width its new texts want.
    setItemWidth(widget, -1);
    const double to = widget.sizeHint().width();
    // With nothing to animate, the widget stays free at its natural width. Stopping the tween
    // keeps an earlier run from fixing the width again.
    if (!isVisible() || AccessibilitySettings::reduceMotion()) {
        tween.stop();
        return;
    }
    setItemWidth(widget, from);
    tween.start(from, to, seconds, curve, [this, &widget] { setItemWidth(widget, -1); });
}

// A negative width means “no fixed width”. Other values are rounded to whole points, so a tween
// step of 311.6 gives 312.
void ReminderConfirmBar::setItemWidth(QWidget &widget, double width)
{
    if (width < 0) {
        // setFixedWidth sets both the minimum and the maximum, so both have to be undone.
        widget.setMinimumWidth(0);
        widget.setMaximumWidth(QWIDGETSIZE_MAX);
        // Freed, it takes its width only when the layout next runs: run it now.
        widget.updateGeometry();
        layout()->activate();
    } else {
        widget.setFixedWidth(int(std::lround(width)));
    }
}

bool ReminderConfirmBar::isEditingTime() const
{
    return m_time->textField()->hasFocus();
}

bool ReminderConfirmBar::isInTimeField(const QObject *object) const
{
    // Climbs from the object through its parents, so the time field itself and anything nested in
    // it count. A null pointer or an object that is not a widget gives false.
    for (auto *widget = qobject_cast<const QWidget *>(object); widget;
         widget = widget->parentWidget())
        if (widget == m_time)
            return true;
    return false;
}

bool ReminderConfirmBar::eventFilter(QObject *watched, QEvent *event)
{
    // Prepares the window for typing before the field handles the press. The event is then passed
    // on rather than consumed, so the same click can still place the cursor. Once the field has
    // focus, further presses go straight through.
    if (watched == m_time->textField() && event->type() == QEvent::MouseButtonPress &&
        !isEditingTime())
        beginTimeEdit();
    return QWidget::eventFilter(watched, event);
}

void ReminderConfirmBar::beginTimeEdit()
{
    // Only while the time is typed: the window manager gives the bar the keyboard.
    if (QWindow *window = windowHandle())
        window->setFlag(Qt::WindowDoesNotAcceptFocus, false);
    // Comes after the flag is cleared, since a window that refuses focus could not be activated.
    // The handle is null until the native window exists, hence the test above.
    activateWindow();
    m_time->textField()->setFocus(Qt::MouseFocusReason);
}

void ReminderConfirmBar::endTimeEdit()
{
    // The typed text is committed first, while the field still has the focus; after that the focus
    // is given up and the window refuses the keyboard again.
    m_time->commit();
    m_time->textField()->clearFocus();
    if (QWindow *window = windowHandle())
        window->setFlag(Qt::WindowDoesNotAcceptFocus, true);
}

// Shows the bar with its top left corner at `origin`, at once or with a rise and a fade. Both ways
// end at the same place and log the time field after show(), when the layout has given it its
// geometry.
void ReminderConfirmBar::appear(const QPoint &origin, bool animated)
{
    const QLineEdit &time = *m_time->textField();
    const auto logTimeField = [this, &time] {
        RowPlaceLog::log(QStringLiteral("reminder confirm bar"), winId(), QStringLiteral("time"),
                         QRect(time.mapTo(this, QPoint()), time.size()));
    };
    if (!animated) {
        move(origin);
        show();
        logTimeField();
        return;
    }
    constexpr int riseDistance = 12;
    constexpr int fadeMilliseconds = 300;
    // Position and opacity are set before show(), so the bar is not seen at its final place first.
    // For an origin at y = 400 it starts at 412 and rises 12 points.
    move(origin + QPoint(0, riseDistance));
    setWindowOpacity(0);
    show();
    auto *fade = new QParallelAnimationGroup(this);
    const auto animate = [this, fade](const QByteArray &property, const QVariant &to) {
        auto *step = new QPropertyAnimation(this, property, fade);
        step->setDuration(fadeMilliseconds);
        step->setEasingCurve(QEasingCurve::OutCubic);
        // No start value is given, so each animation begins from the value the property has when
        // the group starts: the lowered position and the opacity of 0 set above.
        step->setEndValue(to);
        fade->addAnimation(step);
    };
    animate("windowOpacity", 1.0);
    animate("pos", origin);
    // The group deletes itself when it is done, and the bar's parentage covers the case of the bar
    // going first.
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    // The movement does not affect the logged place, which is measured within the bar.
    logTimeField();
}

void ReminderConfirmBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-point inset puts the outline on pixel centres, so a one-point edge would stay
    // inside the window.
    jotReminderSurfaceBackground(
        painter,
        continuousRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), barCornerRadius),
        m_dark, *m_palette);
    // No index, or one without a button, means that no ring is drawn.
    if (!m_focusIndex || *m_focusIndex < 0 || *m_focusIndex >= int(m_items.size()))
        return;
    const ReminderConfirmButton &focused = item(*m_focusIndex);
    // The pen straddles its path, so the path runs half a pen width inside the ring's outer edge.
    // Around an 80 × 30 button it measures 84 × 34, and the stroke covers the space from 1 to 3
    // points outside the button, where the button does not paint over it.
    const double inset = focusRingWidth / 2;
    const QRectF ring = QRectF(focused.geometry())
                            .adjusted(-focusRingOutset + inset, -focusRingOutset + inset,
                                      focusRingOutset - inset, focusRingOutset - inset);
    painter.setPen(QPen(m_palette->accent.toQColor(), focusRingWidth));
    painter.setBrush(Qt::NoBrush);
    // The corner grows with the distance so that ring and button stay parallel: a radius of 9
    // becomes 9 + 3 − 1 = 11.
    painter.drawPath(continuousRoundedRect(ring, focused.shapeRadius() + focusRingOutset - inset));
}
