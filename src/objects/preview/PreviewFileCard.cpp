/*
 * Lays out a file's icon, name and size as one centred column, read once from the path at
 * construction.
 */
#include "objects/preview/PreviewFileCard.h"

#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtWidgets/QFileIconProvider>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

PreviewFileCard::PreviewFileCard(const QString &path, QWidget *parent) : QWidget(parent)
{
    const QFileInfo info(path);
    auto *layout = new QVBoxLayout(this);
    // This stretch and the equal one at the end share the spare height, which keeps the block in
    // the middle.
    layout->addStretch();
    auto *icon = new QLabel(this);
    icon->setPixmap(QFileIconProvider().icon(info).pixmap(128, 128));
    icon->setAlignment(Qt::AlignCenter);
    layout->addWidget(icon);
    auto *name = new QLabel(info.fileName(), this);
    name->setObjectName(QStringLiteral("PreviewFileName"));
    name->setAlignment(Qt::AlignCenter);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    layout->addWidget(name);
    // A missing file or a folder gets an empty size label instead of a misleading zero.
    auto *size = new QLabel(info.isFile() ? QLocale().formattedDataSize(info.size()) : QString(),
                            this);
    size->setObjectName(QStringLiteral("PreviewFileSize"));
    size->setAlignment(Qt::AlignCenter);
    layout->addWidget(size);
    layout->addStretch();
}
