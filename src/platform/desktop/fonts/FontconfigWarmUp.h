#pragma once

#include <memory>

// Loads fontconfig's configuration and font caches on a thread of its own from the start of the
// program: the first text a window lays out would otherwise load them on the main thread, the
// largest single step of building the launch's windows. Qt finds them loaded and goes on.
class FontconfigWarmUp
{
public:
    FontconfigWarmUp();
    // Waits for the load.
    ~FontconfigWarmUp();
    FontconfigWarmUp(const FontconfigWarmUp &) = delete;
    FontconfigWarmUp &operator=(const FontconfigWarmUp &) = delete;

private:
    struct Loader;
    std::unique_ptr<Loader> m_loader;
};
