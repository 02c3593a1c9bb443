#include "tests/support/app_fixture.h"

#include "controls/status_bar.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace test_support;

namespace {

class TextFit : public AppFixture {};

// Where a text drawn from its place ends.
int textRight(const QLabel* label) { return label->x() + label->sizeHint().width(); }

TEST_F(TextFit, LabelsEndBeforeTheValuesBesideThem)
{
    struct Pair {
        QLabel* text;
        QLabel* value;
        const char* widestValue;
    };
    const Pair pairs[] = {
        {form1().StaticText7, form1().Label1, "-1"},
        {form2().StaticText1, form2().Label1, "34"},
        {form2().StaticText2, form2().Label2, "34"},
        {form2().StaticText6, form2().Label4, "625"},
        {form2().StaticText7, form2().Label5, "625"},
        {form2().StaticText5, form2().Label3, "???"},
        {form2().StaticText8, form2().Label6, "???"},
    };
    for (const Pair& pair : pairs) {
        pair.value->setText(QString::fromLatin1(pair.widestValue));
        SCOPED_TRACE(pair.text->text().toStdString());
        EXPECT_LT(textRight(pair.text), pair.value->x());
        // The value still ends before the next control or the box's edge.
        EXPECT_LE(textRight(pair.value), pair.value->parentWidget()->width() - 4);
    }
    EXPECT_LT(textRight(form1().Label1), form1().Edit7->x());
}

TEST_F(TextFit, BlankWindowTextsKeepClearOfTheirFrame)
{
    for (QGroupBox* box : form4().findChildren<QGroupBox*>()) {
        for (QLabel* text : box->findChildren<QLabel*>()) {
            EXPECT_LE(textRight(text), box->width() - 4) << text->objectName().toStdString();
        }
    }
    // Two texts sit on the panel over the background box.
    for (QLabel* text : {form4().StaticText12, form4().StaticText13})
        EXPECT_LE(textRight(text), form4().GroupBox2->geometry().right() - 4) << text->objectName().toStdString();
}

TEST_F(TextFit, StatusBarPanelsShowTheirWholeText)
{
    // Long values as the steps write them.
    form2().StatusBar2->setPanelText(1, QString(34, u'8'));
    form2().StatusBar2->setPanelText(5, QString(34, u'8'));
    form1().StatusBar1->setPanelText(7, QStringLiteral("SCHRAUBENZIEHERSCHLUESSEL"));
    form1().StatusBar1->setPanelText(17, QStringLiteral("WWWWWWWWWWWWWWWWWWWW"));
    for (controls::FormBase* form : std::initializer_list<controls::FormBase*>{&form1(), &form2(), &form3(), &form4()}) {
        for (const controls::StatusBar* bar : form->findChildren<controls::StatusBar*>()) {
            for (int i = 0; i < bar->panelCount(); ++i) {
                // The text starts two pixels into its panel and needs its advance and a pixel
                // before the bevel on the right.
                const int textWidth = bar->fontMetrics().horizontalAdvance(bar->panelText(i));
                EXPECT_GE(bar->shownWidth(i) - 2 - 3, textWidth) << form->objectName().toStdString() << " panel " << i;
                EXPECT_GE(bar->shownWidth(i), bar->panelWidth(i));
            }
        }
    }
    // A panel whose text fits keeps the width of the table.
    EXPECT_EQ(form1().StatusBar1->shownWidth(9), 15);
}

} // namespace
