#pragma once

#include <type_traits>

struct NoteWindowShell;
struct ShellApplication;
struct ShellConnections;
struct ShellDeletion;
struct ShellDisplay;
struct ShellFeatures;
struct ShellFiles;
struct ShellLaunch;
struct ShellStacks;
struct ShellWindowOrder;

// One reference to each family of hooks of one shell (NoteWindowShell), so what holds them
// needs only the headers of the families it reads. `Reach` is how they are held: the rooms read
// them (ShellFamilies); the test desktop fills them in before the manager is made.
template<template<typename> class Reach> struct ShellFamiliesOf
{
    explicit ShellFamiliesOf(Reach<NoteWindowShell> &shell)
        : application(shell), display(shell), windowOrder(shell), files(shell), deletion(shell),
          features(shell), connections(shell), launch(shell), stacks(shell)
    {}

    Reach<ShellApplication> &application;
    Reach<ShellDisplay> &display;
    Reach<ShellWindowOrder> &windowOrder;
    Reach<ShellFiles> &files;
    Reach<ShellDeletion> &deletion;
    Reach<ShellFeatures> &features;
    Reach<ShellConnections> &connections;
    Reach<ShellLaunch> &launch;
    Reach<ShellStacks> &stacks;
};

// What the rooms are given: hooks to call, never to change.
using ShellFamilies = ShellFamiliesOf<std::add_const_t>;
