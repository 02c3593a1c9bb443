#pragma once

// What the program sets up before its windows: shared by main() and the start-up benchmark,
// so that the benchmark starts as the program does.
namespace program_start {

// The program's name and version, for --version and the settings.
void nameApplication();
// Lets the desktop match the windows to the desktop entry and its icon.
void nameForTheDesktop();
// The application's style with the quicker group-box frames; after QApplication has read -style.
void useProgramStyle();
// The language asked for, else the one chosen in the menu, else the system's; false after
// saying that the one asked for does not exist.
bool speakChosenLanguage();

} // namespace program_start
