// A stand-in server process. The supervisor runs it through links named like the server's
// executables (fmserverd, fmsased, ...), so pgrep and ps see it under that name. It does nothing
// but wait to be ended, and ends by itself when the supervisor that started it is gone.

#include <csignal>
#include <cstdlib>
#include <unistd.h>

#ifdef __linux__
#include <sys/prctl.h>
#endif

int main()
{
#ifdef __linux__
    // Ended at once when the supervisor dies, even if it had no time to stop its children.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
#endif
    const char* parent = std::getenv("VANTOREL_SIM_PARENT");
    const pid_t supervisor = parent ? pid_t(std::atol(parent)) : ::getppid();
    // Elsewhere, and should the supervisor have died before the line above: look once a second.
    while (::getppid() == supervisor)
        ::sleep(1);
    return 0;
}
