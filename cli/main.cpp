#include "cli/command_line.h"

#include "text_rules/user_error.h"
#include "translations/language.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kFailure = 2;

// 0 when the whole text reached the stream, else the error number of the failed write.
int write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const auto size = std::size_t(bytes.size());
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, size, stream) == size;
    if (std::fflush(stream) == 0 && written)
        return 0;
    return errno != 0 ? errno : EIO;
}

QString outputFailure(int error)
{
    QString reason;
    switch (error) {
    case ENOSPC: reason = QCoreApplication::translate("cli", "kein Platz mehr auf dem Datenträger"); break;
    case EBADF: reason = QCoreApplication::translate("cli", "die Standardausgabe ist geschlossen"); break;
    case EPIPE: reason = QCoreApplication::translate("cli", "der Empfänger hat die Ausgabe geschlossen"); break;
    default:
        reason = QCoreApplication::translate("cli", "Systemfehler %1 (%2)")
                     .arg(error)
                     .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
    return QCoreApplication::translate("cli", "Das Ergebnis ließ sich nicht schreiben: %1.").arg(reason);
}

int fail(const QString& message)
{
    write(stderr, message + u'\n');
    return kFailure;
}

void dropNotes(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        write(stderr, message + u'\n');
}

QByteArray standardInput()
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return {};
    return in.readAll();
}

} // namespace

int main(int argc, char* argv[])
{
    // Before anything opens a file: it could be given the closed descriptor's number and
    // take the output in its place. The number is kept taken until the failure is reported
    // in the language asked for.
    const bool outputClosed = ::fcntl(STDOUT_FILENO, F_GETFD) == -1;
    if (outputClosed && ::open("/dev/null", O_WRONLY) != STDOUT_FILENO)
        return fail(outputFailure(EBADF));
    // A reader that went away makes the write fail, with a message, instead of killing us.
    std::signal(SIGPIPE, SIG_IGN);

    // Writing PDF needs the GUI library; without a display it paints offscreen. The other
    // commands stay on Qt Core.
    const bool worksheet = std::any_of(argv + 1, argv + argc, [](const char* argument) {
        return std::strcmp(argument, "worksheet") == 0;
    });
    if (worksheet && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The standard error stream holds our own messages; the GUI library's notes about the
    // platform it runs on are no concern of the user's.
    if (worksheet)
        qInstallMessageHandler(dropNotes);
    const std::unique_ptr<QCoreApplication> application =
        worksheet ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    const translations::Choice language =
        translations::chooseLanguage(cli::languageArgument(QCoreApplication::arguments()));
    translations::install(language.language);
    if (language.refused)
        return fail(text_rules::errorText(text_rules::ErrorCode::UnknownLanguage, {*language.refused}));
    if (outputClosed)
        return fail(outputFailure(EBADF));
    QString output;
    try {
        const std::optional<cli::Request> request = cli::parseArguments(QCoreApplication::arguments());
        output = request ? cli::carryOut(*request, standardInput()) + u'\n' : cli::helpText();
    } catch (const text_rules::UserError& error) {
        return fail(error.message());
    }
    if (const int error = write(stdout, output))
        return fail(outputFailure(error));
    return 0;
}
