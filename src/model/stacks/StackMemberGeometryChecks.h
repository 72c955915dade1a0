#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>

// Judging member windows by their frames: whether frames already form an evenly stepped pile
// (the stacks file's restore sanitizer, tolerance 2 and step 17), which members left their
// resting frames (the hover and moved-member handling, tolerance 1) and which part of a stack
// counts as the one that left when only part of it moved (the drag-to-stack code).

// Frames in stack order sharing left edge and size, each top higher than the one before by
// one step of at least `minimumStep`.
bool framesFormUniformPile(const QList<Rect> &frames, double tolerance, double minimumStep);
// Peeked-out members never count; the hovered member may stand up to `lift` higher.
QSet<QUuid> membersMovedFromRest(const QHash<QUuid, Rect> &restingFrames,
                                 const QHash<QUuid, Rect> &currentFrames,
                                 const QSet<QUuid> &peekedOut, const std::optional<QUuid> &hovered,
                                 double lift, double tolerance);
// The group of members that left: the hinted side when only one side holds hinted members,
// else the smaller side; empty when nothing or everything moved, or on a tie.
QSet<QUuid> outlierMemberGroup(const QSet<QUuid> &members, const QSet<QUuid> &moved,
                               const QSet<QUuid> &hint);
