#pragma once

#include "model/appearance/JotBarAccentPalette.h"

#include <QtWidgets/QAbstractButton>

// The reminder picker's "Set reminder": its text on a capsule filled with the accent and
// outlined in the accent's stroke, with no hover effect.
class JotSetReminderButton final : public QAbstractButton
{
    Q_OBJECT

public:
    explicit JotSetReminderButton(const JotBarAccentPalette &palette, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    JotBarAccentPalette m_palette;
};
