/*
 * Builds and paints the panel that offers a reminder, and turns clicks on its controls into model
 * changes or callbacks. The date, the recurrence and the focused action live in the view model;
 * refresh() copies them into the child widgets and has to run again after the model changes.
 * Colours take a separate path, from setColors() through applyColors() to each child. The shadow's
 * margin enters both the layout and the painting, so the children line up with the drawn panel.
 */
#include "capture/jotbar/JotReminderConfirmView.h"

#include "capture/jotbar/JotBarViewModel.h"
#include "capture/jotbar/JotReminderConfirmControl.h"
#include "capture/jotbar/JotReminderDateCapsule.h"
#include "model/reminders/ReminderConfirmDateText.h"
#include "model/reminders/ReminderDateTexts.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Clock.h"
#include "widgets/glyphs/SymbolMark.h"
#include "widgets/jot/JotReminderSurface.h"
#include "widgets/jot/JotSchemeColors.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <cmath>

namespace {

using Action = JotBarConfirmAction;
using Kind = JotReminderConfirmControl::Kind;

constexpr double panelWidth = 410.55;
constexpr double panelRadius = 16.065;
constexpr double panelPadding = 14.28;
constexpr double panelSpacing = 12.495;
constexpr double headerSpacing = 8.925;
constexpr double headerGap = 10.71;
constexpr double dateColumnSpacing = 1.785;
constexpr double actionSpacing = 7.14;
constexpr double actionGap = 14.28;

// Layouts take whole numbers, so design sizes are rounded to the nearest: 410.55 becomes 411 and
// 14.28 becomes 14.
int points(double value)
{
    return int(std::lround(value));
}

// The controls' rings stand in a margin of their own: the layout's spacing is between the
// controls, not between their margins.
int controlSpacing(double spacing)
{
    // With a margin of 3.57 on each side, a spacing of 7.14 leaves 7.14 - 7.14 = 0: the widgets
    // touch while the controls inside them stand 7.14 apart.
    const double ringMargin =
        JotReminderConfirmControl::ringOutset + JotReminderConfirmControl::ringWidth / 2;
    return points(spacing - 2 * ringMargin);
}

void setInk(QLabel &label, const QColor &color)
{
    // Works on a copy of the label's palette so that its other roles stay as they are; QLabel
    // draws plain text in WindowText.
    QPalette colors = label.palette();
    colors.setColor(QPalette::WindowText, color);
    label.setPalette(colors);
}

struct ControlLook
{
    Action action;
    Kind kind;
    const char *text;
    const char *accessibleName; // none: the text
};

// Listed in the order they stand in the row, left to right. The click handler and m_controls go by
// the action, not by the position here.
constexpr ControlLook controlLooks[] = {
    {Action::minus15, Kind::chip, "\u221215m", nullptr},
    {Action::plus15, Kind::chip, "+15m", nullptr},
    {Action::plus1h, Kind::chip, "+1h", nullptr},
    {Action::plus1d, Kind::chip, "+1d", nullptr},
    {Action::justAdd, Kind::justAdd, "Just add", "Add without a reminder"},
    {Action::addReminder, Kind::addReminder, "Add reminder", "Add with this reminder"},
};

// Signed seconds by which a chip moves the reminder; a day is a flat 86400. The two buttons give
// 0, and the click handler returns before asking for them.
double nudgeSeconds(Action action)
{
    switch (action) {
    case Action::minus15:
        return -900;
    case Action::plus15:
        return 900;
    case Action::plus1h:
        return 3600;
    case Action::plus1d:
        return 86400;
    case Action::justAdd:
    case Action::addReminder:
        break;
    }
    return 0;
}

} // namespace

// The model and the clock are held by reference, so both must outlive the view.
JotReminderConfirmView::JotReminderConfirmView(JotBarViewModel &model, const Clock &clock,
                                               const JotBarAccentPalette &palette, bool dark,
                                               std::function<void()> onAdd,
                                               std::function<void()> onJustAdd, QWidget *parent)
    : QWidget(parent), m_model(model), m_clock(clock), m_palette(palette), m_dark(dark),
      m_onAdd(std::move(onAdd)), m_onJustAdd(std::move(onJustAdd))
{
    auto *panel = new QVBoxLayout(this);
    // The shadow's room comes first, then the panel's own padding, since the widget is larger than
    // the panel it draws.
    const int padding = shadowMargin() + points(panelPadding);
    panel->setContentsMargins(padding, padding, padding, padding);
    panel->setSpacing(points(panelSpacing));
    // The panel's width, unless a wider font needs more room for the actions.
    panel->addStrut(points(panelWidth) - 2 * points(panelPadding));
    // Ties the widget to the layout's size hint, so the panel resizes itself when the recurrence
    // line appears or goes. The strut above holds the inner width at 411 - 2 * 14 = 383 or more.
    panel->setSizeConstraint(QLayout::SetFixedSize);
    panel->addWidget(makeHeader());
    panel->addWidget(makeActionRow());
    m_legend = new QLabel(tr("↑↓ adjust time · ←→ choose · ↵ confirm · esc dismiss"), this);
    m_legend->setFont(Fonts::system(8.925, QFont::Medium));
    panel->addWidget(m_legend);
    // Both calls use the symbol, the labels, the capsule and all six controls without null checks,
    // so they must come after everything has been built.
    applyColors();
    refresh();
}

QWidget *JotReminderConfirmView::makeHeader()
{
    auto *header = new QWidget(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(points(headerSpacing));
    m_symbol = new SymbolMark(QStringLiteral("alarm.fill"), 13.3875, m_palette.accent.toQColor(),
                              header);
    row->addWidget(m_symbol);
    m_title = new QLabel(tr("Add a reminder?"), header);
    m_title->setFont(Fonts::system(13.3875, QFont::DemiBold));
    row->addWidget(m_title);
    // At least the gap before the date.
    row->addSpacing(points(headerGap - headerSpacing));
    row->addStretch(1);

    auto *when = new QVBoxLayout;
    when->setSpacing(points(dateColumnSpacing));
    m_capsule = new JotReminderDateCapsule(m_palette, 12.495, 3.57, header);
    when->addWidget(m_capsule, 0, Qt::AlignRight);
    m_recurrence = new QLabel(header);
    m_recurrence->setFont(Fonts::system(9.8175, QFont::Medium));
    when->addWidget(m_recurrence, 0, Qt::AlignRight);
    row->addLayout(when);
    return header;
}

QWidget *JotReminderConfirmView::makeActionRow()
{
    auto *actions = new QWidget(this);
    auto *row = new QHBoxLayout(actions);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(controlSpacing(actionSpacing));
    for (const ControlLook &look : controlLooks) {
        const QString text = tr(look.text);
        auto *control = new JotReminderConfirmControl(look.kind, text, m_palette, m_dark, actions);
        control->setAccessibleName(look.accessibleName ? tr(look.accessibleName) : text);
        // The ring margins already put 7.14 between neighbours, so only the rest of the 14.28 is
        // added, rounded to 7. The stretch after it takes up any spare width.
        if (look.action == Action::justAdd) {
            // At least the gap after the chips; the two buttons stand at the trailing edge.
            row->addSpacing(points(actionGap - actionSpacing));
            row->addStretch(1);
        }
        row->addWidget(control);
        // The action's value is its slot, and refresh() turns slots back into actions. The values
        // must therefore run from 0 to 5, and an action added to the enum needs a look above and a
        // larger array.
        m_controls[size_t(look.action)] = control;
        connect(control, &QAbstractButton::clicked, this, [this, action = look.action] {
            if (action == Action::justAdd) {
                // Either callback may be left empty; calling an empty std::function would throw.
                if (m_onJustAdd)
                    m_onJustAdd();
                return;
            }
            if (action == Action::addReminder) {
                if (m_onAdd)
                    m_onAdd();
                return;
            }
            // Only chips get this far. The clicked chip becomes the model's focused action before
            // the date moves by its step, -900 seconds for the first one.
            m_model.setConfirmActionFocus(action);
            m_model.nudgeCustomReminderDate(nudgeSeconds(action));
        });
    }
    return actions;
}

JotReminderConfirmControl *JotReminderConfirmView::control(JotBarConfirmAction action) const
{
    return m_controls[size_t(action)];
}

void JotReminderConfirmView::setColors(const JotBarAccentPalette &palette, bool dark)
{
    if (palette == m_palette && dark == m_dark)
        return;
    // Stored before applyColors(), which reads the members, as does the next paint.
    m_palette = palette;
    m_dark = dark;
    applyColors();
    update();
}

void JotReminderConfirmView::applyColors()
{
    m_symbol->setColor(m_palette.accent.toQColor());
    setInk(*m_title, JotSchemeColors::primary(m_dark));
    m_capsule->setColors(m_palette);
    setInk(*m_recurrence, JotSchemeColors::secondary(m_dark));
    setInk(*m_legend, JotSchemeColors::tertiary(m_dark));
    for (JotReminderConfirmControl *control : m_controls)
        control->setColors(m_palette, m_dark);
}

void JotReminderConfirmView::refresh()
{
    m_capsule->setText(reminderConfirmDateText(m_model.customReminderDate(), m_clock.now(),
                                               ReminderDateTexts::current()));
    const auto &recurrence = m_model.detectedRecurrence();
    // A hidden label takes no room in the layout, so the panel closes up when nothing repeats. Its
    // old text stays behind unseen until the next recurrence replaces it.
    m_recurrence->setVisible(recurrence.has_value());
    if (recurrence)
        m_recurrence->setText(recurrence->repeatsText());
    // Every control is set, not just the newly focused one, so the previous holder loses its ring
    // in the same pass.
    for (size_t i = 0; i < m_controls.size(); ++i)
        m_controls[i]->setFocused(Action(i) == m_model.confirmActionFocus());
}

int JotReminderConfirmView::shadowMargin()
{
    return jotSurfaceShadowMargin(panelRadius);
}

QRect JotReminderConfirmView::panelRect() const
{
    return jotSurfaceInsideShadow(rect(), panelRadius);
}

QPainterPath JotReminderConfirmView::paintedOutline() const
{
    // Also the path that paintEvent fills, so the reported outline and the drawn panel cannot
    // drift apart.
    return continuousRoundedRect(QRectF(panelRect()), panelRadius);
}

void JotReminderConfirmView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shadow goes down first so that the surface is painted over it.
    paintJotSurfaceShadow(painter, panelRect(), panelRadius, m_dark);
    jotDropdownSurface(painter, paintedOutline(), m_palette);
}
