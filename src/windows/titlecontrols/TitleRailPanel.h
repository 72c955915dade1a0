#pragma once

#include "model/values/Geometry.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>
#include <functional>

// One round chip of the rail.
class TitleRailChip : public QAbstractButton
{
    Q_OBJECT

public:
    explicit TitleRailChip(const QString &label, QWidget *parent = nullptr);

    QString textHex;
    QString noteHex;
    bool usesPeekAction = false;
    // The stagger slide, in the container's y-up points.
    Point offset;
    // Where the layout put the chip, in the container's y-up points.
    Rect slot;

    double opacity() const;
    void setOpacity(double opacity);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The borderless panel that carries the rail's chips: a tool window that takes no focus and is
// shown without activation. Its frame is kept in the design's screen space.
class TitleRailPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr auto objectName = "title-rail-panel";

    TitleRailPanel(QWidget *note, std::function<void(bool)> hoverChanged);

    QWidget *container() const { return m_container; }
    Rect frame() const { return m_frame; }
    void setFrame(const Rect &frame);
    // The note window the panel belongs to, as its transient parent.
    QWidget *note() const { return m_note; }
    double alphaValue() const { return windowOpacity(); }
    void setAlphaValue(double alpha) { setWindowOpacity(alpha); }
    double containerAlpha() const { return m_containerAlpha; }
    void setContainerAlpha(double alpha);
    void setIgnoresMouseEvents(bool ignores);
    bool ignoresMouseEvents() const;
    // Places a chip at its slot plus its offset; y-up container points become Qt's.
    void placeChip(TitleRailChip &chip);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_note;
    QWidget *m_container;
    Rect m_frame;
    double m_containerAlpha = 1;
    std::function<void(bool)> m_hoverChanged;
};
