#pragma once

#include "model/appearance/JotBarAccentPalette.h"

#include <QtWidgets/QWidget>

// A reminder time as the picker's header and the reminder offer show it, "Tomorrow · 9:00 AM",
// semibold in the accent on a soft capsule, at the size and height each asks for. Assistive
// tools read the same text.
class JotReminderDateCapsule final : public QWidget
{
    Q_OBJECT

public:
    JotReminderDateCapsule(const JotBarAccentPalette &palette, double pointSize,
                           double verticalPadding, QWidget *parent = nullptr);

    void setColors(const JotBarAccentPalette &palette);
    void setText(const QString &text);
    const QString &text() const { return m_text; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont textFont() const;

    JotBarAccentPalette m_palette;
    double m_pointSize;
    double m_verticalPadding;
    QString m_text;
};
