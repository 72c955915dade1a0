/*
 * Shows the app icon in a fixed square with a drop shadow. setLook() settles which picture to
 * keep, and paintEvent() only scales the kept one, so nothing is looked up while painting.
 */
#include "settings/about/AboutAppIcon.h"

#include "model/appearance/DockIcon.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsDropShadowEffect>

AboutAppIcon::AboutAppIcon(QWidget *parent) : QWidget(parent)
{
    setFixedSize(64, 64);
    // Black at 30 %, a blur of 8 points, 3 points down; drawn by the parent around the icon.
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor::fromRgbF(0, 0, 0, 0.3f));
    shadow->setBlurRadius(2 * 8);
    shadow->setOffset(0, 3);
    setGraphicsEffect(shadow);
}

QString AboutAppIcon::colorFor(bool hideDockIcon, const QString &dockIconColor)
{
    // The name is tested against the light assets only; an unknown one becomes yellow before
    // setLook() sees it.
    if (hideDockIcon || !DockIcon::assetName(dockIconColor, false))
        return QStringLiteral("yellow");
    return dockIconColor;
}

void AboutAppIcon::setLook(const QString &color, bool dark)
{
    // The window icon is asked for at 128, twice the widget's side of 64. If that is empty too,
    // the image is null and paintEvent() fills the grey placeholder.
    if (std::optional<QImage> picture = DockIcon::image(color, dark))
        m_image = *picture;
    else
        m_image = QGuiApplication::windowIcon().pixmap(128).toImage();
    update();
}

void AboutAppIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_image.isNull()) {
        RoundedFillStamp::fillSmooth(painter, QRectF(rect()), 18,
                                     QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.25f));
        return;
    }
    painter.drawImage(QRectF(rect()), m_image);
}
