/*
 * Tests the decode window from its hidden state at start to closing and reopening. The first
 * fixture checks geometry, typing and the take-over of the main window's key material, the second
 * runs the five step buttons on messages encoded by the core. Each step opens the next one, and
 * any changed input empties all results and leaves only the first step open. The results are read
 * back from the labels, grids, memos, status bar, the shared work and the probe's JSON, which all
 * have to agree.
 */
#include "tests/decode_window/decode_fixture.h"

#include "controls/builders.h"
#include "controls/radio_group.h"
#include "controls/status_bar.h"
#include "main_window/sample_key_material.h"

#include <QMenuBar>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QScrollBar>

using namespace test_support;

namespace {

class DecodeWindowAtStart : public AppFixture {};

TEST_F(DecodeWindowAtStart, ExistsHiddenAndFitsTheScreen)
{
    TForm5& form5 = project().form5();
    EXPECT_EQ(form5.objectName(), QStringLiteral("Form5"));
    EXPECT_EQ(form5.windowTitle(), QStringLiteral("DER VIC-Code - Decoding"));
    EXPECT_FALSE(form5.isVisible());
    // The outer bounds are compared, frame and title bar included. The next line ties them to the
    // inner size, which is 16 narrower and 39 lower.
    EXPECT_TRUE(QRect(0, 0, 1440, 900).contains(form5.formBounds())) << "outer bounds off a 1440 x 900 screen";
    EXPECT_EQ(form5.size(), QSize(form5.formBounds().width() - 16, form5.formBounds().height() - 39));
}

// On a 1366-pixel screen the window scrolls only up and down: every control, the buttons'
// captions included, lies within the width left beside the scroll bar.
TEST_F(DecodeWindowAtStart, EveryControlLiesWithinALaptopScreensWidth)
{
    TForm5& form5 = project().form5();
    // A scroll bar made only to be measured gives the width under the style in use, which a fixed
    // number would not.
    const int barExtent = QScrollBar(Qt::Vertical).sizeHint().width();
    const int viewWidth = 1366 - 2 * controls::FormBase::kFrameSide - barExtent;
    for (QWidget* control : form5.findChildren<QWidget*>()) {
        // Passes over widgets that are not known controls, those that would stay hidden even with
        // the form open, and the form's direct children. The form itself need not be shown for
        // isVisibleTo.
        if (controls::kindOf(control).isEmpty() || !control->isVisibleTo(&form5) || control->parentWidget() == &form5)
            continue;
        // Maps the right edge into the form's coordinates, because x() alone is relative to the
        // group or panel that holds the control.
        const int right = control->mapTo(&form5, QPoint(control->width(), 0)).x();
        EXPECT_LE(right, viewWidth) << control->objectName().toStdString();
    }
}

TEST_F(DecodeWindowAtStart, DayAndMonthTakeTypedDigitsAsTheYearDoes)
{
    click(&form1(), QStringLiteral("BitBtn9"));
    TForm5& form5 = project().form5();
    for (QLineEdit* field : {form5.Edit3, form5.Edit4}) {
        ASSERT_TRUE(field->isEnabled()) << field->objectName().toStdString();
        ASSERT_TRUE(field->focusPolicy() & Qt::TabFocus) << field->objectName().toStdString();
        field->setFocus();
        // With everything selected the first key replaces the old value. Without it the digits
        // would be added to what the field already holds.
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("05"));
    }
    EXPECT_EQ(form5.UpDown1->position(), 5);
    EXPECT_EQ(form5.UpDown2->position(), 5);
    // Day and month each give their last digit to the date, so 05 and 05 become 55 before the
    // year.
    EXPECT_EQ(form5.Label6->text(), QStringLiteral("55") + form5.Edit5->text());
}

TEST_F(DecodeWindowAtStart, TheMainWindowButtonOpensIt)
{
    auto* button = control<QPushButton>(&form1(), QStringLiteral("BitBtn9"));
    EXPECT_EQ(button->text(), QStringLiteral("E&ntschlüsseln …"));
    // In the title strip, above the panel that starts right under the menu bar.
    EXPECT_EQ(button->parentWidget(), &form1());
    // Measured and not fixed, since the height of a menu bar depends on style and font. The
    // positions below are offsets from it.
    const int bar = form1().MenuBar->height();
    EXPECT_EQ(form1().Panel1->pos(), QPoint(0, bar));
    EXPECT_EQ(button->geometry(), QRect(200, 8 + bar, 90, 25));
    click(&form1(), QStringLiteral("BitBtn9"));
    EXPECT_TRUE(project().form5().isVisible());
    EXPECT_TRUE(form1().isVisible());
}

TEST_F(DecodeWindowAtStart, OpeningTakesTheMainWindowsKeyMaterialOver)
{
    // The inputs are moved off their start values before opening, so that a window showing its own
    // defaults could not pass for one that took the values over.
    select(&form1(), QStringLiteral("ComboBox1"), 3);
    spinUp(&form1(), QStringLiteral("UpDown3"));
    spinDown(&form1(), QStringLiteral("UpDown4"));
    select(&form1(), QStringLiteral("ComboBox3"), 2);
    spinUp(&form1(), QStringLiteral("UpDown6"));
    spinDown(&form1(), QStringLiteral("UpDown1"));
    // Clicks near the left edge, on the radio button's mark, because a click in the empty part of
    // the widget need not select it.
    QTest::mouseClick(form1().RadioGroup1->item(0), Qt::LeftButton, {}, QPoint(6, 8));

    click(&form1(), QStringLiteral("BitBtn9"));
    TForm5& form5 = project().form5();
    EXPECT_EQ(form5.Edit2->text(), form1().ComboBox1->currentText());
    EXPECT_EQ(form5.Edit3->text(), QStringLiteral("18"));
    EXPECT_EQ(form5.Edit4->text(), QStringLiteral("10"));
    EXPECT_EQ(form5.Edit5->text(), QStringLiteral("1989"));
    // The last digits of day 18 and month 10 are 8 and 0, and the year follows them whole.
    EXPECT_EQ(form5.Label6->text(), QStringLiteral("801989"));
    EXPECT_EQ(form5.Edit6->text(), main_window::keyPhraseItems()[2]);
    EXPECT_EQ(form5.Edit7->text(), QStringLiteral("14"));
    EXPECT_EQ(form5.UpDown5->position(), 7);
    EXPECT_EQ(form5.Edit8->text(), QStringLiteral("7"));
    EXPECT_EQ(form5.UpDown6->position(), 9);
    EXPECT_EQ(form5.Edit9->text(), QStringLiteral("9"));
    EXPECT_FALSE(form5.CheckBox1->isChecked());
    EXPECT_EQ(form5.RadioGroup1->itemIndex(), 0);
}

class DecodeWindow : public DecodeFixture {
protected:
    // Gives the states in the order of the chain, BitBtn2 to BitBtn6, so {true, false, true,
    // false, false} means that the keys are derived and BitBtn4 is next.
    std::vector<bool> enabledSteps()
    {
        std::vector<bool> enabled;
        for (QPushButton* step : {form5().BitBtn2, form5().BitBtn3, form5().BitBtn4, form5().BitBtn5, form5().BitBtn6})
            enabled.push_back(step->isEnabled());
        return enabled;
    }
};

TEST_F(DecodeWindow, EachStepHandsOnToTheNextAndTheFirstStaysOpen)
{
    paste(QStringLiteral("Memo1"), encodeAtStart(QStringLiteral("Ankunft Freitag")).finishedMessage);
    EXPECT_EQ(enabledSteps(), (std::vector<bool>{true, false, false, false, false}));
    click(&form5(), QStringLiteral("BitBtn2"));
    // The first button stays open after its press, while each later one shuts itself when it opens
    // its successor.
    EXPECT_EQ(enabledSteps(), (std::vector<bool>{true, true, false, false, false}));
    click(&form5(), QStringLiteral("BitBtn3"));
    EXPECT_EQ(enabledSteps(), (std::vector<bool>{true, false, true, false, false}));
    click(&form5(), QStringLiteral("BitBtn4"));
    EXPECT_EQ(enabledSteps(), (std::vector<bool>{true, false, false, true, false}));
    // The first step starts the chain again from wherever it stands.
    click(&form5(), QStringLiteral("BitBtn2"));
    // Pressed while BitBtn5 was open, the first step shuts it again and opens BitBtn3, so no step
    // can run on results of an earlier start.
    EXPECT_EQ(enabledSteps(), (std::vector<bool>{true, true, false, false, false}));
    click(&form5(), QStringLiteral("BitBtn3"));
    click(&form5(), QStringLiteral("BitBtn4"));
    click(&form5(), QStringLiteral("BitBtn5"));
    EXPECT_EQ(enabledSteps(), (std::vector<bool>{true, false, false, false, true}));
    click(&form5(), QStringLiteral("BitBtn6"));
    // The last step has no successor and only closes itself.
    EXPECT_EQ(enabledSteps(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_TRUE(form5().results().decodedText.startsWith(QStringLiteral("ANKUNFT/FREITAG")));
}

// What the fields hold and the steps worked out is in the work after each press and change.
TEST_F(DecodeWindow, TheWorkFollowsTheFieldsAndTheSteps)
{
    const QString message = encodeAtStart(QStringLiteral("Ankunft Freitag")).finishedMessage;
    paste(QStringLiteral("Memo1"), message);
    pressEnabledSteps();
    const work::Decoding& decoding = work().decoding();
    EXPECT_EQ(decoding.cipherText, message);
    EXPECT_FALSE(decoding.hayhanen1953);
    EXPECT_EQ(decoding.keyMaterial.keyword, form5().Edit2->text());
    EXPECT_EQ(decoding.keyMaterial.date, form5().Label6->text());
    EXPECT_EQ(decoding.keyMaterial.agentNumber, form5().Edit7->text());
    EXPECT_EQ(decoding.indicatorGroup, form5().Edit1->text());
    EXPECT_EQ(decoding.firstKey, form5().Label1->text());
    EXPECT_EQ(decoding.codeDigits, form5().Memo3->text());
    EXPECT_TRUE(decoding.decodedText.startsWith(QStringLiteral("ANKUNFT/FREITAG")));

    paste(QStringLiteral("Edit6"), QStringLiteral("Ein anderer Kennsatz für den Test"));
    // The phrase arrives in the work without any step being pressed, and in the same moment the
    // results worked out under the old phrase are gone.
    EXPECT_EQ(work().decoding().keyMaterial.phrase, QStringLiteral("Ein anderer Kennsatz für den Test"));
    EXPECT_TRUE(work().decoding().decodedText.isEmpty());
    EXPECT_TRUE(work().decoding().indicatorGroup.isEmpty());
}

// Whatever the change, no step's result of the inputs before stays in view.
TEST_F(DecodeWindow, AChangedInputSendsTheChainBackToTheIndicatorStepAndClearsTheResults)
{
    const QString message = encodeAtStart(QStringLiteral("Ankunft Freitag")).finishedMessage;
    // One entry for each way an input can change: message, key fields, spin buttons, options,
    // variant and the two loading buttons. BitBtn7 is among them although it writes the same key
    // material a second time, so taking over clears the results even then.
    const std::function<void()> changes[] = {
        [this] { paste(QStringLiteral("Memo1"), QStringLiteral("12345 67890")); },
        [this] { paste(QStringLiteral("Edit2"), QStringLiteral("SCHWARZWALD")); },
        [this] { spinUp(&form5(), QStringLiteral("UpDown1")); },
        [this] { paste(QStringLiteral("Edit5"), QStringLiteral("1990")); },
        [this] { paste(QStringLiteral("Edit6"), QStringLiteral("Ein anderer Kennsatz für den Test")); },
        [this] { spinUp(&form5(), QStringLiteral("UpDown4")); },
        [this] { spinDown(&form5(), QStringLiteral("UpDown5")); },
        [this] { click(&form5(), QStringLiteral("CheckBox1")); },
        [this] { QTest::mouseClick(form5().RadioGroup1->item(0), Qt::LeftButton, {}, QPoint(6, 8)); },
        [this] { click(&form5(), QStringLiteral("BitBtn7")); },
        [this] { select(&form5(), QStringLiteral("ComboBox1"), 1); },
        // The 1953 message with its key material.
        [this] { click(&form5(), QStringLiteral("BitBtn8")); },
    };
    int index = 0;
    for (const auto& change : changes) {
        SCOPED_TRACE(index++);
        // Undoes the change of the round before. After the entry that selects the 1953 variant,
        // for example, this brings back the standard variant and the main window's key, without
        // which the message could not be decoded.
        click(&form5(), QStringLiteral("BitBtn7"));
        paste(QStringLiteral("Memo1"), message);
        pressEnabledSteps();
        // The results have to be there before the change, otherwise finding them empty afterwards
        // would prove nothing.
        ASSERT_TRUE(form5().results().decodedText.startsWith(QStringLiteral("ANKUNFT/FREITAG")));
        change();
        EXPECT_EQ(enabledSteps(), (std::vector<bool>{true, false, false, false, false}));

        // Walks over whatever texts the window reports, so a result added to unitTexts later is
        // covered without a change here.
        const QMap<QString, QString> working = form5().unitTexts();
        for (auto text = working.begin(); text != working.end(); ++text)
            EXPECT_EQ(text.value(), QString()) << text.key().toStdString();
        EXPECT_EQ(form5().Edit1->text(), QString());
        EXPECT_EQ(form5().Label5->text(), QString()) << "the indicator line";
        // The mark on the indicator group has to go as well, or it would point into a message that
        // may have been replaced.
        EXPECT_TRUE(form5().Memo1->extraSelections().isEmpty());
        EXPECT_EQ(form5().Label1->text(), QStringLiteral("???"));
        for (controls::Memo* result : {form5().Memo2, form5().Memo3, form5().Memo4})
            EXPECT_EQ(result->text(), QString()) << result->objectName().toStdString();
        EXPECT_EQ(texts(form5().TextCells).join(QString()), QString()) << "the decoded text";
        const QStringList panels = form5().StatusBar1->panelTexts();
        // The values stand at the odd panel indexes.
        for (const int panel : {1, 3, 5, 7, 9, 11, 13})
            EXPECT_EQ(panels[panel], QString()) << "panel " << panel;
    }
}

// The main window encodes in the workbench's variant only: taken over, its key material is
// decoded in that variant, whatever the window showed before.
TEST_F(DecodeWindow, TakingTheMainWindowsKeyMaterialOverSetsItsVariant)
{
    click(&form5(), QStringLiteral("BitBtn8"));
    // Fatal, because the switch back below says something only if the window really was in the
    // other variant.
    ASSERT_EQ(form5().ComboBox1->currentText(), QStringLiteral("Häyhänen 1953"));

    click(&form5(), QStringLiteral("BitBtn7"));

    EXPECT_EQ(form5().ComboBox1->currentText(), QStringLiteral("Standard (Werkbank)"));
    EXPECT_TRUE(form5().CheckBox1->isEnabled());
    EXPECT_TRUE(form5().RadioGroup1->isEnabled());
    EXPECT_EQ(form5().Edit2->text(), form1().ComboBox1->currentText());
    // Decoding a message of the main window's kind shows that the variant changed in the
    // computation too and not only in the combo box.
    paste(QStringLiteral("Memo1"), encodeAtStart(QStringLiteral("Ankunft Freitag")).finishedMessage);
    pressEnabledSteps();
    EXPECT_EQ(messages(), std::vector<controls::ShownMessage>());
    EXPECT_TRUE(form5().results().decodedText.startsWith(QStringLiteral("ANKUNFT/FREITAG")));
}

TEST_F(DecodeWindow, TheCellsShowWhatEachStepWroteAndRead)
{
    // Kept for the whole test: each grid is compared with the stage of this encoding that it
    // should show.
    const cipher::Encoding encoding = encodeAtStart(QStringLiteral("Treffen um zwölf Uhr am alten Hafen."));
    paste(QStringLiteral("Memo1"), encoding.finishedMessage);
    pressEnabledSteps();
    ASSERT_EQ(messages(), std::vector<controls::ShownMessage>());
    const int digitCount = int(form5().results().messageDigits.size());

    // The indicator stands apart and is marked among the groups.
    EXPECT_EQ(form5().Edit1->text(), QStringLiteral("40917"));
    const QList<QTextEdit::ExtraSelection> marked = form5().Memo1->extraSelections();
    ASSERT_EQ(marked.size(), 1);
    EXPECT_EQ(marked[0].cursor.selectedText(), QStringLiteral("40917"));
    // Checks that the mark begins at the start of a group and not inside a run of digits. If the
    // indicator is the very first group, mid(-1, 1) gives an empty string, hence the two expected
    // values.
    EXPECT_EQ(form5().Memo1->toPlainText().mid(marked[0].cursor.selectionStart() - 1, 1),
              encoding.indicatorIndex == 0 ? QString() : QStringLiteral(" "));
    // indicatorIndex counts from 0 and the line on screen from 1.
    EXPECT_EQ(form5().Label5->text(), QStringLiteral("Gruppe %1 von %2 - Nachricht: %3 Ziffern")
                                          .arg(encoding.indicatorIndex + 1)
                                          .arg(encoding.groups.size())
                                          .arg(digitCount));

    // The keys over both tables and beside the block.
    EXPECT_EQ(visibleTexts(form5().MatrixKeyCells, [](const cells::Cell&) { return true; }).join(QString()),
              encoding.keys.key2);
    EXPECT_EQ(visibleTexts(form5().TableKeyCells, [](const cells::Cell&) { return true; }).join(QString()),
              encoding.keys.key1);
    EXPECT_EQ(form5().Label1->text(), encoding.keys.key1);
    EXPECT_EQ(form5().Label2->text(), encoding.keys.key2);
    EXPECT_EQ(visibleTexts(form5().BlockCells, [](const cells::Cell&) { return true; }).join(QString()),
              encoding.keys.chainBlock);

    // The matrix holds the message digits; read outside the triangles row by row, then
    // inside, it gives the text of the next step.
    auto outside = [](const cells::Cell& c) { return c.background == cells::colours::clSkyBlue; };
    // The background is the only sign of a cell's part used here. A digit cell in some other
    // colour would be in neither list, and the length checked below would come out short.
    auto inside = [](const cells::Cell& c) { return c.background == cells::colours::clMoneyGreen; };
    const QString matrixRead =
        (visibleTexts(form5().MatrixCells, outside) + visibleTexts(form5().MatrixCells, inside)).join(QString());
    EXPECT_EQ(matrixRead.size(), digitCount);
    EXPECT_EQ(matrixRead, form5().results().firstTranspositionText);
    EXPECT_EQ(form5().Memo2->text(), form5().results().firstTranspositionText);

    // The table read row by row gives the code digits with their fill.
    EXPECT_EQ(visibleTexts(form5().TableCells, [](const cells::Cell&) { return true; }).join(QString()),
              form5().results().codeDigits);
    // The cells were compared with the window's own result, the memo is compared with the
    // encoder's digits, so the two checks together tie the table to the encoding.
    EXPECT_EQ(form5().Memo3->text(), encoding.filledDigits);

    // The board as the encoding laid it, and the text view a character per cell.
    const cipher::Checkerboard& board = std::get<cipher::BoardChoice>(encoding.board).board;
    for (int column = 0; column < 10; ++column)
        EXPECT_EQ(form5().BoardTopRow.text(column), board.topRow[std::size_t(column)]) << column;
    // Two lower rows of ten cells, one row for each of the two blanks.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(form5().BoardLowerRows.text(i), board.lowerRows[std::size_t(i)]) << i;
    // Only visible labels are read, so a label left showing for a third row would make the list
    // too long.
    EXPECT_EQ(visibleTexts(form5().BoardRowLabels, [](const cells::Cell&) { return true; }), (QStringList{QStringLiteral("8"), QStringLiteral("9")}));
    EXPECT_EQ(texts(form5().TextCells).join(QString()), form5().results().decodedText);
    EXPECT_TRUE(form5().results().decodedText.startsWith(QStringLiteral("TREFFEN/UM/ZWOELF/UHR/AM/ALTEN/HAFEN.")));

    const QStringList panels = form5().StatusBar1->panelTexts();
    EXPECT_EQ(panels[1], QString::number(encoding.groups.size()));
    EXPECT_EQ(panels[3], QStringLiteral("40917"));
    EXPECT_EQ(panels[5], QString::number(digitCount));
    // The width of the first table comes first, then that of the second, as in the 17; 14 of the
    // 1953 message.
    EXPECT_EQ(panels[7], QStringLiteral("%1; %2").arg(encoding.keys.firstKeyLength).arg(encoding.keys.secondKeyLength));
    EXPECT_EQ(panels[9], QStringLiteral("8 und 9"));
    EXPECT_EQ(panels[11], QStringLiteral("direkt"));
    EXPECT_EQ(panels[13], QString::number(form5().results().decodedText.size()));
}

TEST_F(DecodeWindow, ASecondDecodingReplacesEverythingOfTheFirst)
{
    // The long message goes first, so that anything the short one failed to overwrite or hide
    // would still be in the cells. The agent number passed to the encoder must be the one pasted
    // into Edit7 next.
    paste(QStringLiteral("Memo1"), encodeAtStart(QString(300, u'A'), QStringLiteral("25")).finishedMessage);
    paste(QStringLiteral("Edit7"), QStringLiteral("25"));
    pressEnabledSteps();
    ASSERT_EQ(messages(), std::vector<controls::ShownMessage>());
    // Takes the whole reported state of the window, to be compared at the end with the state after
    // the same input.
    const QJsonObject afterFirst = form5State();

    paste(QStringLiteral("Memo1"), encodeAtStart(QStringLiteral("kurz"), QStringLiteral("10")).finishedMessage);
    paste(QStringLiteral("Edit7"), QStringLiteral("10"));
    pressEnabledSteps();
    ASSERT_EQ(messages(), std::vector<controls::ShownMessage>());
    EXPECT_TRUE(form5().results().decodedText.startsWith(QStringLiteral("KURZ")));
    EXPECT_EQ(texts(form5().TextCells).join(QString()), form5().results().decodedText);
    // Nothing of the long message is left in the cells: the fewer rows are all that shows.
    int visibleRows = 0;
    for (int row = 0; row < form5().MatrixRowHeads.size(); ++row)
        visibleRows += form5().MatrixRowHeads.at(row).visible;
    const work::Decoding& results = form5().results();
    // Rounds the division up, because a row that is only partly filled is shown too: 1030 digits
    // in 14 columns give (1030 + 13) / 14 = 74.
    EXPECT_EQ(visibleRows, (results.messageDigits.size() + results.secondKey.size() - 1) / results.secondKey.size());

    // The same message again gives the same window as the first time.
    paste(QStringLiteral("Memo1"), encodeAtStart(QString(300, u'A'), QStringLiteral("25")).finishedMessage);
    paste(QStringLiteral("Edit7"), QStringLiteral("25"));
    pressEnabledSteps();
    // A full comparison finds leftovers of the short message in any reported control, grid or
    // text, also where no single check above looks.
    EXPECT_EQ(form5State(), afterFirst);
}

// Cleared results leave the block as at start: rows 1 to 5 of "?" and nothing below, also
// after the hundred cells of an agent number above 16.
TEST_F(DecodeWindow, ClearedResultsLeaveTheFiftyCellsOfTheShortBlock)
{
    // Two ways to lose the results: starting the chain again, and changing an input, here the
    // variant.
    const std::function<void()> clearings[] = {
        [this] { click(&form5(), QStringLiteral("BitBtn2")); },
        [this] { select(&form5(), QStringLiteral("ComboBox1"), 1); },
    };
    int index = 0;
    for (const auto& clear : clearings) {
        SCOPED_TRACE(index++);
        // Sets the standard variant in each round, whatever an earlier one selected, because the
        // message below is encoded for it.
        select(&form5(), QStringLiteral("ComboBox1"), 0);
        paste(QStringLiteral("Memo1"), encodeAtStart(QStringLiteral("Ankunft Freitag"), QStringLiteral("25")).finishedMessage);
        paste(QStringLiteral("Edit7"), QStringLiteral("25"));
        // Two steps are enough, as the block is filled when the keys are derived.
        click(&form5(), QStringLiteral("BitBtn2"));
        click(&form5(), QStringLiteral("BitBtn3"));
        // Agent number 25 needs ten rows of ten. Without this check a block that never grew would
        // pass the test below.
        ASSERT_EQ(visibleTexts(form5().BlockCells, [](const cells::Cell&) { return true; }).size(), 100);

        clear();
        const QStringList shown = visibleTexts(form5().BlockCells, [](const cells::Cell&) { return true; });
        // Both lists are joined into one string, so a failure prints the whole block. A digit left
        // over, or a cell still showing below row 5, would make them differ.
        EXPECT_EQ(shown.join(u' ').toStdString(), QStringList(50, QStringLiteral("?")).join(u' ').toStdString());
        // The list above gives only what is shown, this loop fixes where: the first fifty cells
        // and no others.
        for (int i = 0; i < 50; ++i)
            EXPECT_TRUE(form5().BlockCells.at(i).visible) << i;
    }
}

TEST_F(DecodeWindow, ClosedAndOpenedAgainItKeepsItsResults)
{
    paste(QStringLiteral("Memo1"), encodeAtStart(QStringLiteral("Ankunft Freitag")).finishedMessage);
    pressEnabledSteps();
    const QString decoded = form5().results().decodedText;
    click(&form5(), QStringLiteral("BitBtn1"));
    EXPECT_FALSE(form5().isVisible());
    // Unlike the first opening, this one must not write the key fields again, since taking the key
    // material over empties the results.
    click(&form1(), QStringLiteral("BitBtn9"));
    EXPECT_TRUE(form5().isVisible());
    EXPECT_EQ(form5().results().decodedText, decoded);
    EXPECT_EQ(texts(form5().TextCells).join(QString()), decoded);
}

TEST_F(DecodeWindow, TheProbeReportsItsControlsGridsAndTexts)
{
    paste(QStringLiteral("Memo1"), encodeAtStart(QStringLiteral("Ankunft Freitag")).finishedMessage);
    pressEnabledSteps();
    const QJsonObject state = form5State();
    EXPECT_EQ(state.value(QStringLiteral("caption")).toString(), QStringLiteral("DER VIC-Code - Decoding"));
    EXPECT_TRUE(state.value(QStringLiteral("visible")).toBool());

    const QJsonObject texts = state.value(QStringLiteral("texts")).toObject();
    const QMap<QString, QString> expected = form5().unitTexts();
    // QJsonObject and QMap both return their keys in sorted order, so the lists can be compared
    // directly. A text missing on one side or extra on the other fails here.
    EXPECT_EQ(texts.keys(), QStringList(expected.keys()));
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(texts.value(it.key()).toString(), it.value()) << it.key().toStdString();
    EXPECT_EQ(texts.value(QStringLiteral("IndicatorGroup")).toString(), QStringLiteral("40917"));
    EXPECT_TRUE(texts.value(QStringLiteral("DecodedText")).toString().startsWith(QStringLiteral("ANKUNFT/FREITAG")));

    const QJsonObject grids = state.value(QStringLiteral("grids")).toObject();
    // The probe reports whole grids, hidden cells included, so the size is the grid's capacity and
    // does not depend on the length of the message.
    EXPECT_EQ(grids.value(QStringLiteral("MatrixCells")).toArray().size(), decode_window::DecodeTable::kRows * 34);
    EXPECT_EQ(grids.value(QStringLiteral("TextCells")).toArray().size(), 26 * 25);
    const QJsonObject controls = state.value(QStringLiteral("controls")).toObject();
    // The caption is reported with the & that marks its shortcut key.
    EXPECT_EQ(controls.value(QStringLiteral("BitBtn3")).toObject().value(QStringLiteral("text")).toString(),
              QStringLiteral("&Schlüssel ableiten"));
}

} // namespace
