#pragma once

#include "model/appearance/JotBarAccentPalette.h"

#include <QtWidgets/QWidget>

// The picked reminder time as the picker's header shows it, "Tomorrow · 9:00 AM", in the accent
// on a soft capsule. Assistive tools read the same text.
class JotReminderDateCapsule final : public QWidget
{
    Q_OBJECT

public:
    explicit JotReminderDateCapsule(const JotBarAccentPalette &palette, QWidget *parent = nullptr);

    void setText(const QString &text);
    const QString &text() const { return m_text; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    JotBarAccentPalette m_palette;
    QString m_text;
};
