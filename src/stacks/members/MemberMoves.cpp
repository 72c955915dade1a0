#include "stacks/members/MemberMoves.h"

MemberMoves::MemberMoves(StackRegistry &registry) : StackRoom(registry) {}

MemberMoves::~MemberMoves() = default;
