#include "exercise_view/exercise_bar.h"

#include "controls/builders.h"
#include "controls/fonts.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace exercise_view {

ExerciseBar::ExerciseBar(QWidget* parent, const char* name, QRect place) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    // The bar has no caption of its own; its buttons and check box have theirs.
    setAccessibleName(tr("Übung"));
    setGeometry(place);
    const QFont font = controls::windowFont();
    // One row of controls, the status line beside it or, where there is room, below it; in a
    // place narrower than that row, the controls in two rows and the status line below them.
    constexpr int kGap = 4;
    constexpr int kRowWidth = 100 + 70 + 50 + 100 + 3 * kGap;
    const bool stacked = place.width() < kRowWidth;
    const bool twoRows = stacked || place.height() >= 44;
    const int rowHeight = twoRows ? 22 : place.height();
    int x = 0;
    int y = 0;
    auto next = [&](int width) {
        if (stacked && x + width > place.width()) {
            x = 0;
            y += rowHeight + kGap;
        }
        const QRect rect(x, y, width, rowHeight);
        x += width + kGap;
        return rect;
    };
    CheckAtOnce = controls::makeCheckBox(this, "CheckAtOnce", next(100), tr("sofort prüfen"), font);
    CheckButton = controls::makeButton(this, "CheckButton", next(70), tr("Prüfen"));
    HintButton = controls::makeButton(this, "HintButton", next(50), tr("Tipp"));
    ShowButton = controls::makeButton(this, "ShowButton", next(100), tr("Lösung zeigen"));
    CheckAtOnce->setToolTip(tr("Jede Zelle gleich beim Eintippen prüfen"));
    CheckButton->setToolTip(tr("Jede ausgefüllte Zelle prüfen (Strg+Eingabe)"));
    HintButton->setToolTip(tr("Die Regel der gewählten Zelle mit ihren Zahlen (F1 in der Zelle)"));
    ShowButton->setToolTip(tr("Die gewählte Zelle ausfüllen (F2); mit Umschalt den ganzen Schritt (Umschalt+F2)"));
    StatusLine = controls::makeLabel(this, "StatusLine", {0, 0}, QString(), font);
    if (twoRows) {
        const int top = y + rowHeight + 2;
        StatusLine->setGeometry(0, top, place.width(), place.height() - top);
    } else {
        StatusLine->setGeometry(x, 0, std::max(0, place.width() - x), rowHeight);
    }
    StatusLine->setWordWrap(twoRows);
    // A tall line reads from its top, as the hints grow.
    if (stacked)
        StatusLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

} // namespace exercise_view
