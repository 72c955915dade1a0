#pragma once

#include "objects/hosting/slots/FloatingBackgroundRelease.h"

#include <QtCore/QList>
#include <functional>

class FloatingObjectHost;
class FloatingObjectView;

// A note's floating objects while the note cannot be seen: each kind's own release, cache drop
// and resume (FloatingKindSlotBase), run over every live view of the kinds that have one.
namespace FloatingBackground {

void release(const FloatingObjectHost &host, const FloatingBackgroundRelease &how);
void dropRenderCaches(const FloatingObjectHost &host);
void resume(const FloatingObjectHost &host);
// One resume per view that `include` admits, each holding its view weakly, so they can be
// spread over several turns.
QList<std::function<void()>> resumeSteps(const FloatingObjectHost &host,
                                         const std::function<bool(FloatingObjectView &)> &include);

} // namespace FloatingBackground
