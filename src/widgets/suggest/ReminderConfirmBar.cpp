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

namespace {

constexpr double barCornerRadius = 18;

QString barText(const char *text)
{
    return QCoreApplication::translate("ReminderConfirmBar", text);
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

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(14);
    auto *top = new QHBoxLayout;
    top->addWidget(m_date, 1);
    top->addWidget(itemButton(0, QString(), QStringLiteral("reminder-confirm-repeat")));
    column->addLayout(top);
    auto *nudges = new QHBoxLayout;
    nudges->addWidget(itemButton(1, QStringLiteral("−15m"), QStringLiteral("reminder-confirm-nudge-m15")));
    nudges->addWidget(itemButton(2, QStringLiteral("+15m"), QStringLiteral("reminder-confirm-nudge-p15")));
    nudges->addWidget(itemButton(3, QStringLiteral("+1h"), QStringLiteral("reminder-confirm-nudge-p1h")));
    nudges->addWidget(itemButton(4, QStringLiteral("+1d"), QStringLiteral("reminder-confirm-nudge-p1d")));
    column->addLayout(nudges);
    auto *actions = new QHBoxLayout;
    actions->addWidget(itemButton(5, barText("More options…"), QStringLiteral("reminder-confirm-more")));
    actions->addStretch(1);
    actions->addWidget(itemButton(6, barText("Add reminder"), QStringLiteral("reminder-confirm-add")));
    column->addLayout(actions);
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
                                    const QString &repeatText)
{
    m_date->setText(dateText);
    m_items.at(0)->setText(repeatText.isEmpty() ? barText("Repeat") : repeatText);
    m_items.at(0)->setAccessibleName(repeatText.isEmpty() ? barText("No repeat") : repeatText);
    const QColor accent = m_palette->accent.toQColor();
    for (int i = 0; i < int(m_items.size()); ++i) {
        const bool focused = model.focusIndex == i;
        m_items.at(i)->setStyleSheet(
            focused ? QStringLiteral("QPushButton { border: 2px solid %1; border-radius: 8px; }")
                          .arg(accent.name())
                    : QString());
    }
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
