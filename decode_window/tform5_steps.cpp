#include "decode_window/tform5.h"

#include "cipher/cipher_error.h"
#include "cipher/vic.h"
#include "controls/memo.h"
#include "controls/message_sink.h"
#include "controls/radio_group.h"
#include "controls/up_down.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

bool TForm5::accepted(const std::function<void()>& compute)
{
    try {
        compute();
        return true;
    } catch (const cipher::CipherError& e) {
        messages().achtung(this, e.message());
        return false;
    }
}

cipher::KeyMaterial TForm5::keyMaterial() const
{
    cipher::KeyMaterial material;
    material.keyword = Edit2->text();
    material.date = Label6->text();
    material.phrase = Edit6->text();
    material.agentNumber = Edit7->text();
    if (!CheckBox1->isChecked())
        material.blanks = cipher::Blanks{UpDown5->position(), UpDown6->position()};
    material.direction = RadioGroup1->itemIndex() == 0 ? cipher::RestDirection::Reverse : cipher::RestDirection::Forward;
    return material;
}

void TForm5::BitBtn2Click()
{
    cipher::OpenedCipherText opened;
    if (!accepted([&] {
            opened = cipher::openCipherText(cipher::cipherTextDigits(Memo1->toPlainText()),
                                            cipher::sixthDateDigit(Label6->text()));
        }))
        return;

    restartChain();
    CipherDigits = opened.cipherDigits;
    IndicatorGroup = opened.indicator.indicator;
    MessageDigits = opened.messageDigits;
    showIndicator(opened.indicator.groupIndex, int(opened.groups.size()));
    BitBtn3->setEnabled(true);
}

bool TForm5::isHayhanen() const
{
    return cipher::variantNamed(ComboBox1->currentData().toString()) == cipher::Variant::Hayhanen1953;
}

void TForm5::BitBtn3Click()
{
    if (isHayhanen())
        return hayhanenKeysStep();
    const cipher::KeyMaterial material = keyMaterial();
    cipher::KeyDerivation keys;
    cipher::BoardChoice board;
    if (!accepted([&] {
            keys = cipher::deriveKeys(material, IndicatorGroup);
            board = cipher::chooseBoard(material, keys);
        }))
        return;

    BitBtn3->setEnabled(false);
    BitBtn4->setEnabled(true);
    clearResultsFrom(3);
    keys_ = keys;
    FirstKey = keys.key1;
    SecondKey = keys.key2;
    showKeys(keys, board, material.direction);
}

void TForm5::hayhanenKeysStep()
{
    cipher::HayhanenDecoding decoding;
    if (!accepted([&] { decoding = cipher::decodeHayhanen(keyMaterial(), Memo1->toPlainText()); }))
        return;
    BitBtn3->setEnabled(false);
    BitBtn4->setEnabled(true);
    clearResultsFrom(3);
    hayhanen_ = decoding;
    FirstKey = decoding.keys.derivation.key1;
    SecondKey = decoding.keys.derivation.key2;
    showHayhanenKeys(decoding.keys);
}

void TForm5::BitBtn4Click()
{
    QString readOut;
    if (!accepted([&] {
            readOut = isHayhanen() ? hayhanen_.firstTransposition
                                   : cipher::undoSecondTransposition(MessageDigits, SecondKey);
        }))
        return;

    BitBtn4->setEnabled(false);
    BitBtn5->setEnabled(true);
    clearResultsFrom(4);
    if (isHayhanen())
        showWorkingTable(matrix(), hayhanen_.secondTable, ScrollBox1, matrixSurface_);
    else
        showMatrix();
    FirstTranspositionText = readOut;
    Memo2->setText(FirstTranspositionText);
}

void TForm5::BitBtn5Click()
{
    QString readOut;
    if (!accepted([&] {
            readOut = isHayhanen() ? hayhanen_.filledDigits
                                   : cipher::undoFirstTransposition(FirstTranspositionText, FirstKey);
        }))
        return;

    BitBtn5->setEnabled(false);
    BitBtn6->setEnabled(true);
    clearResultsFrom(5);
    if (isHayhanen())
        showWorkingTable(table(), hayhanen_.firstTable, ScrollBox2, tableSurface_);
    else
        showTable();
    CodeDigits = readOut;
    Memo3->setText(CodeDigits);
}

void TForm5::BitBtn6Click()
{
    if (isHayhanen()) {
        BitBtn6->setEnabled(false);
        clearResultsFrom(6);
        showRussianBoard(hayhanen_.board);
        DecodedText = hayhanen_.readableText;
        Memo4->setText(DecodedText);
        showDecodedText(hayhanen_.symbols);
        explainHayhanenText();
        return;
    }
    cipher::BoardChoice board;
    cipher::Desubstitution decoded;
    if (!accepted([&] {
            board = cipher::chooseBoard(keyMaterial(), keys_);
            decoded = cipher::desubstitute(CodeDigits, board.board, board.blanks);
        }))
        return;

    BitBtn6->setEnabled(false);
    clearResultsFrom(6);
    showBoard(board);

    DecodedText = decoded.text;
    Memo4->setText(DecodedText);
    showDecodedText(decoded.symbols);
}

