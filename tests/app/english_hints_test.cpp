// The hints in English: every tooltip of every window, and the hint of every cell grid, differ
// from the German ones, except what is the same in both languages.
#include "tests/support/app_fixture.h"
#include "tests/support/language_scope.h"

#include "cell_view/cell_surface.h"
#include "controls/message_sink.h"
#include "translations/language.h"

#include <QMap>
#include <QRegularExpression>

namespace {

// Each tooltip and grid hint of the five windows, by window and control or grid.
QMap<QString, QString> hintsIn(translations::Language language)
{
    const test_support::LanguageScope spoken(language);
    controls::MessageRecorder messages;
    QMap<QString, QString> hints;
    {
        Project1 project(messages, 1);
        for (QWidget* window : std::initializer_list<QWidget*>{&project.form1(), &project.form2(), &project.form3(),
                                                               &project.form4(), &project.form5()}) {
            for (QWidget* control : window->findChildren<QWidget*>()) {
                if (!control->toolTip().isEmpty() && !control->objectName().isEmpty())
                    hints.insert(window->objectName() + u'.' + control->objectName(), control->toolTip());
            }
            for (const auto* surface : window->findChildren<cells::CellSurface*>()) {
                for (const cells::CellGrid* grid : qobject_cast<const controls::FormBase*>(window)->grids()) {
                    if (const QString hint = surface->hintOf(*grid); !hint.isEmpty())
                        hints.insert(window->objectName() + u'.' + grid->name(), hint);
                }
            }
        }
    }
    return hints;
}

TEST(EnglishHints, EveryTooltipAndGridHintIsEnglish)
{
    const QMap<QString, QString> german = hintsIn(translations::Language::German);
    const QMap<QString, QString> english = hintsIn(translations::Language::English);
    ASSERT_GT(german.size(), 50) << "the windows' hints were not found";
    EXPECT_EQ(german.keys(), english.keys());
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    for (auto it = german.begin(); it != german.end(); ++it) {
        if (!it.value().contains(letter))
            continue;
        EXPECT_NE(it.value().toStdString(), english.value(it.key()).toStdString())
            << it.key().toStdString() << " has its German hint in the English windows";
    }
}

} // namespace
