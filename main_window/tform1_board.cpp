/*
 * Lays the checkerboard from the keyword and the two blank positions, then encodes the cleaned
 * text with it. The spinners UpDown1 and UpDown2 hold the blank positions; their click handlers
 * keep the two in order and showBlankPositions() copies them to the fields and the status bar.
 * Button1Click() records the board in the shared work object, and Button2Click() goes on only if
 * the spinners still match that board. Both steps write their full results first and hand them to
 * the exercise desk last.
 */
#include "main_window/tform1.h"

#include "cipher/checkerboard.h"
#include "controls/builders.h"
#include "controls/memo.h"
#include "controls/message_sink.h"
#include "controls/radio_group.h"
#include "controls/status_bar.h"
#include "controls/up_down.h"
#include "text_rules/user_error.h"
#include "work/work.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The longest piece of the key phrase, in characters, put into the status panel; left() returns a
// shorter phrase whole.
constexpr int kPhrasePanelLength = 20;

} // namespace

void TForm1::connectBoardHandlers()
{
    connect(UpDown1, &controls::UpDown::clicked, this, guardedSlot(&TForm1::UpDown1Click));
    connect(UpDown2, &controls::UpDown::clicked, this, guardedSlot(&TForm1::UpDown2Click));
    connect(Button1, &QPushButton::clicked, this, guardedSlot(&TForm1::Button1Click));
    connect(Button2, &QPushButton::clicked, this, guardedSlot(&TForm1::Button2Click));
    connect(BitBtn7, &QPushButton::clicked, this, guardedSlot(&TForm1::BitBtn7Click));
}

void TForm1::showBlankPositions()
{
    const QString first = QString::number(UpDown1->position());
    const QString second = QString::number(UpDown2->position());
    Edit2->setText(first);
    Edit3->setText(second);
    StatusBar1->setPanelText(kFirstBlankPanel, first);
    StatusBar1->setPanelText(kSecondBlankPanel, second);
}

// A first blank that reaches the second pushes it one place on: 4 and 4 become 4 and 5. The
// display is refreshed afterwards, so it shows the corrected pair.
void TForm1::UpDown1Click()
{
    // The first blank always stays left of the second.
    if (UpDown1->position() >= UpDown2->position())
        UpDown2->setPosition(UpDown2->position() + 1);
    showBlankPositions();
}

void TForm1::UpDown2Click()
{
    // The mirror case pushes the first blank down: 4 and 4 become 3 and 4.
    if (UpDown2->position() <= UpDown1->position())
        UpDown1->setPosition(UpDown2->position() - 1);
    showBlankPositions();
}

void TForm1::Button1Click()
{
    // Refused before anything changes, so the user can still choose another keyword.
    const QString keyword = ComboBox1->currentText();
    if (!cipher::isUsableKeyword(keyword)) {
        messages().achtung(this, text_rules::errorText(text_rules::ErrorCode::KeywordUnusable));
        return;
    }

    // From here the keyword and the direction are locked, even if no board can be laid below. The
    // blank spinners stay free, so the user can change the positions and press again.
    RadioGroup1->setEnabled(false);
    ComboBox1->setEnabled(false);

    const cipher::Blanks blanks{UpDown1->position(), UpDown2->position()};
    // Item 0 selects the reverse order; every other index counts as forward.
    const auto direction =
        RadioGroup1->itemIndex() == 0 ? cipher::RestDirection::Reverse : cipher::RestDirection::Forward;
    const std::optional<work::Board> laid = work().boardFor(keyword, blanks, direction);
    if (!laid) {
        // The window's message as its users have always read it, spelling included.
        messages().achtung(this, tr("... die Felstellenpositionen dürfen nicht gleich sein!"));
    } else {
        const cipher::Checkerboard& board = laid->board;
        for (int column = 0; column < cipher::kBoardColumns; ++column)
            BoardTopRow.setText(column, board.topRow[std::size_t(column)]);
        BoardRowLabels.setText(0, QString::number(blanks.first));
        BoardRowLabels.setText(1, QString::number(blanks.second));
        // k runs through both lower rows as one sequence, the same index in the grid and in the
        // board.
        for (int k = 0; k < cipher::kLowerCells; ++k)
            BoardLowerRows.setText(k, board.lowerRows[std::size_t(k)]);
        Edit4->setText(board.keywordLetters);
        Memo3->setText(board.alphabet);
    }

    StatusBar1->setPanelText(kPhrasePanel, ComboBox3->currentText().left(kPhrasePanelLength));
    // An empty result is recorded as well, so the work learns of a failed attempt; the exercise
    // opens only for a board that was laid.
    work().recordBoard(laid);
    if (laid)
        openBoardExercise(*laid, direction == cipher::RestDirection::Reverse);
}

void TForm1::Button2Click()
{
    using namespace cells::colours;
    // The spinners can move after the board was laid. Encoding then would use blanks other than
    // those the window shows, so the step stops before any cell is touched.
    if (work().boardOutdated({UpDown1->position(), UpDown2->position()})) {
        messages().achtung(this, tr("Die Fehlstellen sind nicht mehr die, mit denen das Checkerboard angelegt "
                                    "wurde - bitte \"Keyword anwenden\" erneut drücken."));
        work().recordBoardOutdated();
        return;
    }
    const work::Encoding encoding = work().encoding(TextCells.size());
    // Taken before the loop overwrites the cells, because the exercise shows these characters
    // again until it is solved.
    const QStringList letters = TextCells.texts();
    for (int n = 0; n < int(encoding.codes.size()); ++n) {
        const std::optional<cipher::SymbolCode>& code = encoding.codes[std::size_t(n)];
        // A cell without a code keeps its text and colours.
        if (!code)
            continue;
        TextCells.setBackground(n, code->inTopRow ? clMaroon : clGreen);
        TextCells.setFontColor(n, code->inTopRow ? clWhite : clYellow);
        TextCells.setText(n, code->digits);
    }
    Memo4->setText(encoding.codeDigits);
    showTableFit(encoding.fit);
    // The transpositions open only for digits both their tables hold; a message that is too
    // long goes back to the cleaning, to be shortened there.
    work().recordEncoding(encoding);
    openEncodingExercise(encoding, letters);
}

void TForm1::showTableFit(const std::optional<cipher::TableFit>& fit)
{
    using namespace cells::colours;
    // No fit to report, so an earlier verdict must not stay on the label.
    if (!fit) {
        Label9->clear();
        return;
    }
    const QString figures =
        fit->fits() ? tr("Passt in beide Tabellen: %1 Ziffern, %2 und %3 von %4 Zeilen unter Schlüssel 1 und 2.")
                    : tr("Passt nicht: %1 Ziffern, %2 und %3 von %4 Zeilen unter Schlüssel 1 und 2 - %5 Zeichen zu lang.");
    // Each arg() fills the lowest numbered marker left, so the order of the calls matters. Only
    // the overflow text has a %5, which is why the fifth value is added separately.
    QString shown = figures.arg(fit->filledDigits).arg(fit->firstRows).arg(fit->secondRows).arg(cipher::kTableRows);
    if (!fit->fits())
        shown = shown.arg(fit->shortenBy);
    // Set ahead of the message, so the figures already stand in the window when the user is told
    // of the overflow.
    Label9->setText(shown);
    controls::setTextColour(Label9, fit->fits() ? clGreen : clRed);
    if (!fit->fits())
        messages().achtung(this, cipher::tableOverflow(*fit).message());
}

void TForm1::BitBtn7Click()
{
    // The button stays usable until the reset: it brings a closed window back as it was.
    showInFront(&context().Form2.frame());
}
