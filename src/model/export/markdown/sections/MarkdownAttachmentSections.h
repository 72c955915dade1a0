#pragma once

#include <QtCore/QList>

struct FloatingFileAttachment;
struct FloatingImage;
struct FloatingVideo;
struct MarkdownBodyState;

// Images, media and files as links into the attachments folder (names alone without one),
// each exported name recorded as referenced; an object whose file was not exported is
// listed as missing.
void appendImageSection(const QList<FloatingImage> &images, MarkdownBodyState &state);
void appendMediaSection(const QList<FloatingVideo> &videos, MarkdownBodyState &state);
void appendFileSection(const QList<FloatingFileAttachment> &files, MarkdownBodyState &state);
