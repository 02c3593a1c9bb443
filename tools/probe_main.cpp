// Builds the five windows offscreen, performs a script of user actions read from standard
// input (one action a line) and prints the state of everything as JSON.
#include "app/project1.h"
#include "controls/message_sink.h"
#include "tools/script_runner.h"
#include "tools/state_json.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

#include <cstdio>
#include <optional>

int main(int argc, char* argv[])
{
    // Qt picks its platform plugin while QApplication is constructed, so the default has to be in
    // the environment before that. A value the caller has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    std::optional<quint32> seed;
    const QStringList arguments = QApplication::arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        bool ok = false;
        // ok stays false for an unknown argument, for --seed without a value and for a value that
        // is no unsigned number, so these cases share the usage text and exit code 2.
        if (arguments[i] == QLatin1String("--seed") && i + 1 < arguments.size())
            seed = arguments[++i].toUInt(&ok);
        if (!ok) {
            std::fputs("usage: vic-probe [--seed N] < script\n", stderr);
            return 2;
        }
    }

    // Locals are destroyed in reverse order, so the recorder outlives the project that is given
    // it.
    controls::MessageRecorder recorder;
    Project1 project(recorder, seed);
    project.showMainWindow();

    tools::ScriptRunner runner(project);
    QTextStream input(stdin);
    input.setEncoding(QStringConverter::Utf8);
    int lineNumber = 0;
    // The number goes up for each line read, blank lines and comments included, so a refused line
    // is reported under its place in the script, counted from 1.
    while (!input.atEnd())
        runner.perform(input.readLine(), ++lineNumber);

    QJsonArray messages;
    for (const controls::ShownMessage& message : recorder.messages())
        messages.append(QJsonObject{{QStringLiteral("caption"), message.caption}, {QStringLiteral("text"), message.text}});
    QJsonArray refused;
    for (const tools::RefusedLine& line : runner.refused())
        refused.append(QJsonObject{{QStringLiteral("line"), line.line},
                                   {QStringLiteral("action"), line.action},
                                   {QStringLiteral("why"), line.why}});
    // The windows are read once, after the last action. Refused lines appear only in this object
    // and leave the exit code at 0.
    const QJsonObject state{{QStringLiteral("windows"), tools::windowsState(project)},
                            {QStringLiteral("messages"), messages},
                            {QStringLiteral("refused"), refused}};
    const QByteArray json = QJsonDocument(state).toJson(QJsonDocument::Compact);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    std::fputc('\n', stdout);
    return 0;
}
