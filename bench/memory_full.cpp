// The program with its four windows built, as it starts (main window shown and painted),
// then with all four windows shown as the procedure leaves them; the peak memory of each.
#include "app/project1.h"
#include "bench/peak_rss.h"
#include "controls/form_base.h"
#include "controls/message_sink.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    controls::MessageRecorder recorder;
    Project1 project(recorder, 1);
    project.showMainWindow();
    QApplication::processEvents();
    bench::printPeakResident("VIC workbench at start (four windows built, main window shown)");

    const auto& windows = project.context();
    for (controls::FormBase* form : {&windows.Form2.frame(), &windows.Form3.frame(), &windows.Form4.frame()})
        form->show();
    QApplication::processEvents();
    bench::printPeakResident("VIC workbench with all four windows shown");
    return 0;
}
