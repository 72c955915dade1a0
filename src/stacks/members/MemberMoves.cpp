#include "stacks/members/MemberMoves.h"

MemberMoves::MemberMoves(StackRegistry &registry, MemberMovesPeers &peers)
    : StackRoom(registry), peers(peers)
{}

MemberMoves::~MemberMoves() = default;
