/*
 * Re-executes the program once with the malloc hugetlb tunable added to GLIBC_TUNABLES. It marks
 * that run with a flag and saves the earlier tunables so the run can restore them.
 */
#include "app/huge_pages.h"

#include <QByteArray>

#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace corvel {

namespace {

constexpr char kRestarted[] = "CORVEL_RESTARTED";
constexpr char kTunablesBefore[] = "CORVEL_TUNABLES_BEFORE";
constexpr char kTunables[] = "GLIBC_TUNABLES";
constexpr char kHugePages[] = "glibc.malloc.hugetlb";

void SetOrUnset(const char* name, const char* value)
{
    if (value && *value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

bool SwitchedOff()
{
    const char* off = std::getenv(kNoHugePagesVariable);
    return off && *off && std::strcmp(off, "0") != 0;
}

} // namespace

void RestartWithHugePages(char** argv)
{
    const char* tunables = std::getenv(kTunables);
    if (std::getenv(kRestarted)) {
        unsetenv(kRestarted);
        // An empty saved value means there were no tunables before, so the variable is unset.
        SetOrUnset(kTunables, std::getenv(kTunablesBefore));
        unsetenv(kTunablesBefore);
        return;
    }
    if (SwitchedOff() || (tunables && std::strstr(tunables, kHugePages)))
        return;
    const QByteArray before = tunables ? QByteArray(tunables) : QByteArray();
    // Existing tunables are kept and the new one is appended after a colon: "x=2" becomes
    // "x=2:glibc.malloc.hugetlb=1".
    QByteArray value = before.isEmpty() ? QByteArray() : before + ':';
    value += kHugePages;
    value += "=1";
    setenv(kTunablesBefore, before.constData(), 1);
    setenv(kRestarted, "1", 1);
    setenv(kTunables, value.constData(), 1);
    // execv returns only when it fails.
    execv("/proc/self/exe", argv);
    // Could not restart: go on as we are.
    unsetenv(kRestarted);
    unsetenv(kTunablesBefore);
    SetOrUnset(kTunables, before.constData());
}

} // namespace corvel
