#pragma once

#include "model/objects/code/FloatingCodeBlock.h"
#include "model/objects/media/FloatingFileAttachment.h"
#include "model/objects/media/FloatingImage.h"
#include "model/objects/media/FloatingVideo.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <optional>
#include <utility>

// The files one archived note saved beside its archive text, each under its file name; the
// text names them from here. Lists keep the order of the note's plan.
struct ArchiveAttachmentManifest
{
    // One per picture in the text, at its place; empty where that picture was not saved.
    QStringList inlineImageNames;
    // By file-chip identifier; chips whose file was not saved are absent.
    QHash<QUuid, QString> inlineFileNames;
    QList<std::pair<FloatingImage, QString>> floatingImages;
    QList<std::pair<FloatingFileAttachment, QString>> floatingFiles;
    QList<std::pair<FloatingVideo, QString>> floatingVideos;
    QList<std::pair<FloatingCodeBlock, QString>> floatingCodeBlocks;
    // "./<files folder>/", present only when at least one file of the note was saved.
    std::optional<QString> sidecarRelativePath;
};
