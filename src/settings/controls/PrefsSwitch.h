#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>

// The small switch of every preferences row, tinted with its tab's accent. Its label is the
// row's title, kept for accessibility only. It shows what it is given: a click asks for the
// other value (toggledByUser) and the owner, after storing, sets what is now stored.
class PrefsSwitch final : public QAbstractButton
{
    Q_OBJECT

public:
    explicit PrefsSwitch(const QString &label, QWidget *parent = nullptr);

    void setOn(bool on);
    bool isOn() const { return m_on; }
    void setTint(const QColor &tint);

    QSize sizeHint() const override;

Q_SIGNALS:
    void toggledByUser(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;
    // The owner decides the new value; a click alone changes nothing.
    void nextCheckState() override {}

private:
    bool m_on = false;
    QColor m_tint;
};
