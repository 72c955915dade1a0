#pragma once

#include <QtWidgets/QWidget>

// A file the preview panel cannot show: its icon, name and size.
class PreviewFileCard final : public QWidget
{
    Q_OBJECT

public:
    PreviewFileCard(const QString &path, QWidget *parent);
};
