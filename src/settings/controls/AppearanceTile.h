#pragma once

#include <QtGui/QColor>
#include <QtGui/QIcon>
#include <QtWidgets/QAbstractButton>

#include <functional>

// A 28-point rounded square choice of the Appearance tab in a 34-point cell: a tray icon
// drawn in the tint (selected) or grey, or an app icon colour swatch with a selection ring and
// glow in its light colour. Its tooltip and accessible name are the choice's title.
class AppearanceTile final : public QAbstractButton
{
    Q_OBJECT

public:
    // An icon tile; `draw` gives the icon in a colour.
    AppearanceTile(const QString &title, std::function<QIcon(const QColor &)> draw,
                   QWidget *parent = nullptr);
    // A colour swatch.
    AppearanceTile(const QString &title, const QColor &light, const QColor &dark,
                   QWidget *parent = nullptr);

    void setLook(bool selected, bool dark, const QColor &tint);
    bool isSelected() const { return m_selected; }

    QSize sizeHint() const override { return {34, 34}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<QIcon(const QColor &)> m_draw;
    QColor m_light;
    QColor m_dark;
    bool m_selected = false;
    bool m_darkLook = false;
    QColor m_tint;
};
