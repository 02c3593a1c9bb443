#include "app/program_start.h"
#include "app/project1.h"
#include "controls/message_sink.h"
#include "translations/language.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kFailure = 2;

void describeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "VIC-Werkbank: eine Nachricht Schritt für Schritt mit dem VIC-Code verschlüsseln."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(translations::languageOption());
    parser.addPositionalArgument(QCoreApplication::translate("main", "DATEI.vic"),
                                 QCoreApplication::translate("main", "Eine gespeicherte Arbeit, die beim Start geöffnet wird."));
}

// --version and --help answer on a machine without a display too: they are read before
// any window system is asked for. Qt's own options (-platform …) are unknown at that point
// and do not matter for either answer.
void answerInformationRequest(int argc, char* argv[])
{
    const auto asked = [&] {
        for (int i = 1; i < argc; ++i) {
            for (const char* option : {"-v", "--version", "-h", "--help", "-?"}) {
                if (std::strcmp(argv[i], option) == 0)
                    return true;
            }
        }
        return false;
    };
    if (!asked())
        return;
    QCoreApplication application(argc, argv);
    program_start::nameApplication();
    if (!program_start::speakChosenLanguage())
        std::exit(kFailure);
    QCommandLineParser parser;
    describeOptions(parser);
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp();
}

} // namespace

int main(int argc, char* argv[])
{
    answerInformationRequest(argc, argv);

    // QApplication takes Qt's own options (-platform, -style, …) out of the arguments
    // before the parser sees them.
    QApplication application(argc, argv);
    program_start::nameApplication();
    program_start::nameForTheDesktop();
    program_start::useProgramStyle();
    if (!program_start::speakChosenLanguage())
        return kFailure;

    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(application);

    controls::ModalMessageBoxes messageBoxes;
    Project1 project(messageBoxes);
    project.fitWindowsToScreen();
    project.showMainWindow();
    // A file that cannot be opened says why; the program then starts empty.
    if (const QStringList files = parser.positionalArguments(); !files.isEmpty())
        project.openWork(files.first());
    return QApplication::exec();
}
