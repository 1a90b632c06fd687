#pragma once

// The program: sets up the application and its data folder, creates every window, runs the
// message loop. An error during start-up is shown and ends the program.
int runOrvane(int argc, char** argv);
