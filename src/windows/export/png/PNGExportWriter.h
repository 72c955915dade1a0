#pragma once

#include "windows/export/ExportFolder.h"
#include "windows/export/pdf/ExportPaper.h"
#include "windows/export/pdf/PDFExportBadge.h"

#include <QtCore/QList>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <optional>

class QImage;

// One PNG of a note: its paper, the captured view over it and the badges on top, at `scale`
// pixels per point.
struct PNGExportRequest
{
    QSizeF capture; // the view's capture rectangle, in points
    double scale = 2;
    ExportPaperColours paper;
    QList<PDFExportBadge> badges; // empty when the note shows no title chrome
    bool badgesOnLeft = false;
    QString destination;
};

// Written through a hidden sibling and moved onto `destination` only when complete; its parent
// folder is made when missing. True when the file is in place.
bool renderNotePNG(const PNGExportRequest &request, const QImage &snapshot);

// "<base>.png" in `folder`, or "<base> (2).png", "<base> (3).png"… for the first name free;
// none once `maximumNames` names are all taken.
std::optional<QString> uniqueExportPNGName(const QString &folder, const QString &baseName,
                                           int maximumNames = maximumExportNames);
