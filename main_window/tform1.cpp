#include "main_window/tform1.h"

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
}

QMap<QString, QString> TForm1::unitTexts() const
{
    return {{QStringLiteral("CleanedText"), CleanedText},
            {QStringLiteral("TextLength"), QString::number(TextLength)},
            {QStringLiteral("CleanedPhrase"), CleanedPhrase},
            {QStringLiteral("KeywordText"), KeywordText},
            {QStringLiteral("KeywordLetters"), KeywordLetters},
            {QStringLiteral("BoardAlphabet"), BoardAlphabet},
            {QStringLiteral("CodeDigits"), CodeDigits},
            {QStringLiteral("SavedBlankPositions"),
             QStringLiteral("%1 %2").arg(SavedBlankPositions.first).arg(SavedBlankPositions.second)}};
}
