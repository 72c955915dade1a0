#include "widgets/suggest/ReminderConfirmBar.h"

#include "model/appearance/JotBarAccentPalette.h"
#include "model/reminders/suggest/InlineConfirmModel.h"
#include "widgets/jot/JotReminderSurface.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QParallelAnimationGroup>
#include <QtCore/QPropertyAnimation>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <utility>

namespace {

constexpr double barCornerRadius = 18;

QString barText(const char *text)
{
    return QCoreApplication::translate("ReminderConfirmBar", text);
}

QString css(const Rgb &colour)
{
    const QColor c = colour.toQColor();
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .arg(c.alpha());
}

// Text, fill and a 1 px edge, as style sheet declarations.
QString colours(const Rgb &text, const Rgb &fill, const Rgb &edge)
{
    return QStringLiteral(" color: %1; background: %2; border: 1px solid %3;")
        .arg(css(text), css(fill), css(edge));
}

QString buttonStyle(const QString &rest, const QString &hover, const QString &focusRing)
{
    return QStringLiteral("QPushButton { %1 %2 } QPushButton:hover { %3 %2 }")
        .arg(rest, focusRing, hover);
}

} // namespace

ReminderConfirmBar::ReminderConfirmBar(const JotBarAccentPalette &palette, bool dark,
                                       QWidget *noteWindow)
    : QWidget(noteWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_palette(std::make_unique<JotBarAccentPalette>(palette)), m_dark(dark),
      m_date(new QLabel(this))
{
    setObjectName(QStringLiteral("reminder-confirm-bar"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setFixedWidth(barWidth);
    m_date->setObjectName(QStringLiteral("reminder-confirm-date"));
    const Rgb label = dark ? Rgb{1, 1, 1} : Rgb{0, 0, 0};
    m_date->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 18px;"
                                         " padding: 7px 16px; font-size: 21px; font-weight: 600; }")
                              .arg(css(palette.identity), css(palette.accentText)));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(14);
    auto *top = new QHBoxLayout;
    top->addWidget(m_date, 1);
    top->addWidget(itemButton(0, QString(), QStringLiteral("reminder-confirm-repeat")));
    column->addLayout(top);
    auto *nudges = new QHBoxLayout;
    nudges->setSpacing(8);
    const std::pair<QString, const char *> chips[] = {{QStringLiteral("−15m"), "15 minutes earlier"},
                                                      {QStringLiteral("+15m"), "15 minutes later"},
                                                      {QStringLiteral("+1h"), "One hour later"},
                                                      {QStringLiteral("+1d"), "One day later"}};
    for (int i = 0; i < 4; ++i) {
        QPushButton *chip = itemButton(i + 1, chips[i].first,
                                       QStringLiteral("reminder-confirm-nudge-%1").arg(i + 1));
        chip->setAccessibleName(barText(chips[i].second));
        nudges->addWidget(chip);
    }
    nudges->addStretch(1);
    column->addLayout(nudges);
    auto *actions = new QHBoxLayout;
    QPushButton *more = itemButton(5, barText("More options…"), QStringLiteral("reminder-confirm-more"));
    more->setToolTip(barText("Recurrence, sound, and the calendar"));
    actions->addWidget(more);
    actions->addStretch(1);
    QPushButton *add = itemButton(6, barText("Add reminder"), QStringLiteral("reminder-confirm-add"));
    add->setAccessibleName(barText("Add reminder"));
    add->setAccessibleDescription(barText("Adds the reminder at the time shown"));
    actions->addWidget(add);
    column->addLayout(actions);

    m_looks.resize(m_items.size());
    const QString repeatShape = QStringLiteral(
        "border-radius: 11px; padding: 0 10px; min-height: 22px; font-size: 12px; font-weight: 500;");
    const QString chipShape = QStringLiteral(
        "border-radius: 9px; padding: 8px 11px; font-size: 13px; font-weight: 500;");
    const QString moreShape = QStringLiteral(
        "border-radius: 16px; padding: 8px 14px; font-size: 13px; font-weight: 500;");
    const QString addShape = QStringLiteral(
        "border-radius: 18px; padding: 9px 16px; font-size: 15px; font-weight: 600;");
    const QString hovered = colours(palette.accent, palette.accentSoftFill,
                                    palette.identity.withAlpha(0.35));
    m_looks[0] = {repeatShape, repeatShape};
    for (int i = 1; i <= 4; ++i) {
        m_looks[i] = {chipShape + colours(label.withAlpha(0.75), label.withAlpha(0.09),
                                          label.withAlpha(0.1)),
                      chipShape + hovered};
    }
    m_looks[5] = {moreShape + colours(label.withAlpha(0.55), Rgb{0, 0, 0, 0}, label.withAlpha(0.14)),
                  moreShape + colours(palette.accent, palette.accentHoverFill,
                                      palette.identity.withAlpha(0.35))};
    const QString addLook =
        addShape + colours(palette.accentText, palette.identity, palette.accentText.withAlpha(0.3));
    m_looks[6] = {addLook, addLook};
    m_disabledAddLook = QStringLiteral("QPushButton:disabled { color: %1; background: %2; }")
                            .arg(css(palette.accentText.withAlpha(0.5)),
                                 css(palette.identity.withAlpha(0.5)));
    m_label = label;
}

ReminderConfirmBar::~ReminderConfirmBar() = default;

QPushButton *ReminderConfirmBar::itemButton(int index, const QString &title, const QString &name)
{
    auto *button = new QPushButton(title, this);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFlat(true);
    connect(button, &QPushButton::clicked, this, [this, index] {
        if (onItem)
            onItem(index);
    });
    if (int(m_items.size()) <= index)
        m_items.resize(index + 1);
    m_items[index] = button;
    return button;
}

void ReminderConfirmBar::setContent(const InlineConfirmModel &model, const QString &dateText,
                                    const QString &repeatText, bool canAdd)
{
    m_date->setText(dateText);
    const bool repeats = !repeatText.isEmpty();
    QPushButton *repeat = m_items.at(0);
    repeat->setText(QStringLiteral("↻ ") + (repeats ? repeatText : barText("Repeat")));
    repeat->setAccessibleName(repeats ? barText("Repeats %1").arg(repeatText) : barText("Repeat"));
    repeat->setAccessibleDescription(repeats ? barText("Removes the repeat")
                                             : barText("Adds a repeat"));
    repeat->setToolTip(repeats ? barText("Remove repeat") : barText("Repeat…"));
    const QString repeatLook =
        m_looks[0].rest + (repeats ? colours(m_palette->accent, m_palette->accentSoftFill,
                                             m_palette->identity.withAlpha(0.35))
                                   : colours(m_label.withAlpha(0.7), m_label.withAlpha(0.06),
                                             Rgb{0, 0, 0, 0}));
    for (int i = 0; i < int(m_items.size()); ++i) {
        // The ring replaces the border: an outline 2 px wide in the accent.
        const QString ring = model.focusIndex == i
                                 ? QStringLiteral("border: 2px solid %1;").arg(css(m_palette->accent))
                                 : QString();
        const ControlLook look = i == 0 ? ControlLook{repeatLook, repeatLook} : m_looks[i];
        m_items.at(i)->setStyleSheet(buttonStyle(look.rest, look.hover, ring) +
                                     (i == 6 ? m_disabledAddLook : QString()));
    }
    m_items.at(6)->setEnabled(canAdd);
    adjustSize();
}

void ReminderConfirmBar::appear(const QPoint &origin, bool animated)
{
    if (!animated) {
        move(origin);
        show();
        return;
    }
    constexpr int riseDistance = 12;
    constexpr int fadeMilliseconds = 300;
    move(origin + QPoint(0, riseDistance));
    setWindowOpacity(0);
    show();
    auto *fade = new QParallelAnimationGroup(this);
    const auto animate = [this, fade](const QByteArray &property, const QVariant &to) {
        auto *step = new QPropertyAnimation(this, property, fade);
        step->setDuration(fadeMilliseconds);
        step->setEasingCurve(QEasingCurve::OutCubic);
        step->setEndValue(to);
        fade->addAnimation(step);
    };
    animate("windowOpacity", 1.0);
    animate("pos", origin);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void ReminderConfirmBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), barCornerRadius,
                         barCornerRadius);
    paintJotReminderSurface(painter, shape, m_dark, *m_palette);
}
