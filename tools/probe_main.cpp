// Builds the five windows offscreen, performs a script of user actions read from standard
// input (one action a line) and prints the state of everything as JSON.
#include "app/project1.h"
#include "controls/message_sink.h"
#include "tools/script_runner.h"
#include "tools/state_json.h"
#include "translations/language.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

#include <cstdio>
#include <optional>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    std::optional<quint32> seed;
    std::optional<QString> language;
    const QStringList arguments = QApplication::arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        bool ok = false;
        if (arguments[i] == QLatin1String("--seed") && i + 1 < arguments.size())
            seed = arguments[++i].toUInt(&ok);
        else if (arguments[i] == QLatin1String("--lang") && i + 1 < arguments.size()) {
            language = arguments[++i];
            ok = true;
        }
        if (!ok) {
            std::fputs("usage: vic-probe [--seed N] [--lang de|en] < script\n", stderr);
            return 2;
        }
    }
    // The windows in the language asked for, else the system's; never the one chosen in the
    // program's menu, so that a script's state does not hang on what a user clicked there.
    if (!translations::installChosen(translations::chooseLanguage(language)))
        return 2;

    controls::MessageRecorder recorder;
    Project1 project(recorder, seed);
    project.showMainWindow();

    tools::ScriptRunner runner(project);
    QTextStream input(stdin);
    input.setEncoding(QStringConverter::Utf8);
    int lineNumber = 0;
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
    const QJsonObject state{{QStringLiteral("windows"), tools::windowsState(project)},
                            {QStringLiteral("messages"), messages},
                            {QStringLiteral("refused"), refused}};
    const QByteArray json = QJsonDocument(state).toJson(QJsonDocument::Compact);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    std::fputc('\n', stdout);
    return 0;
}
