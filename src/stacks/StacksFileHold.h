#pragma once

struct AlertRequest;

// Why the launch left stacks.json as it found it, so that nothing may write it until the next
// launch looks again.
enum class StacksFileHold {
    unreadable,
    newerVersion,
    // Damaged, and neither moved nor copied aside.
    damagedNotSetAside,
    // From an older version, and its copy before the first rewrite could not be made.
    olderNotBackedUp,
};

// What the user is told when a stack is made that the held-back file cannot take.
AlertRequest stacksCannotBeKeptAlert(StacksFileHold hold);
