/*
 * Binds the room by reference, so the room must outlive this object.
 */
#include "stacks/spring/behaviour/SpringReveal.h"

SpringReveal::SpringReveal(const StackRoom &room) : room(room) {}

SpringReveal::~SpringReveal() = default;
