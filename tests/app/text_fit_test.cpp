#include "tests/support/app_fixture.h"
#include "tests/support/language_scope.h"

#include "controls/status_bar.h"
#include "tools/script_runner.h"
#include "translations/language.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

using namespace test_support;

namespace translations {
// Names the language in gtest's messages.
static void PrintTo(Language language, std::ostream* out) { *out << codeOf(language).toStdString(); }
} // namespace translations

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

// A text that needs more room than its control gives it.
struct CutText {
    std::string control;
    int needed;
    int room;
};

class TextRoom {
public:
    explicit TextRoom(const QWidget& window)
    {
        for (const QWidget* control : window.findChildren<QWidget*>()) {
            if (!control->isVisibleTo(&window))
                continue;
            if (auto* label = qobject_cast<const QLabel*>(control))
                checkLabel(*label);
            else if (auto* button = qobject_cast<const QAbstractButton*>(control))
                checkButton(*button);
            else if (auto* bar = qobject_cast<const controls::StatusBar*>(control))
                checkStatusBar(*bar);
            if (auto* box = qobject_cast<const QGroupBox*>(control))
                checkCaption(*box);
        }
    }

    const std::vector<CutText>& cuts() const { return cuts_; }

private:
    // A box's frame takes its last pixels; a text touching it reads as cut.
    static constexpr int kFrame = 3;

    static QString shownText(QString text)
    {
        return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
    }

    void need(const QWidget& control, int needed, int room)
    {
        if (needed <= room)
            return;
        const QWidget* named = &control;
        while (named->objectName().isEmpty())
            named = named->parentWidget();
        QString name = named->objectName();
        if (named != &control)
            name += u'/' + QString::fromLatin1(control.metaObject()->className());
        cuts_.push_back({name.toStdString(), needed, room});
    }

    // A left-aligned label reaches as far as its text needs: up to the edge of its parent and
    // the next control on its line. A framed or centred one has its own rectangle.
    void checkLabel(const QLabel& label)
    {
        if (label.text().isEmpty())
            return;
        if (label.wordWrap()) {
            need(label, label.heightForWidth(label.width()), label.height());
            return;
        }
        int needed = 0;
        for (const QString& line : label.text().split(u'\n'))
            needed = std::max(needed, label.fontMetrics().horizontalAdvance(line));
        if (label.frameWidth() > 0 || label.alignment() & Qt::AlignHCenter) {
            need(label, needed, label.contentsRect().width());
            return;
        }
        const QWidget* parent = label.parentWidget();
        int right = parent->width() - (qobject_cast<const QGroupBox*>(parent) ? kFrame : 0);
        const int top = label.y();
        const int bottom = label.y() + label.fontMetrics().height();
        for (const QWidget* next : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (next->isVisibleTo(parent) && next->x() > label.x() && next->y() < bottom &&
                next->y() + next->height() > top)
                right = std::min(right, next->x());
        }
        need(label, label.x() + label.contentsRect().left() + needed, right);
    }

    // A button's caption, and its glyph, lie inside its bevel; a check box's or radio item's
    // beside its mark, and inside the box that holds it.
    void checkButton(const QAbstractButton& button)
    {
        const QString text = shownText(button.text());
        if (text.isEmpty())
            return;
        int needed = button.fontMetrics().horizontalAdvance(text);
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox*>(&button)) {
            contents = QStyle::SE_CheckBoxContents;
        } else if (qobject_cast<const QRadioButton*>(&button)) {
            contents = QStyle::SE_RadioButtonContents;
        } else if (!button.icon().isNull()) {
            option.icon = button.icon();
            option.iconSize = button.iconSize();
            // The style puts four pixels between glyph and caption.
            needed += button.iconSize().width() + 4;
        }
        const QRect room = button.style()->subElementRect(contents, &option, &button);
        // A caption that touches the bevel reads as cut: a pixel clear on either side.
        need(button, needed + (contents == QStyle::SE_PushButtonContents ? 2 : 0), room.width());
        if (auto* box = qobject_cast<const QGroupBox*>(button.parentWidget());
            box && contents != QStyle::SE_PushButtonContents)
            need(button, button.x() + room.left() + needed, box->width() - kFrame);
    }

    void checkCaption(const QGroupBox& box)
    {
        if (box.title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(&box);
        option.text = box.title();
        option.lineWidth = 1;
        option.textAlignment = box.alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect caption = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
        need(box, caption.left() + box.fontMetrics().horizontalAdvance(shownText(box.title())), box.width() - kFrame);
    }

    // The panels lie side by side; one that grew for its text must not push another past the bar.
    void checkStatusBar(const controls::StatusBar& bar)
    {
        int right = 0;
        for (int i = 0; i < bar.panelCount(); ++i) {
            right += bar.shownWidth(i);
            if (!bar.panelText(i).isEmpty())
                need(bar, right, bar.width());
        }
    }

    std::vector<CutText> cuts_;
};

std::vector<CutText> cutTexts(const QWidget& window)
{
    const TextRoom room(window);
    return room.cuts();
}

// The whole procedure through every window, then the finished message decoded.
const char* const kWholeProcedure[] = {
    "click Form1.BitBtn5", "type Form1.Memo1 Treffen morgen um acht am Bahnhof.", "click Form1.BitBtn2",
    "click Form1.BitBtn6", "click Form1.CheckBox1", "click Form1.Button1", "click Form1.Button2",
    "click Form1.BitBtn7", "click Form2.BitBtn2", "click Form2.CheckBox1", "click Form2.BitBtn7",
    "click Form2.BitBtn3", "click Form2.BitBtn4", "click Form2.BitBtn5", "click Form3.BitBtn2",
    "click Form3.BitBtn3", "click Form3.BitBtn4", "click Form3.BitBtn5", "click Form1.BitBtn9",
    "click Form5.BitBtn8", "click Form5.BitBtn2", "click Form5.BitBtn3", "click Form5.BitBtn4",
    "click Form5.BitBtn5", "click Form5.BitBtn6",
};
// Exercise mode in both directions, the key derivation's exercise checked and a hint shown.
const char* const kExercises[] = {
    "click Form1.BitBtn5", "type Form1.Memo1 Treffen morgen um acht am Bahnhof.", "click Form1.BitBtn2",
    "click Form1.CheckBox2", "click Form1.BitBtn6", "type Form1.DifferenceCells 67188", "click Form1.ShowButton",
    "click Form1.CheckButton", "click Form1.DifferenceCells.4", "click Form1.HintButton", "click Form5.CheckBox2",
};

class TextFitEveryWindow : public ::testing::TestWithParam<translations::Language> {
protected:
    test_support::LanguageScope language_{GetParam()};

    // Runs the actions on freshly built windows and returns each window's texts that do not
    // fit, before and after them.
    template <std::size_t N>
    std::vector<std::string> cutTextsAround(const char* const (&actions)[N])
    {
        controls::MessageRecorder messages;
        Project1 project(messages, 1953);
        project.showMainWindow();
        std::vector<std::string> cut;
        auto look = [&](const char* when) {
            for (const QWidget* window : std::initializer_list<const QWidget*>{
                     &project.form1(), &project.form2(), &project.form3(), &project.form4(), &project.form5()}) {
                for (const CutText& text : cutTexts(*window))
                    cut.push_back(std::string(when) + " " + window->objectName().toStdString() + "." + text.control +
                                  ": needs " + std::to_string(text.needed) + ", has " + std::to_string(text.room));
            }
        };
        look("at the start");
        tools::ScriptRunner runner(project);
        int line = 0;
        for (const char* action : actions)
            runner.perform(QString::fromUtf8(action), ++line);
        for (const tools::RefusedLine& refused : runner.refused())
            ADD_FAILURE() << refused.action.toStdString() << ": " << refused.why.toStdString();
        look("after the steps");
        return cut;
    }
};

// The scaled runs of these tests draw at the scale they ask for (offscreen starts from 1).
TEST(TextFitScale, WindowsDrawAtTheScaleAsked)
{
    const QString asked = qEnvironmentVariable("QT_SCALE_FACTOR");
    QWidget window;
    EXPECT_DOUBLE_EQ(window.devicePixelRatioF(), asked.isEmpty() ? 1.0 : asked.toDouble());
}

// Measured with each control's own font in the windows' logical pixels; ctest runs this also
// under QT_SCALE_FACTOR 1.5 and 2, where fonts and styles could round otherwise.
TEST_P(TextFitEveryWindow, FitsItsControlInEveryWindowThroughTheWholeProcedure)
{
    EXPECT_EQ(cutTextsAround(kWholeProcedure), std::vector<std::string>());
}

TEST_P(TextFitEveryWindow, FitsItsControlWithTheExerciseBarsShown)
{
    EXPECT_EQ(cutTextsAround(kExercises), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitEveryWindow,
                         ::testing::Values(translations::Language::German, translations::Language::English),
                         [](const auto& language) { return translations::codeOf(language.param).toStdString(); });

} // namespace
