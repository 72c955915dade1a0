#pragma once

#include <QtWidgets/QWidget>

// The ring of a progress editor: a faint circle, the tinted arc of the fraction from the top
// clockwise, and the count in its middle.
class ChecklistProgressRing final : public QWidget
{
    Q_OBJECT

public:
    ChecklistProgressRing(const QColor &tint, QWidget *parent = nullptr);

    double fraction() const { return m_fraction; }
    void setProgress(double fraction, int count);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_tint;
    double m_fraction = 0;
    int m_count = 0;
};

// The thin bar of a progress editor: a faint track and the tinted fill of the fraction.
class ChecklistProgressBar final : public QWidget
{
    Q_OBJECT

public:
    ChecklistProgressBar(const QColor &tint, QWidget *parent = nullptr);

    double fraction() const { return m_fraction; }
    void setFraction(double fraction);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_tint;
    double m_fraction = 0;
};
