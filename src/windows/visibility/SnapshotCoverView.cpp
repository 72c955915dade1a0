#include "windows/visibility/SnapshotCoverView.h"

#include <QtGui/QPainter>

SnapshotCoverView::SnapshotCoverView(QImage snapshot, QWidget *parent)
    : QWidget(parent), m_snapshot(std::move(snapshot))
{
    setObjectName(QStringLiteral("snapshotCover"));
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SnapshotCoverView::paintEvent(QPaintEvent *)
{
    if (m_snapshot.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(coverOpacity);
    painter.drawImage(rect(), m_snapshot);
}
