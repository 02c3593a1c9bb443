/*
 * Wires the main window's controls to their handlers, decides whether the window may close, and
 * reports the work's intermediate values as named texts. A close request reaches FormBase only
 * after closeEvent() has found nothing to lose or got the user's consent. The named texts come
 * from the shared work object and the exercise desk, so the desk must exist before they are asked
 * for.
 */
#include "main_window/tform1.h"

#include "controls/memo.h"
#include "controls/message_sink.h"
#include "exercise_view/exercise_desk.h"
#include "work/work.h"

#include <QCloseEvent>
#include <QPushButton>

void TForm1::connectHandlers()
{
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    setKeyRoles(BitBtn5, {BitBtn2, BitBtn4, BitBtn8});
    connectCleaningHandlers();
    connectInputHandlers();
    connectKeyHandlers();
    connectBoardHandlers();
    connectBlankHandlers();
    connectGroupToggles();
    connectDecodingHandlers();
    connectWork();
    setStepOrder({BitBtn2, BitBtn6, Button1, Button2, BitBtn7}, {BitBtn3});
    // Must run before createExercise(), which reads MenuBar->height() to size the exercise bar.
    createMenus();
    createExercise();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Unsaved changes ask whether to save them, in place of the question before quitting:
    // one box, never two in a row.
    if (hasUnsavedWork && hasUnsavedWork()) {
        // Called without a test for being set, so whoever sets hasUnsavedWork has to set this
        // function too.
        if (!unsavedWorkMayGo()) {
            event->ignore();
            return;
        }
    } else if (!messageMayGo(tr("Das Programm beenden?\nDie Nachricht und alle Zwischenergebnisse gehen verloren."))) {
        event->ignore();
        return;
    }
    FormBase::closeEvent(event);
}

bool TForm1::messageMayGo(const QString& question)
{
    // With an empty memo the || stops before ask(), so no box appears.
    return Memo1->toPlainText().isEmpty() || messages().ask(this, question);
}

QMap<QString, QString> TForm1::unitTexts() const
{
    // Before a board is laid, its three texts are empty but their keys stay in the map.
    const std::optional<work::Board>& board = work().board();
    const cipher::Blanks handSet = work().handSetBlanks();
    return {{QStringLiteral("CleanedText"), work().cleanedText()},
            {QStringLiteral("TextLength"), QString::number(work().cleanedLength())},
            {QStringLiteral("CleanedPhrase"), work().cleanedPhrase()},
            {QStringLiteral("KeywordText"), board ? board->keyword : QString()},
            {QStringLiteral("KeywordLetters"), board ? board->board.keywordLetters : QString()},
            {QStringLiteral("BoardAlphabet"), board ? board->board.alphabet : QString()},
            {QStringLiteral("CodeDigits"), work().codeDigits()},
            {QStringLiteral("SavedBlankPositions"), QStringLiteral("%1 %2").arg(handSet.first).arg(handSet.second)},
            {QStringLiteral("ExerciseScore"), exerciseDesk_->scoreText()}};
}
