#pragma once

// Stand-ins, with the names and shapes the PDF and PNG exports call, for what other branches
// build: the note capture (src/windows/export/capture/: the pixel budget, capture rectangle,
// capture scope, bitmap, scale and width rules, video posters, the objects' extent), the export
// front (src/windows/export/: export window, default name, unique folder, "Export Failed"
// alert, missing-attachments notice) and the export copy with its attachment files. The join
// replaces this file with their headers and the manager's members.

#include "editor/textview/MirvoTextView.h"
#include "model/note/NoteRecord.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QMetaObject>
#include <QtCore/QRectF>
#include <QtCore/QStringList>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <cmath>
#include <expected>
#include <functional>
#include <optional>
#include <utility>

// --- capture ---

inline bool bitmapFitsExportLimit(const QRectF &rect, double scale)
{
    const double width = rect.width(), height = rect.height();
    if (!std::isfinite(width) || !std::isfinite(height) || !std::isfinite(scale))
        return false;
    if (width <= 0 || height <= 0 || scale <= 0)
        return false;
    const double w = std::ceil(width * scale), h = std::ceil(scale * height);
    return w >= 1 && h >= 1 && w * h <= 32'000'000.0;
}

inline QRectF exportCaptureRect(const QWidget &view)
{
    return QRectF(view.rect());
}

inline bool withExportSnapshotState(MirvoTextView &, const std::function<bool()> &body)
{
    return body();
}

inline double exportBackingScale(const QWidget &view)
{
    if (const QWidget *window = view.window(); window && window->windowHandle())
        return window->devicePixelRatioF();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->devicePixelRatio();
    return 2;
}

inline bool withExportMinimumWidth(MirvoTextView &, const std::function<bool()> &body)
{
    return body();
}

inline double exportFloatingObjectsMaxY(const MirvoTextView &)
{
    return 0;
}

inline std::optional<QImage> captureViewBitmap(QWidget &view, const QRectF &rect)
{
    const double scale = exportBackingScale(view);
    QImage image(int(std::ceil(rect.width() * scale)), int(std::ceil(rect.height() * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return std::nullopt;
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    view.render(&painter, QPoint(), QRegion(rect.toAlignedRect()), QWidget::DrawChildren);
    return image;
}

inline void prepareVideoPostersForExport(NoteWindowManager &, MirvoTextView &,
                                         std::function<void()> done)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(done), Qt::QueuedConnection);
}

// --- export front ---

inline NoteWindow *exportWindow(NoteWindowManager &manager, const QUuid &noteID)
{
    return manager.window(noteID);
}

inline QString defaultExportName(const NoteRecord &note)
{
    QString name = note.displayTitle();
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return name.trimmed().isEmpty() ? QStringLiteral("Note") : name.trimmed();
}

inline std::expected<std::pair<QString, QString>, QString>
makeUniqueExportFolder(const QString &chosenFolder, const QString &baseName)
{
    const QDir chosen(chosenFolder);
    for (int number = 1;; ++number) {
        const QString name = number == 1 ? baseName
                                         : baseName + QStringLiteral(" (") +
                                               QString::number(number) + QStringLiteral(")");
        const QString path = chosen.filePath(name);
        if (QFileInfo::exists(path))
            continue;
        if (chosen.mkdir(name))
            return std::pair(path, name);
        if (!QFileInfo::exists(path))
            return std::unexpected(QStringLiteral("The folder could not be made."));
    }
}

// What the alert would have shown, newest last, for tests to read.
inline QStringList &exportFailedAlertsShown()
{
    static QStringList shown;
    return shown;
}

inline void showExportFailedAlert(const QString &message)
{
    exportFailedAlertsShown().append(message);
}

inline void reportMissingAttachments(NoteWindowManager &, int, const QUuid &) {}

// --- export copy and attachment files ---

inline NoteRecord exportCopyWithoutBlackout(const NoteRecord &note, const QTextDocument &)
{
    return note;
}

struct ExportedAttachmentFiles
{
    QStringList namesWritten;
    QHash<QUuid, QString> nameByID;
    int missing = 0;
};

inline ExportedAttachmentFiles exportAttachmentFiles(const NoteRecord &,
                                                     const std::optional<QString> &)
{
    return {};
}
