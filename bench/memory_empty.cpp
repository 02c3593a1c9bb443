// An empty Qt Widgets program: one window shown and painted, then its peak memory.
#include "bench/peak_rss.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1431, 894);
    window.show();
    QApplication::processEvents();
    bench::printPeakResident("empty Qt Widgets window");
    return 0;
}
