#pragma once

#include <functional>

// Ends the program the normal way when the desktop or a terminal asks it to end: every window
// closes, so a running converter is ended and its partial output removed. SIGINT (Ctrl+C) is
// the user's own end, as closing the window is; SIGTERM (logout, shut-down or kill) and SIGHUP
// (the terminal went away) are the session ending, which calls session_ends first, so that
// the work can be left for the next start. On Windows there is no signal: the session's end
// comes as the application's commit-data request, which main connects to the same.
void CloseWindowsOnTerminationSignals(std::function<void()> session_ends);
