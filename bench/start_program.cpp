// The program's start as main() makes it, ended after the main window's first paint: one
// side of the start-up comparison (vic-bench runs it as a process).
#include "bench/first_paint.h"

#include "app/program_start.h"
#include "app/project1.h"
#include "controls/message_sink.h"
#include "main_window/tform1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    program_start::nameApplication();
    program_start::nameForTheDesktop();
    program_start::useProgramStyle();
    if (!program_start::speakChosenLanguage())
        return 2;
    controls::ModalMessageBoxes messageBoxes;
    Project1 project(messageBoxes);
    project.fitWindowsToScreen();
    bench::QuitAfterFirstPaint quit(project.form1());
    project.showMainWindow();
    return QApplication::exec();
}
