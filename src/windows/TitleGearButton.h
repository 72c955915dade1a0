#pragma once

#include "model/values/Rgb.h"

#include <QtWidgets/QAbstractButton>

class OpacityFader;

// The note's settings gear in the title cluster. It fades in and out with its visibility and
// takes the pointer only while it is meant to be seen.
class TitleGearButton : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr double frameWidth = 29.5;
    static constexpr double frameHeight = 21.5;
    static constexpr int visibilityFadeMs = 180;

    explicit TitleGearButton(QWidget *parent = nullptr);

    // `side` is the gear's own square: 21.5 with the title shown, else 19.5.
    void setLook(const Rgb &tint, double side);
    void setShowsGear(bool shows);
    bool showsGear() const { return m_shows; }
    double visibility() const;
    // The cluster's fade and its overall opacity, multiplied.
    void setOpacity(double opacity);
    Rgb tint() const { return m_tint; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    Rgb m_tint;
    double m_side = 21.5;
    double m_opacity = 1;
    bool m_shows = true;
    bool m_hovered = false;
    OpacityFader *m_visibility;
};
