#pragma once

#include <QtWidgets/QWidget>

// The program's icon in the colour chosen for the app icon, light or dark, with a soft
// shadow; the program's own icon where that picture is missing, else a grey placeholder.
class AboutAppIcon final : public QWidget
{
public:
    explicit AboutAppIcon(QWidget *parent = nullptr);

    void setLook(const QString &color, bool dark);
    // The colour the About tab shows: yellow while the app icon is hidden or for a name
    // that is not one of the app icon colours.
    static QString colorFor(bool hideDockIcon, const QString &dockIconColor);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};
