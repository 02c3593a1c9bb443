#include "app/project1.h"
#include "controls/message_sink.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    controls::ModalMessageBoxes messageBoxes;
    Project1 project(messageBoxes);
    project.showMainWindow();
    return QApplication::exec();
}
