/*
 * Keeps the room by reference, so the room must outlive this object.
 */
#include "stacks/members/MemberMoves.h"

MemberMoves::MemberMoves(const StackRoom &room) : room(room) {}

MemberMoves::~MemberMoves() = default;
