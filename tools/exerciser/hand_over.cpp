/*
 * Supplies the messages and key material the exerciser feeds to the decoding window, enters them
 * through the window's real widgets, and reads the fields back to judge whether they would decode
 * a given message. Messages come from the core, either encoded at random or the fixed 1953 one,
 * and key material can be altered in one input before it is entered. Afterwards the inputs are
 * captured as a plain value and compared with the message, so the verdict rests on what the fields
 * hold and not on what was meant to be typed. Random draws go through the caller's generator, so
 * their number and order are part of what a seed replays.
 */
#include "tools/exerciser/hand_over.h"

#include "tools/keyboard.h"

#include "cipher/hayhanen.h"
#include "cipher/russian_board.h"
#include "controls/memo.h"
#include "controls/radio_group.h"
#include "controls/up_down.h"
#include "decode_window/tform5.h"
#include "main_window/sample_key_material.h"
#include "text_rules/digits.h"
#include "text_rules/user_error.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace exerciser {
namespace {

// Failed encodings allowed before coreMessage falls back on the fixed message; counting starts at
// 0, so the fallback comes after the 51st failure.
constexpr int kAttempts = 50;
// Each letter is a single UTF-16 unit, so indexing by QChar gives a whole letter.
const QString kRussianLetters = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя");

// The result stays text because leading zeros count: a draw of 0, 0, 7 gives "007".
QString digits(RandomChoice& random, int count)
{
    QString result;
    for (int i = 0; i < count; ++i)
        result += QChar(u'0' + random.below(10));
    return result;
}

// The list must not be empty, since an index is drawn below its size.
QString pick(RandomChoice& random, const QStringList& items) { return items[random.below(int(items.size()))]; }

// A day or month whose last digit is the date's digit, as its spinner reaches it.
int spinnerValueOf(QChar digit) { return digit == u'0' ? 10 : digit.digitValue(); }

// The day is drawn independently of the month, and the year lies between 1900 and 2030.
// enterKeyMaterial later reads the first character as the day's digit, the second as the month's
// and the rest as the year.
QString randomDate(RandomChoice& random)
{
    const QString day = text_rules::twoDigits(1 + random.below(31));
    const QString month = text_rules::twoDigits(1 + random.below(12));
    return cipher::sixDigitDate(day, month, QString::number(1900 + random.below(131)));
}

QString randomKeyword(RandomChoice& random)
{
    if (random.chance(50))
        return pick(random, main_window::keywordItems());
    QString keyword;
    // Letters are added until the keyword is usable; from then on each pass has a 30 percent
    // chance of one more. The usability test runs again after each letter, so the loop can only
    // end on a usable keyword.
    while (!cipher::isUsableKeyword(keyword) || random.chance(30))
        keyword += QChar(u'A' + random.below(26));
    return keyword;
}

QString randomPhrase(RandomChoice& random, cipher::PhraseAlphabet alphabet)
{
    const bool russian = alphabet == cipher::PhraseAlphabet::Russian;
    if (!russian && random.chance(50))
        return pick(random, main_window::keyPhraseItems());
    QString phrase;
    // Between 24 and 63 characters, spaces included, so the number of letters is usually lower.
    const int length = 24 + random.below(40);
    while (phrase.size() < length) {
        if (random.chance(15))
            phrase += u' ';
        else if (russian)
            phrase += kRussianLetters[random.below(int(kRussianLetters.size()))];
        else
            phrase += QChar(u'a' + random.below(26));
    }
    return phrase;
}

QString russianText(RandomChoice& random, int length)
{
    // The space and the full stop stand here twice to be drawn twice as often as a comma or a
    // single digit.
    static const QString others = QStringLiteral("  ..,0123456789№");
    QString text;
    for (int i = 0; i < length; ++i)
        text += random.chance(75) ? kRussianLetters[random.below(int(kRussianLetters.size()))]
                                  : others[random.below(int(others.size()))];
    return text;
}

bool hasKeywordBoard(cipher::Variant variant)
{
    return cipher::rulesOf(variant).board == cipher::BoardKind::Keyword;
}

cipher::KeyMaterial randomMaterial(RandomChoice& random, cipher::Variant variant)
{
    const bool keywordBoard = hasKeywordBoard(variant);
    cipher::KeyMaterial material;
    material.keyword = keywordBoard ? randomKeyword(random) : cipher::kHayhanenKeyword;
    material.date = randomDate(random);
    material.randomNumber = digits(random, 5);
    material.phrase = randomPhrase(random, cipher::rulesOf(variant).phraseAlphabet());
    // Agent numbers run from 10 to 25, the range mistaken() also keeps to.
    material.agentNumber = QString::number(10 + random.below(16));
    if (keywordBoard) {
        // The decoding window's spinners hold the first blank at 1 to 8, the second above it.
        if (!random.chance(40)) {
            // With first = 8 the second can only be 9; with first = 1 it is 2 to 9. Without this
            // branch the blanks stay unset, which means they are computed from the message.
            const int first = 1 + random.below(8);
            material.blanks = cipher::Blanks{first, first + 1 + random.below(9 - first)};
        }
        material.direction = random.chance(50) ? cipher::RestDirection::Reverse : cipher::RestDirection::Forward;
    }
    return material;
}

// The blank positions a decoding of the cipher text on the keyword board uses: as set, or
// computed from its block.
std::optional<cipher::Blanks> blanksUsed(const cipher::KeyMaterial& material, const QString& cipherText)
{
    if (material.blanks)
        return material.blanks;
    try {
        // Only a full decoding reveals the computed blanks. The board must be the keyword one,
        // because std::get throws for any other alternative.
        return std::get<cipher::BoardChoice>(cipher::decode(cipher::Rules{}, material, cipherText).board).blanks;
    } catch (const text_rules::UserError&) {
        return std::nullopt;
    }
}

bool sameDigits(const QString& a, const QString& b)
{
    // Identical texts count as the same even when no digits can be read from them; otherwise only
    // the digits decide, and an unreadable text equals nothing else.
    if (a == b)
        return true;
    try {
        return cipher::cipherTextDigits(a) == cipher::cipherTextDigits(b);
    } catch (const text_rules::UserError&) {
        return false;
    }
}

void spinTo(controls::UpDown* spinner, int position)
{
    // The position is read again after each press, and the limit of 3000 ends the loop when the
    // spinner cannot reach the target.
    for (int clicks = 0; spinner->position() != position && clicks < 3000; ++clicks)
        spinner->press(spinner->position() < position ? controls::UpDown::Up : controls::UpDown::Down);
}

void click(QAbstractButton* button)
{
    // The point lies near the left edge because Qt's check boxes and radio buttons react only over
    // their indicator and label, so the middle of a wide one could miss.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// The same keyword, date, phrase and agent number and, on the keyword board, the same
// direction and blank positions whether set or computed.
bool sameKeys(const cipher::KeyMaterial& a, const cipher::KeyMaterial& b, cipher::Variant variant,
              const QString& cipherText)
{
    if (a.keyword != b.keyword || a.date != b.date || a.phrase != b.phrase || a.agentNumber != b.agentNumber)
        return false;
    if (!hasKeywordBoard(variant))
        return true;
    if (a.direction != b.direction)
        return false;
    // Both sides are resolved against the same cipher text. If one has blanks 2 and 5 set and the
    // other leaves them to be computed, they agree when the computation also gives 2 and 5.
    const std::optional<cipher::Blanks> blanks = blanksUsed(a, cipherText);
    // The first test is needed because two failed computations are both empty and would otherwise
    // compare equal.
    return blanks && blanks == blanksUsed(b, cipherText);
}

} // namespace

DecodeInputs DecodeInputs::of(const TForm5& form5)
{
    DecodeInputs inputs;
    inputs.variant =
        cipher::variantNamed(form5.ComboBox1->currentData().toString()).value_or(cipher::Variant::Workbench);
    cipher::KeyMaterial& material = inputs.material;
    material.keyword = form5.Edit2->text();
    // The date is taken from the label, while enterKeyMaterial sets it through two spinners and a
    // field.
    material.date = form5.Label6->text();
    material.phrase = form5.Edit6->text();
    material.agentNumber = form5.Edit7->text();
    // A checked box means computed blanks, so the spinner positions are then left out.
    if (!form5.CheckBox1->isChecked())
        material.blanks = cipher::Blanks{form5.UpDown5->position(), form5.UpDown6->position()};
    material.direction =
        form5.RadioGroup1->itemIndex() == 0 ? cipher::RestDirection::Reverse : cipher::RestDirection::Forward;
    inputs.cipherText = form5.Memo1->toPlainText();
    return inputs;
}

// Stricter than matches(): the cipher text must agree character for character, and set blanks
// differ from computed ones even where both give the same positions. The random number is not
// compared, as of() does not read it.
bool DecodeInputs::operator==(const DecodeInputs& other) const
{
    const cipher::KeyMaterial& a = material;
    const cipher::KeyMaterial& b = other.material;
    return variant == other.variant && cipherText == other.cipherText && a.keyword == b.keyword &&
           a.date == b.date && a.phrase == b.phrase && a.agentNumber == b.agentNumber && a.blanks == b.blanks &&
           a.direction == b.direction;
}

bool matches(const DecodeInputs& inputs, const MessageToDecode& message)
{
    return inputs.variant == message.variant && sameDigits(inputs.cipherText, message.cipherText) &&
           sameKeys(inputs.material, message.material, message.variant, message.cipherText);
}

// The returned variant can differ from the one asked for, because the fallback is a Hayhanen1953
// message; callers must go by message.variant. Each attempt draws new keys, fill and text, so one
// unlucky combination does not repeat.
MessageToDecode coreMessage(RandomChoice& random, cipher::Variant variant)
{
    for (int attempt = 0;; ++attempt) {
        MessageToDecode message;
        message.variant = variant;
        message.material = randomMaterial(random, variant);
        const QString fill = random.chance(50) ? cipher::fixedFillPattern() : digits(random, cipher::kRandomFillLength);
        const int length = random.chance(10) ? 100 + random.below(500) : 1 + random.below(100);
        try {
            const QString text = hasKeywordBoard(variant) ? typedText(random, length) : russianText(random, length);
            const cipher::Encoding encoding = cipher::encode(cipher::rulesOf(variant), message.material, text, fill);
            message.cipherText = encoding.finishedMessage;
            // The cleaned text is kept, not the typed one, since that is what was actually
            // encoded.
            message.plainTextStart = encoding.cleanedText;
            return message;
        } catch (const text_rules::UserError&) {
            // A text with nothing to encode, or too long for a table under these keys.
            if (attempt == kAttempts)
                return hollowNickelMessage();
        }
    }
}

MessageToDecode hollowNickelMessage()
{
    MessageToDecode message;
    message.variant = cipher::Variant::Hayhanen1953;
    message.material = cipher::hollowNickelKeyMaterial();
    message.cipherText = cipher::hollowNickelMessage();
    // The expected text comes from the core's own decoding, so the window is held to the core
    // here.
    message.plainTextStart =
        cipher::decode(cipher::rulesOf(message.variant), message.material, message.cipherText).text.text;
    return message;
}

cipher::KeyMaterial mistaken(RandomChoice& random, cipher::KeyMaterial material, cipher::Variant variant)
{
    // The keyword, the direction and the blanks only where the board takes them.
    switch (random.below(hasKeywordBoard(variant) ? 6 : 3)) {
    case 0: {
        // Moves to the neighbouring number without leaving the range: 10 becomes 11, 25 becomes
        // 24.
        const int agent = material.agentNumber.toInt();
        material.agentNumber = QString::number(agent == 25 ? 24 : agent + 1);
        break;
    }
    case 1:
        // Only the day's digit changes, and 9 wraps to 0 so that it stays one digit.
        material.date[0] = QChar(u'0' + (material.date[0].digitValue() + 1) % 10);
        break;
    case 2:
        material.phrase = randomPhrase(random, cipher::rulesOf(variant).phraseAlphabet());
        break;
    case 3:
        material.keyword = randomKeyword(random);
        break;
    case 4:
        material.direction = material.direction == cipher::RestDirection::Reverse ? cipher::RestDirection::Forward
                                                                                  : cipher::RestDirection::Reverse;
        break;
    default:
        // Set blanks turn into computed ones, and computed ones into 2 and 5.
        material.blanks = material.blanks ? std::nullopt : std::optional(cipher::Blanks{2, 5});
        break;
    }
    return material;
}

void chooseItem(QComboBox* box, int item)
{
    // Open the list and click the item, as a user chooses one.
    box->showPopup();
    QAbstractItemView* view = box->view();
    const QModelIndex index = box->model()->index(item, box->modelColumn());
    // Scrolling comes first because visualRect is relative to the viewport, and an item out of
    // view would give a point outside it.
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    // Hovering makes the item current, and the popup takes its current item when the button is
    // released.
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

void chooseVariant(TForm5& form5, cipher::Variant variant)
{
    const int item = form5.ComboBox1->findData(cipher::variantName(variant));
    // The list is left alone when the variant is already chosen, so no needless change is
    // triggered.
    if (form5.ComboBox1->currentIndex() != item)
        chooseItem(form5.ComboBox1, item);
}

void enterKeyMaterial(TForm5& form5, const cipher::KeyMaterial& material, cipher::Variant variant)
{
    pasteText(form5.Edit2, material.keyword);
    spinTo(form5.UpDown1, spinnerValueOf(material.date[0]));
    spinTo(form5.UpDown2, spinnerValueOf(material.date[1]));
    pasteText(form5.Edit5, material.date.mid(2));
    pasteText(form5.Edit6, material.phrase);
    pasteText(form5.Edit7, material.agentNumber);
    if (!hasKeywordBoard(variant))
        return;
    // Checked means computed, so a click is due when the box is checked although blanks are given,
    // or unchecked although none are.
    if (form5.CheckBox1->isChecked() == material.blanks.has_value())
        click(form5.CheckBox1);
    if (material.blanks) {
        // The first blank goes before the second, which the window holds above it.
        spinTo(form5.UpDown5, material.blanks->first);
        spinTo(form5.UpDown6, material.blanks->second);
    }
    // Item 0 is Reverse, the same mapping DecodeInputs::of reads back.
    click(form5.RadioGroup1->item(material.direction == cipher::RestDirection::Reverse ? 0 : 1));
}

void pasteText(QWidget* field, const QString& text)
{
    QWidget* target = tools::keyTarget(field);
    target->setFocus();
    QGuiApplication::clipboard()->setText(text);
    // Selecting everything first makes the paste replace the old text instead of adding to it. The
    // application's clipboard keeps the pasted text afterwards.
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

} // namespace exerciser
