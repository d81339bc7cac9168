#pragma once

// Ends the program the normal way when the desktop or a terminal asks it to end (SIGTERM at
// logout or from kill, SIGHUP when its terminal goes away, SIGINT for Ctrl+C): every window
// closes, so a running converter is ended and its partial output removed, as when the user
// closes the window. On Windows there is nothing to do: the converter's job object ends it
// with the program, however the program ends.
void CloseWindowsOnTerminationSignals();
