// Whatever the message, keyword, blanks and direction: with a completely filled board the
// encoded digits split back into the cleaned text.
#include "tests/whole_procedure/procedure_steps.h"
#include "tests/whole_procedure/printing.h"
#include "tests/whole_procedure/random_inputs.h"

#include "controls/message_sink.h"

#include <algorithm>

using namespace test_support;

namespace {

constexpr int kRounds = 500;

// The codes read back with the board the user sees: a digit over a top-row letter is that
// letter; a blank column's digit opens the lower row it labels, and the next digit is the
// column there.
QString splitIntoCodes(const QString& digits, const QStringList& topRow, const QStringList& lowerRows,
                       const QStringList& rowLabels)
{
    QString text;
    for (int i = 0; i < digits.size(); ++i) {
        const int column = digits[i].digitValue();
        if (column < 0)
            return text + QStringLiteral("<not a digit: %1>").arg(digits[i]);
        if (!topRow[column].isEmpty()) {
            text += topRow[column];
            continue;
        }
        const qsizetype row = rowLabels.indexOf(QString::number(column));
        if (row < 0 || i + 1 >= digits.size() || !digits[i + 1].isDigit())
            return text + QStringLiteral("<no code at %1>").arg(i);
        text += lowerRows[row * 10 + digits[++i].digitValue()];
    }
    return text;
}

// The main window, reset between rounds; key derivation, board and encoding each time.
class RoundTrip : public ProcedureSteps {
protected:
    RandomInputs random_{20240611};

    // A list item that fills the board, J included, or -1 when the drawn one does not.
    int randomUsableKeywordItem()
    {
        const int item = random_.below(form1().ComboBox1->count());
        return distinctLetters(form1().ComboBox1->itemText(item)) >= 8 ? item : -1;
    }
};

TEST_F(RoundTrip, SplittingTheCodeDigitsWithTheBoardGivesTheCleanedText)
{
    const QString allSymbols = QStringLiteral("./ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (int round = 0; round < kRounds; ++round) {
        if (round > 0)
            reset();
        // A box left ticked by the previous round is cleared first, as a user would.
        if (form1().CheckBox1->isChecked())
            toggleAutomaticBlanks();

        const QString message = random_.message(100);
        replaceMessage(message);
        cleanMessage();
        enterRandomNumber(random_.digits(5));
        enterPhrase(random_.phrase());
        setAgentNumber(10 + random_.below(16));
        const bool automaticBlanks = random_.below(3) == 0;
        if (!automaticBlanks) {
            const int first = 1 + random_.below(8);
            setBlanksByHand(first, first + 1 + random_.below(9 - first));
        }
        deriveKeys();
        if (automaticBlanks)
            toggleAutomaticBlanks();
        const int item = random_.below(4) == 0 ? randomUsableKeywordItem() : -1;
        if (item >= 0)
            chooseKeywordItem(item);
        else
            typeKeyword(random_.keyword());
        chooseDirection(random_.below(2) == 0);
        buildBoard();
        encode();

        const QString trace = QStringLiteral("round %1, message \"%2\", keyword %3, blanks %4 %5")
                                  .arg(round)
                                  .arg(message, form1().ComboBox1->currentText())
                                  .arg(form1().UpDown1->position())
                                  .arg(form1().UpDown2->position());
        SCOPED_TRACE(trace.toStdString());
        ASSERT_TRUE(messages().empty()) << messages().front().text.toStdString();

        const QStringList topRow = texts(form1().BoardTopRow);
        const QStringList lowerRows = texts(form1().BoardLowerRows);
        QString symbols = (topRow + lowerRows).join(QString());
        std::sort(symbols.begin(), symbols.end());
        ASSERT_EQ(symbols, allSymbols) << "the board holds every symbol once";

        EXPECT_EQ(form1().Memo4->text(), work().codeDigits());
        EXPECT_EQ(splitIntoCodes(work().codeDigits(), topRow, lowerRows, texts(form1().BoardRowLabels)),
                  work().cleanedText());
        if (HasFailure())
            break;
    }
}

} // namespace
