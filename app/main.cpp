#include "app/project1.h"
#include "controls/message_sink.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[])
{
    // QApplication takes Qt's own options (-platform, -style, …) out of the arguments
    // before the parser sees them.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vic"));
    QApplication::setApplicationVersion(QStringLiteral(VIC_VERSION));
    // Lets the desktop match the windows to the desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VIC_APP_ID));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("VIC-Werkbank: eine Nachricht Schritt für Schritt mit dem VIC-Code verschlüsseln."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(application);

    controls::ModalMessageBoxes messageBoxes;
    Project1 project(messageBoxes);
    project.fitWindowsToScreen();
    project.showMainWindow();
    return QApplication::exec();
}
