#include "cli/command_line.h"

#include "text_rules/user_error.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

void write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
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
    QCoreApplication application(argc, argv);
    try {
        const std::optional<cli::Request> request = cli::parseArguments(QCoreApplication::arguments());
        if (!request) {
            write(stdout, cli::helpText());
            return 0;
        }
        write(stdout, cli::carryOut(*request, standardInput()) + u'\n');
        return 0;
    } catch (const text_rules::UserError& error) {
        write(stderr, error.message() + u'\n');
        return 2;
    }
}
