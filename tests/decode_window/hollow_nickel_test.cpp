/*
 * Drives the decode window with the 1953 Häyhänen message and pins both the intermediate working
 * and the final text. BitBtn8 fills in the variant, key material and groups, and the step buttons
 * then derive the keys, undo the two transpositions and read the board. A refused key is compared
 * with the message the core itself throws for the same input. The remaining tests switch variant,
 * message or interface language and check that nothing particular to the historical message stays
 * behind.
 */
#include "tests/decode_window/decode_fixture.h"
#include "tests/support/language_scope.h"

#include "cipher/hayhanen.h"
#include "controls/status_bar.h"
#include "text_rules/user_error.h"
#include "translations/language.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

using namespace test_support;

namespace {

// The derivation uses the first twenty letters, without blanks or hyphen: ТОЛЬКОСЛЫШ and
// НОНАУЛИЦЕГ, the two halves that Label8 shows with their ranks.
const QString kPhrase = QStringLiteral("Только слышно на улице где-то одинокая бродит гармонь");

class DecodeHollowNickel : public DecodeFixture {
protected:
    // Asserts nothing itself, so a caller that needs a complete decoding has to check messages()
    // first.
    void loadAndDecode()
    {
        click(&form5(), QStringLiteral("BitBtn8"));
        pressEnabledSteps();
    }

    // Reads the first count cells whether or not they are visible, so count must be the width of
    // the key and within the grid. The blank between the ranks keeps 1 3 apart from 13.
    static QString ranksText(const cells::CellGrid& heads, int count)
    {
        QStringList ranks;
        for (int i = 0; i < count; ++i)
            ranks << heads.text(i);
        return ranks.join(u' ');
    }

    // Counts by the visible flag alone, so a cell that is shown but empty still counts. Tests of
    // the characters themselves go through visibleTexts.
    static int visibleCount(const cells::CellGrid& grid)
    {
        int count = 0;
        for (int i = 0; i < grid.size(); ++i)
            count += grid.at(i).visible ? 1 : 0;
        return count;
    }
};

TEST_F(DecodeHollowNickel, TheButtonSetsTheVariantTheKeyMaterialAndTheGroups)
{
    click(&form5(), QStringLiteral("BitBtn8"));
    EXPECT_EQ(form5().ComboBox1->currentText(), QStringLiteral("Häyhänen 1953"));
    EXPECT_EQ(form5().Edit2->text(), QStringLiteral("СНЕГОПАД"));
    EXPECT_EQ(form5().Edit3->text(), QStringLiteral("03"));
    EXPECT_EQ(form5().Edit4->text(), QStringLiteral("09"));
    EXPECT_EQ(form5().Edit5->text(), QStringLiteral("1945"));
    // The date is the last digit of the day, the last digit of the month and the whole year: 03,
    // 09 and 1945 give 3, 9 and 1945.
    EXPECT_EQ(form5().Label6->text(), QStringLiteral("391945"));
    EXPECT_EQ(form5().Edit6->text(), kPhrase);
    EXPECT_EQ(form5().Edit7->text(), QStringLiteral("13"));
    EXPECT_EQ(form5().UpDown4->position(), 13);
    // Any run of blanks or line breaks separates two groups, and SkipEmptyParts keeps a trailing
    // break from counting as a group. One of the 207 groups is the indicator, which leaves 206
    // times 5, or 1030, message digits.
    EXPECT_EQ(form5().Memo1->toPlainText().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size(),
              207);
    // Blank positions and rest alphabet mean nothing on the 1953 board.
    EXPECT_FALSE(form5().CheckBox1->isEnabled());
    EXPECT_FALSE(form5().RadioGroup1->isEnabled());
    EXPECT_FALSE(form5().UpDown5->isEnabled());
}

TEST_F(DecodeHollowNickel, EveryStepShowsThePublishedWorking)
{
    loadAndDecode();
    // Fatal, because after a refused step the grids below would hold no results and every later
    // comparison would fail for the same reason.
    ASSERT_EQ(messages(), std::vector<controls::ShownMessage>());
    EXPECT_FALSE(form5().BitBtn6->isEnabled());

    // The indicator: the fifth group from the end.
    EXPECT_EQ(form5().Edit1->text(), QStringLiteral("20818"));
    // The fifth group from the end of 207 is number 207 - 5 + 1 = 203, counted from 1.
    EXPECT_EQ(form5().Label5->text(), QStringLiteral("Gruppe 203 von 207 - Nachricht: 1030 Ziffern"));

    // The derivation: the block, the widths from its last row, the Russian ranks.
    EXPECT_EQ(visibleTexts(form5().BlockCells, [](const cells::Cell&) { return true; }).join(QString()),
              QStringLiteral("42178097726385896498913375037704602530474062783411"));
    // Each width is the agent number 13 plus a digit of the block's last row, 4062783411: y = 4
    // gives 17 and x = 1 gives 14. The row ends in two equal digits, so y comes from the 4 before
    // them.
    EXPECT_EQ(form5().Label3->text(), QStringLiteral("17; 14"));
    EXPECT_EQ(form5().Label7->text(), QStringLiteral("x = 1, y = 4"));
    // Equal letters are ranked from left to right and the tenth rank is written 0. In the first
    // half К is 1, the two Л are 2 and 3, the two О are 4 and 5, and Ь, last in the alphabet, gets
    // 0.
    EXPECT_EQ(form5().Label8->text(), QStringLiteral("ТОЛЬКОСЛЫШ НОНАУЛИЦЕГ\n7420156398 6871954032"));

    // Both tables headed by their sequenced keys; the matrix as tall as the message needs.
    EXPECT_EQ(ranksText(form5().TableColumnHeads, 17), QStringLiteral("14 8 16 2 3 1 13 4 9 10 5 11 15 17 6 12 7"));
    EXPECT_EQ(ranksText(form5().MatrixColumnHeads, 14), QStringLiteral("5 13 2 9 7 6 14 8 3 12 10 11 1 4"));
    // 1030 digits in 14 columns fill 73 rows, which is 1022 cells, and leave 8 digits for a 74th
    // row.
    EXPECT_EQ(visibleCount(form5().MatrixRowHeads), 74);
    EXPECT_EQ(visibleCount(form5().MatrixCells), 1030);
    const QStringList matrixDigits = visibleTexts(form5().MatrixCells, [](const cells::Cell&) { return true; });
    // Counts characters where the line before last counts cells, so a visible cell left blank
    // would show up here as a missing digit.
    EXPECT_EQ(matrixDigits.join(QString()).size(), 1030);
    // Green marks the cells inside the triangles. The check is a lower bound only and shows that
    // the triangles were laid, not where they run.
    EXPECT_GT(visibleTexts(form5().MatrixCells,
                           [](const cells::Cell& c) { return c.background == cells::colours::clMoneyGreen; })
                  .size(),
              100);
    // The scrolled widget must be exactly as tall as the 74 rows: shorter would cut off the last
    // digits, taller would scroll into empty space.
    EXPECT_EQ(form5().ScrollBox1->widget()->height(), decode_window::DecodeTable::rowsHeight(74));
    EXPECT_GT(form5().ScrollBox1->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(visibleTexts(form5().TableCells, [](const cells::Cell&) { return true; }).join(QString()),
              form5().results().codeDigits);
    EXPECT_EQ(form5().Memo3->text(), form5().results().codeDigits);

    // The board under its headers, three lower rows labelled by the blank columns' headers.
    EXPECT_EQ(texts(form5().BoardColumnHeads).join(QString()), QStringLiteral("5073894612"));
    EXPECT_EQ(texts(form5().BoardTopRow).mid(0, 7).join(QString()), QStringLiteral("СНЕГОПА"));
    EXPECT_EQ(texts(form5().BoardRowLabels).join(QString()), QStringLiteral("612"));
    EXPECT_EQ(visibleCount(form5().BoardLowerRows), 30);
    // Ten cells make a row, so index 4 is row 6 under header 8, code 68, and index 29 is row 2
    // under header 2, code 22.
    EXPECT_EQ(form5().BoardLowerRows.text(4), QStringLiteral("№"));
    EXPECT_EQ(form5().BoardLowerRows.text(29), QStringLiteral("пвт"));

    // The raw symbols in the cells, the whole readable text in the memo.
    EXPECT_TRUE(texts(form5().TextCells).contains(QStringLiteral("н/т")));
    // The text opens with paragraph 1 although the cells do not: the message was enciphered from
    // its middle, and the start sign in the cells tells where the beginning lies.
    EXPECT_TRUE(form5().results().decodedText.startsWith(QStringLiteral("1.")));
    EXPECT_TRUE(form5().results().decodedText.endsWith(QStringLiteral("3ДЕКАБРЯ")));
    EXPECT_EQ(form5().Memo4->text(), form5().results().decodedText);
    // The sign that switches to figures and back is worked off in the readable text and must not
    // be left standing in it.
    EXPECT_FALSE(form5().results().decodedText.contains(QStringLiteral("н/ц")));

    const QStringList panels = form5().StatusBar1->panelTexts();
    EXPECT_EQ(panels[1], QStringLiteral("207"));
    EXPECT_EQ(panels[3], QStringLiteral("20818"));
    EXPECT_EQ(panels[5], QStringLiteral("1030"));
    EXPECT_EQ(panels[7], QStringLiteral("17; 14"));
}

TEST_F(DecodeHollowNickel, BadKeyMaterialGetsTheCoresMessageAndChangesNothing)
{
    // Each entry spoils one field: a keyword in Latin letters, a phrase of only 12 letters where
    // the derivation takes 20, and an agent number changed from 13 to 9.
    const std::function<void()> spoil[] = {
        [this] { paste(QStringLiteral("Edit2"), QStringLiteral("SCHWARZWALD")); },
        [this] { paste(QStringLiteral("Edit6"), QStringLiteral("Только слышно")); },
        [this] { paste(QStringLiteral("Edit7"), QStringLiteral("9")); },
    };
    int index = 0;
    for (const auto& change : spoil) {
        SCOPED_TRACE(index++);
        // Loads the full key material again, so that the field spoiled in the round before is good
        // once more and only one is bad at a time.
        click(&form5(), QStringLiteral("BitBtn8"));
        change();
        QString expected;
        try {
            // Only the three fields that the rounds spoil are copied from the window. The date and
            // the rest stay those of the historical material, which BitBtn8 has also put into the
            // fields.
            cipher::KeyMaterial material = cipher::hollowNickelKeyMaterial();
            material.keyword = form5().Edit2->text();
            material.phrase = form5().Edit6->text();
            material.agentNumber = form5().Edit7->text();
            cipher::decode(cipher::rulesOf(cipher::Variant::Hayhanen1953), material, form5().Memo1->toPlainText());
        } catch (const text_rules::UserError& e) {
            expected = e.message();
        }
        // If the core accepted the material, nothing was thrown and expected is still empty. The
        // round would then prove nothing, so it stops here.
        ASSERT_FALSE(expected.isEmpty());
        // From here on only the two presses can add a message, which makes the count of exactly
        // one below meaningful.
        clearMessages();
        click(&form5(), QStringLiteral("BitBtn2"));
        click(&form5(), QStringLiteral("BitBtn3"));
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].text, expected);
        // A refused derivation hands nothing on: its own button stays open for another try, the
        // next one stays shut and the key still reads as not derived.
        EXPECT_TRUE(form5().BitBtn3->isEnabled());
        EXPECT_FALSE(form5().BitBtn4->isEnabled());
        EXPECT_EQ(form5().Label1->text(), QStringLiteral("???"));
    }
}

TEST_F(DecodeHollowNickel, BackInTheStandardVariantAStandardMessageDecodesAsBefore)
{
    loadAndDecode();
    select(&form5(), QStringLiteral("ComboBox1"), 0);
    EXPECT_EQ(form5().ComboBox1->currentText(), QStringLiteral("Standard (Werkbank)"));
    EXPECT_TRUE(form5().CheckBox1->isEnabled());
    // Index 20 is the first cell of a third lower row. The standard board has two blanks and so
    // two lower rows, cells 0 to 19.
    EXPECT_FALSE(form5().BoardLowerRows.at(20).visible);
    // Changing the variant leaves the Russian key material in the fields. The main window's
    // material has to replace it before a message encoded with that material can be read.
    click(&form5(), QStringLiteral("BitBtn7"));
    paste(QStringLiteral("Memo1"), encodeAtStart(QStringLiteral("Treffen um zwölf Uhr am alten Hafen.")).finishedMessage);
    pressEnabledSteps();
    ASSERT_EQ(messages(), std::vector<controls::ShownMessage>());
    // Only the beginning is compared, because the fill digits at the end of the message decode to
    // further characters.
    EXPECT_TRUE(form5().results().decodedText.startsWith(QStringLiteral("TREFFEN/UM/ZWOELF/UHR/AM/ALTEN/HAFEN.")));
    EXPECT_EQ(texts(form5().BoardColumnHeads).join(QString()), QStringLiteral("0123456789"));
    EXPECT_EQ(form5().Label8->text(), QString());
    EXPECT_EQ(form5().StatusBar1->panelTexts()[9], QStringLiteral("8 und 9"));
    // Its few rows need no scrolling.
    EXPECT_EQ(form5().ScrollBox1->verticalScrollBar()->maximum(), 0);
}

// The walkthrough explains itself: the whole text in a box it fits in, beside it the
// program's translation; where the start sign stands in the view; what the signs and the
// width digits mean.
TEST_F(DecodeHollowNickel, TheDecodedMessageFitsItsBoxBesideItsTranslationAndIsExplained)
{
    loadAndDecode();
    // Pins the length, so that the check for fitting below is made with the whole message and not
    // with a shortened one.
    ASSERT_EQ(form5().results().decodedText.size(), 622);
    for (controls::Memo* box : {form5().Memo4, form5().Memo5}) {
        SCOPED_TRACE(box->objectName().toStdString());
        // isVisibleTo asks whether the box would show if the form did, so the answer does not
        // depend on the form itself being on screen.
        EXPECT_TRUE(box->isVisibleTo(&form5()));
        EXPECT_EQ(box->verticalScrollBar()->maximum(), 0) << "the text does not fit";
    }
    EXPECT_LE(form5().Memo4->geometry().right(), form5().Memo5->x());
    EXPECT_TRUE(form5().Memo5->toPlainText().startsWith(QStringLiteral("1. Wir gratulieren zur glücklichen Ankunft.")));
    EXPECT_TRUE(form5().Memo5->toPlainText().contains(QStringLiteral("5. Das Paket haben wir Ihrer Frau")));

    const int start = int(texts(form5().TextCells).indexOf(QStringLiteral("н/т")));
    // indexOf gives -1 when the sign is missing, so this one check rejects both a missing sign and
    // a sign in the very first cell.
    ASSERT_GT(start, 0) << "the sender began in the middle";
    // The cell index becomes a row and a column counted from 1: index 0 is row 1, column 1, and
    // index kTextColumns is row 2, column 1.
    EXPECT_TRUE(form5().StaticText20->text().contains(
        QStringLiteral("н/т in Zeile %1, Spalte %2").arg(start / TForm5::kTextColumns + 1).arg(start % TForm5::kTextColumns + 1)))
        << form5().StaticText20->text().toStdString();
    EXPECT_TRUE(form5().StaticText16->text().contains(QStringLiteral("н/т")));
    EXPECT_FALSE(form5().StaticText16->text().contains(QStringLiteral("Füllziffern")));

    EXPECT_TRUE(form5().StaticText19->isVisibleTo(&form5()));
    for (const char* sign : {"н/ц", "н/т", "пвт"}) {
        EXPECT_TRUE(form5().StaticText19->text().contains(QString::fromUtf8(sign))) << sign;
        EXPECT_TRUE(form5().StaticText19->toolTip().contains(QString::fromUtf8(sign))) << sign;
    }
    for (QLabel* widths : {form5().StaticText17, form5().Label7}) {
        EXPECT_TRUE(widths->toolTip().contains(QStringLiteral("x ist die letzte Ziffer"))) << widths->objectName().toStdString();
        EXPECT_TRUE(widths->toolTip().contains(QStringLiteral("Agenten-Kennzahl + y")));
    }
}

// The translation belongs to the historical message alone; the program's own variant keeps
// the note on the fill digits and no signs of the 1953 board.
TEST_F(DecodeHollowNickel, AnotherMessageGetsNoTranslationAndTheStandardVariantItsFillNote)
{
    click(&form5(), QStringLiteral("BitBtn8"));
    cipher::KeyMaterial material = cipher::hollowNickelKeyMaterial();
    // A random number of its own gives the message its own indicator group. Everything else equals
    // what BitBtn8 put into the fields, so the window can decode it without further input.
    material.randomNumber = QStringLiteral("38275");
    paste(QStringLiteral("Memo1"),
          cipher::encode(cipher::rulesOf(cipher::Variant::Hayhanen1953), material,
                         QStringLiteral("Встреча в полдень у старого моста."))
              .finishedMessage);
    pressEnabledSteps();
    ASSERT_EQ(messages(), std::vector<controls::ShownMessage>());
    ASSERT_TRUE(form5().results().decodedText.startsWith(QStringLiteral("ВСТРЕЧА")));
    // Variant and key material are still the historical ones at this point, so it is the message
    // that decides whether a translation is shown.
    EXPECT_FALSE(form5().Memo5->isVisibleTo(&form5()));
    EXPECT_TRUE(form5().Memo5->toPlainText().isEmpty());
    // With the translation gone the decoded text takes over the wider, single-box layout.
    EXPECT_EQ(form5().Memo4->width(), TForm5::kPlainTextWidth);

    select(&form5(), QStringLiteral("ComboBox1"), 0);
    EXPECT_TRUE(form5().StaticText16->text().contains(QStringLiteral("Füllziffern")));
    EXPECT_FALSE(form5().StaticText19->isVisibleTo(&form5()));
    EXPECT_FALSE(form5().StaticText20->text().contains(QStringLiteral("н/т")));
}

// The English interface shows the program's English translation under an English label, line
// for line as the German one, and it fits the same box; the decoded text stays the Russian one.
class DecodeHollowNickelInEnglish : public DecodeHollowNickel {
protected:
    // Spoken from before the windows are built until after they are gone.
    test_support::LanguageScope english_{translations::Language::English};
};

TEST_F(DecodeHollowNickelInEnglish, TheTranslationIsTheEnglishOneAndFitsItsBox)
{
    loadAndDecode();
    ASSERT_EQ(messages(), std::vector<controls::ShownMessage>());
    EXPECT_TRUE(form5().results().decodedText.startsWith(QStringLiteral("1.ПОЗДРАВЛЯЕМ")))
        << form5().results().decodedText.left(20).toStdString();
    EXPECT_EQ(form5().StaticText21->text(), QStringLiteral("English translation:"));
    const QString translation = form5().Memo5->toPlainText();
    EXPECT_TRUE(translation.startsWith(QStringLiteral("1. We congratulate you on your safe arrival."))) << translation.toStdString();
    EXPECT_TRUE(translation.contains(QStringLiteral("5. We handed the parcel to your wife")));
    // The blank after the word keeps the search to the German pronoun standing on its own.
    EXPECT_FALSE(translation.contains(QStringLiteral("Wir "))) << "German left in the English translation";
    // Numbered paragraphs 1 to 5 and the signature, as in the German text.
    EXPECT_EQ(translation.split(u'\n').size(), 6);
    EXPECT_EQ(form5().Memo5->verticalScrollBar()->maximum(), 0) << "the English translation does not fit";
    EXPECT_LE(form5().StaticText21->geometry().right(), form5().GroupBox8->width());
}

TEST_F(DecodeHollowNickel, TheProbeReportsTheNewControls)
{
    click(&form5(), QStringLiteral("BitBtn8"));
    // Looking up a missing name in a QJsonObject gives an empty object and then an empty string,
    // so an unreported control fails the comparison instead of stopping the run.
    const QJsonObject controls = form5State().value(QStringLiteral("controls")).toObject();
    EXPECT_EQ(controls.value(QStringLiteral("BitBtn8")).toObject().value(QStringLiteral("text")).toString(),
              QStringLiteral("&Hollow-Nickel-Nachricht (1953) laden"));
    EXPECT_EQ(controls.value(QStringLiteral("ComboBox1")).toObject().value(QStringLiteral("text")).toString(),
              QStringLiteral("Häyhänen 1953"));
    EXPECT_TRUE(controls.contains(QStringLiteral("ScrollBox1")));
}

} // namespace
