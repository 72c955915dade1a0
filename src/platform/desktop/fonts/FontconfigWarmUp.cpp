#include "platform/desktop/fonts/FontconfigWarmUp.h"

#include <fontconfig/fontconfig.h>
#include <thread>

struct FontconfigWarmUp::Loader
{
    // The configuration FcInit loads is the library's current one for every later caller.
    std::thread thread{[] {
        FcInit();
    }};
};

FontconfigWarmUp::FontconfigWarmUp() : m_loader(std::make_unique<Loader>()) {}

FontconfigWarmUp::~FontconfigWarmUp()
{
    m_loader->thread.join();
}
