/*
 * Stores references to the room and peers, which must outlive the dock.
 */
#include "stacks/spring/dock/SpringDock.h"

#include "stacks/spring/dock/SpringDockPeers.h"

SpringDock::SpringDock(const StackRoom &room, SpringDockPeers &peers) : room(room), peers(peers) {}

SpringDock::~SpringDock() = default;
