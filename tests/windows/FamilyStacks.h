#pragma once

#include <memory>

class PeekedOutMembers;
class StackMembership;
class TestDesktop;
struct TestShell;

// Stacks for window tests that answer through the families a test fakes, and for the rest (a
// family left null included) as a desktop without stacks does; they share the fakes with the
// test. The manager made from `shell` gets such stacks.
void installFamilyStacks(TestShell &shell, std::shared_ptr<StackMembership> membership,
                         std::shared_ptr<PeekedOutMembers> peekedOut = {});

// The membership the desktop's stacks answer with, the stacks made now if not yet asked for.
StackMembership &stackMembershipOf(const TestDesktop &desktop);
