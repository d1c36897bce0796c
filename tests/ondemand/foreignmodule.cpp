// A module of the right name from another build: its entry points are not what the program
// expects (calling them would crash it), so only its build answer may be asked.
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) const char* vantorel_ondemand_build()
{
    return "0.9.0+0";
}

extern "C" __attribute__((visibility("default"))) void* vantorel_keychain_jobs()
{
    std::abort();
}

extern "C" __attribute__((visibility("default"))) void vantorel_probe_certificate()
{
    std::abort();
}

extern "C" __attribute__((visibility("default"))) void* vantorel_update_transport()
{
    std::abort();
}
