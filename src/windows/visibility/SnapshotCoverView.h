#pragma once

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

// What a note window shows in place of its editor while the editor is unloaded: the picture
// taken at the unload, stretched over the whole view and drawn just short of opaque, so the
// note still reads as itself. Without a picture it draws nothing and the window stays clear.
class SnapshotCoverView : public QWidget
{
    Q_OBJECT

public:
    static constexpr double coverOpacity = 0.98;

    explicit SnapshotCoverView(QImage snapshot, QWidget *parent = nullptr);

    const QImage &snapshot() const { return m_snapshot; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_snapshot;
};
