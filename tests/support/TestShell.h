#pragma once

struct ShellApplication;
struct ShellConnections;
struct ShellDeletion;
struct ShellDisplay;
struct ShellFeatures;
struct ShellFiles;
struct ShellLaunch;
struct ShellStacks;
struct ShellWindowOrder;

// The hooks of the test desktop's shell, by family (windows/manager/rooms/shell/): a test
// includes the headers of the families it fills, not the whole shell.
struct TestShell
{
    ShellApplication &application;
    ShellDisplay &display;
    ShellWindowOrder &windowOrder;
    ShellFiles &files;
    ShellDeletion &deletion;
    ShellFeatures &features;
    ShellConnections &connections;
    ShellLaunch &launch;
    ShellStacks &stacks;
};
