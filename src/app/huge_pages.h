// Large documents live in a few blocks of hundreds of megabytes; on ordinary
// 4 KB pages most of the time of opening one goes to faulting those pages in.
// glibc backs large blocks with transparent huge pages when its "hugetlb"
// tunable is on, which must be set before the program starts: so the program
// starts itself once more with it set.
#pragma once

namespace corvel {

// The environment variable that turns the restart off when set to anything but "0".
inline constexpr char kNoHugePagesVariable[] = "CORVEL_NO_HUGE_PAGES";

// Restarts the program (same arguments) with the tunable set, unless it is
// set already, this is the restarted run, or the switch is on. In the
// restarted run the environment is put back as it was, so programs the
// editor starts do not inherit the tunable. When the restart fails the
// program goes on as it is.
void RestartWithHugePages(char** argv);

} // namespace corvel
