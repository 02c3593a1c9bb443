#include "cli/command_line.h"

#include "sheets/sheet_input.h"
#include "sheets/sheet_pages.h"
#include "text_rules/digits.h"
#include "text_rules/user_error.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSet>

namespace cli {
namespace {

using text_rules::UserError;

// Draws for a sheet that does not fit the tables under its keys: after this many the set
// gives up with the core's reason.
constexpr int kDrawsPerSheet = 50;

sheets::SheetInput firstSheet(const Request& request, const QString& message)
{
    sheets::SheetInput input;
    input.message = message;
    input.keyword = request.material.keyword;
    input.day = request.date.day;
    input.month = request.date.month;
    input.year = request.date.year;
    input.randomNumber = request.material.randomNumber;
    input.phrase = request.material.phrase;
    input.agentNumber = request.material.agentNumber;
    input.blanks = request.material.blanks;
    input.direction = request.material.direction;
    input.fillPattern = fillPattern(request.fill);
    return input;
}

QString drawnDigits(QRandomGenerator& generator, int count)
{
    QString digits;
    for (int i = 0; i < count; ++i)
        digits += QChar(u'0' + int(generator.bounded(10)));
    return digits;
}

// Another sheet of the set: a random number not used before and, when the keys vary, an
// agent number and a day of the same year drawn anew.
sheets::SheetInput drawnSheet(const sheets::SheetInput& first, const Request& request, QRandomGenerator& generator,
                              const QSet<QString>& usedRandomNumbers)
{
    sheets::SheetInput input = first;
    do
        input.randomNumber = drawnDigits(generator, 5);
    while (usedRandomNumbers.contains(input.randomNumber));
    if (request.varyKeys) {
        input.agentNumber = QString::number(cipher::kSmallestAgentNumber +
                                            int(generator.bounded(cipher::kLargestAgentNumber - cipher::kSmallestAgentNumber + 1)));
        // Day 28 at most: every month has it.
        input.day = text_rules::twoDigits(1 + int(generator.bounded(28)));
        input.month = text_rules::twoDigits(1 + int(generator.bounded(12)));
    }
    input.fillPattern = fillPattern(request.fill);
    return input;
}

struct WorkedSheet {
    sheets::SheetInput input;
    cipher::Encoding encoding;
};

// The sheets of the set, each one the core can work out. The first is the one asked for; its
// faults are the user's and reported as they are.
std::vector<WorkedSheet> classSet(const Request& request, const QString& message)
{
    QRandomGenerator generator = QRandomGenerator::securelySeeded();
    std::vector<WorkedSheet> set;
    QSet<QString> usedRandomNumbers;
    const sheets::SheetInput first = firstSheet(request, message);
    set.push_back({first, sheets::encodingOf(first)});
    usedRandomNumbers.insert(first.randomNumber);
    while (int(set.size()) < request.count) {
        for (int draw = 1;; ++draw) {
            const sheets::SheetInput input = drawnSheet(first, request, generator, usedRandomNumbers);
            try {
                set.push_back({input, sheets::encodingOf(input)});
                usedRandomNumbers.insert(input.randomNumber);
                break;
            } catch (const UserError&) {
                // Keys under which the message does not fit the tables; another draw may fit.
                if (draw == kDrawsPerSheet)
                    throw;
            }
        }
    }
    return set;
}

void writePdf(const QString& path, const std::vector<WorkedSheet>& set, sheets::SheetKind kind)
{
    std::vector<sheets::Sheet> pages;
    const bool numbered = set.size() > 1;
    for (std::size_t i = 0; i < set.size(); ++i)
        pages.push_back({sheets::sheetContent(set[i].input, set[i].encoding), kind, numbered ? int(i) + 1 : 0});
    sheets::writeSheetsPdf(path, pages);
}

} // namespace

QString writeWorksheets(const Request& request, const QString& message)
{
    const std::vector<WorkedSheet> set = classSet(request, message);
    writePdf(request.worksheetPath, set, sheets::SheetKind::Worksheet);
    QString written = set.size() == 1
                          ? QCoreApplication::translate("cli", "Arbeitsblatt in %1").arg(request.worksheetPath)
                          : QCoreApplication::translate("cli", "%1 Arbeitsblätter in %2")
                                .arg(set.size())
                                .arg(request.worksheetPath);
    if (!request.solutionPath.isEmpty()) {
        writePdf(request.solutionPath, set, sheets::SheetKind::AnswerKey);
        written += QCoreApplication::translate("cli", ", die Lösungen in %1").arg(request.solutionPath);
    }
    return written + u'.';
}

} // namespace cli
