#pragma once

#include <QtWidgets/QAbstractButton>

// The round reset button in the Note Design stage's corner: a counter-clockwise arrow on a
// 30-point disc with a fine outline, drawn dark over a dark sample and light otherwise. It
// stays clickable while the tab dims it.
class NoteDesignResetButton final : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr int side = 30;

    explicit NoteDesignResetButton(QWidget *parent = nullptr);

    void setDark(bool dark);
    bool isDark() const { return m_dark; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    bool m_dark = false;
};
