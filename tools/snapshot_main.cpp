// Writes one PNG per window, rendered offscreen, optionally after a probe script:
//   vic-snapshot [--seed N] [--lang de|en] [--out DIR] [--script FILE]
#include "app/program_start.h"
#include "app/project1.h"
#include "blank_window/tform4.h"
#include "controls/message_sink.h"
#include "decode_window/tform5.h"
#include "main_window/tform1.h"
#include "tools/script_runner.h"
#include "translations/language.h"
#include "transposition_window/tform2.h"
#include "triangle_window/tform3.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <optional>

int main(int argc, char* argv[])
{
    // QApplication picks its platform plugin while it is constructed, so the variable must be set
    // before. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    program_start::useProgramStyle();

    std::optional<quint32> seed;
    QString outDir = QStringLiteral("snapshots");
    QString scriptPath;
    std::optional<QString> language;
    const QStringList arguments = QApplication::arguments();
    // Arguments are read in pairs of name and value: for "--seed 7 --out pics" i is 1, then 3.
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == QLatin1String("--seed"))
            seed = arguments[i + 1].toUInt();
        else if (arguments[i] == QLatin1String("--out"))
            outDir = arguments[i + 1];
        else if (arguments[i] == QLatin1String("--script"))
            scriptPath = arguments[i + 1];
        else if (arguments[i] == QLatin1String("--lang"))
            language = arguments[i + 1];
    }
    // As in the probe: the language asked for, else the system's, never the menu's choice.
    if (!translations::installChosen(translations::chooseLanguage(language)))
        return 2;

    // Declared before the project that receives it, so it is destroyed after it.
    controls::MessageRecorder recorder;
    Project1 project(recorder, seed);
    project.showMainWindow();

    if (!scriptPath.isEmpty()) {
        QFile file(scriptPath);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(scriptPath));
            return 1;
        }
        tools::ScriptRunner runner(project);
        QTextStream input(&file);
        int lineNumber = 0;
        // Blank lines and comments are counted too, so a reported number is the line's place in
        // the file, from 1.
        while (!input.atEnd())
            runner.perform(input.readLine(), ++lineNumber);
        // Refused lines go to stderr and do not stop the run: the pictures are still written and
        // the exit code stays 0.
        for (const tools::RefusedLine& line : runner.refused())
            std::fprintf(stderr, "line %d refused (%s): %s\n", line.line, qPrintable(line.why), qPrintable(line.action));
    }

    // Creates missing parent directories as well and accepts a directory that exists. If it fails,
    // the first save below reports it.
    QDir().mkpath(outDir);
    const QWidget* forms[] = {&project.form1(), &project.form2(), &project.form3(), &project.form4(), &project.form5()};
    for (const QWidget* form : forms) {
        const QString path = QDir(outDir).filePath(form->objectName() + QStringLiteral(".png"));
        // grab() renders a window that was never shown too, so all five give a picture. It is not
        // a const method, hence the cast; save() takes the format from the .png suffix.
        if (!const_cast<QWidget*>(form)->grab().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        // The paths written go to stdout and errors to stderr, so the list can be piped on.
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
