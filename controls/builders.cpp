/*
 * Builds the controls of the windows from layout values. Each factory creates its control under a
 * Qt parent, which owns it, and records its object name and its kind, a dynamic property that
 * kindOf reads back. Fonts and texts are set before a control is measured, because a side left at
 * -1 takes its length from the size hint. Buttons draw their icons from a cache attached to the
 * application's style, so that each glyph's icon is made once per style.
 */
#include "controls/builders.h"

#include "controls/filtered_line_edit.h"
#include "controls/icon_on_demand.h"
#include "controls/memo.h"
#include "controls/radio_group.h"
#include "controls/status_bar.h"
#include "controls/up_down.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <map>
#include <optional>

namespace controls {
namespace {

// Rgb is read with red in the highest of its three bytes, as in QRgb: 0xFF0000 becomes 0xFFFF0000,
// an opaque red.
QColor colourOf(cells::Rgb rgb) { return QColor::fromRgb(QRgb(0xFF000000u | rgb)); }

void name(QObject* control, const char* objectName, const char* kind)
{
    control->setObjectName(QString::fromLatin1(objectName));
    setKind(control, kind);
}

// A rectangle with natural size where width or height is -1.
void place(QWidget* control, QRect rect)
{
    // A size hint measures the texts (a combo box every item's), so it is asked for only
    // when the layout leaves a side to it.
    if (rect.width() < 0 || rect.height() < 0) {
        // The sides are settled independently: a 100 by -1 rectangle with a hint of 80 by 24
        // becomes 100 by 24.
        const QSize hint = control->sizeHint();
        rect.setSize({rect.width() < 0 ? hint.width() : rect.width(), rect.height() < 0 ? hint.height() : rect.height()});
    }
    control->setGeometry(rect);
}

QLabel* makeText(QWidget* parent, const char* objectName, const char* kind, QPoint at, const QString& text,
                 const QFont& font, cells::Rgb colour)
{
    auto* label = new QLabel(text, parent);
    name(label, objectName, kind);
    // Plain text keeps a caption that happens to contain tags from being laid out as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    setTextColour(label, colour);
    // A label sizes itself to its text; it reaches to the right edge of its parent so a
    // longer text is never cut, and lets clicks through to whatever lies beneath.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The parent's width is read once, so the parent must have its size by now. At x 40 in a
    // parent 300 wide the label gets 260, or its hint if that is wider, in which case it runs past
    // the parent's edge. The hint depends on the font set above.
    label->setGeometry(at.x(), at.y(), std::max(parent->width() - at.x(), label->sizeHint().width()),
                       label->sizeHint().height());
    return label;
}

std::optional<QStyle::StandardPixmap> standardPictureOf(Glyph glyph)
{
    switch (glyph) {
    case Glyph::Ok: return QStyle::SP_DialogOkButton;
    case Glyph::Cancel: return QStyle::SP_DialogCancelButton;
    case Glyph::Retry: return QStyle::SP_BrowserReload;
    case Glyph::Close: return QStyle::SP_DialogCloseButton;
    case Glyph::All: return QStyle::SP_DialogYesToAllButton;
    case Glyph::Help: return QStyle::SP_DialogHelpButton;
    case Glyph::None: break;
    }
    return std::nullopt;
}

// The style's standard icon decodes all its pictures when it is made, up to 128 pixels,
// while a button paints the smallest: that one is made alone, the icon when a button asks
// for a larger size (on a scaled screen).
QIcon standardGlyphIcon(Glyph glyph, QStyle* style)
{
    // Glyph::None has no standard picture and yields an empty icon, so the button shows its
    // caption alone.
    const std::optional<QStyle::StandardPixmap> standard = standardPictureOf(glyph);
    if (!standard)
        return {};
    // A style may have no single pixmap for this picture; its complete icon is then used at once,
    // without the on-demand steps.
    const QPixmap smallest = style->standardPixmap(*standard);
    if (smallest.isNull())
        return style->standardIcon(*standard);
    // Copies of the icon live on in buttons and may be asked for a larger size after the style has
    // gone. The QPointer turns null in that case and the application's current style supplies the
    // icon.
    return IconOnDemand()
        .add(smallest.size(), [smallest] { return smallest; })
        .beyond([style = QPointer<QStyle>(style), standard = *standard] {
            return (style ? style.get() : QApplication::style())->standardIcon(standard);
        })
        .icon();
}

// The buttons share one icon per glyph. The icons live with the style that made them.
class GlyphIcons : public QObject {
public:
    // Being a child of the style, the cache is deleted with it. A new application style therefore
    // starts with no cache, and of() makes one on its first call.
    explicit GlyphIcons(QStyle* style) : QObject(style), style_(style) {}

    static QIcon of(Glyph glyph)
    {
        QStyle* style = QApplication::style();
        GlyphIcons* icons = nullptr;
        // The class has no Q_OBJECT macro, so qobject_cast could not tell it from other children;
        // dynamic_cast can.
        for (QObject* child : style->children()) {
            if ((icons = dynamic_cast<GlyphIcons*>(child)))
                break;
        }
        if (!icons)
            icons = new GlyphIcons(style);
        auto found = icons->icons_.find(glyph);
        // Icons are made on the first request for their glyph. The empty icon of Glyph::None is
        // stored in the same way.
        if (found == icons->icons_.end())
            found = icons->icons_.emplace(glyph, standardGlyphIcon(glyph, icons->style_)).first;
        return found->second;
    }

private:
    QStyle* style_;
    std::map<Glyph, QIcon> icons_;
};

} // namespace

// An object that was never given a kind yields an empty string.
QString kindOf(const QObject* control) { return control->property("vclKind").toString(); }
void setKind(QObject* control, const char* kind) { control->setProperty("vclKind", QString::fromLatin1(kind)); }

void setTextColour(QWidget* control, cells::Rgb colour)
{
    // Widgets take their text colour from different roles: labels from WindowText, edits from
    // Text, buttons from ButtonText. Setting all three makes one call work for each of them. The
    // palette is a copy and takes effect only through setPalette.
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colourOf(colour));
    palette.setColor(QPalette::Text, colourOf(colour));
    palette.setColor(QPalette::ButtonText, colourOf(colour));
    control->setPalette(palette);
}

void setBaseColour(QWidget* control, cells::Rgb colour)
{
    // Edits paint their background with Base, plain widgets with Window, so both roles get the
    // colour.
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, colourOf(colour));
    palette.setColor(QPalette::Window, colourOf(colour));
    control->setPalette(palette);
    // Without this a plain child widget leaves its background unpainted and its parent shows
    // through.
    control->setAutoFillBackground(true);
}

QGroupBox* makeGroupBox(QWidget* parent, const char* objectName, QRect rect, const QString& caption)
{
    auto* box = new QGroupBox(caption, parent);
    name(box, objectName, "groupbox");
    box->setGeometry(rect);
    return box;
}

QWidget* makePanel(QWidget* parent, const char* objectName, QRect rect)
{
    auto* panel = new QWidget(parent);
    name(panel, objectName, "panel");
    panel->setGeometry(rect);
    return panel;
}

QLabel* makeStaticText(QWidget* parent, const char* objectName, QPoint at, const QString& text, const QFont& font,
                       cells::Rgb colour)
{
    return makeText(parent, objectName, "statictext", at, text, font, colour);
}

QLabel* makeLabel(QWidget* parent, const char* objectName, QPoint at, const QString& text, const QFont& font,
                  cells::Rgb colour)
{
    return makeText(parent, objectName, "label", at, text, font, colour);
}

QLabel* makeTextPanel(QWidget* parent, const char* objectName, QRect rect, const QString& text, const QFont& font,
                      cells::Rgb colour)
{
    auto* panel = new QLabel(text, parent);
    name(panel, objectName, "panel");
    panel->setTextFormat(Qt::PlainText);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFont(font);
    setTextColour(panel, colour);
    panel->setGeometry(rect);
    return panel;
}

namespace {

// Shared by the plain and the filtered edit. The font must be set before place, since a natural
// height follows from it.
void shapeEdit(QLineEdit* edit, const char* objectName, QRect rect, const QFont& font, bool enabled)
{
    name(edit, objectName, "edit");
    edit->setFont(font);
    edit->setEnabled(enabled);
    // A line edit leaves its cursor behind the initial text; moving it to the start makes a text
    // longer than the field show its beginning.
    edit->setCursorPosition(0);
    place(edit, rect);
}

} // namespace

QLineEdit* makeEdit(QWidget* parent, const char* objectName, QRect rect, const QString& text, const QFont& font,
                    bool enabled)
{
    auto* edit = new QLineEdit(text, parent);
    shapeEdit(edit, objectName, rect, font, enabled);
    return edit;
}

FilteredLineEdit* makeFilteredEdit(QWidget* parent, const char* objectName, QRect rect, const QFont& font,
                                   std::function<QString(const QString&)> filter)
{
    // The field starts empty because its constructor takes no text; a text set later from code
    // goes in unfiltered.
    auto* edit = new FilteredLineEdit(parent, std::move(filter));
    shapeEdit(edit, objectName, rect, font, true);
    return edit;
}

Memo* makeMemo(QWidget* parent, const char* objectName, QRect rect, const QFont& font)
{
    auto* memo = new Memo(parent);
    name(memo, objectName, "memo");
    memo->setFont(font);
    memo->setGeometry(rect);
    return memo;
}

QComboBox* makeComboBox(QWidget* parent, const char* objectName, QRect rect, const QStringList& items,
                        const QString& text, const QFont& font)
{
    auto* box = new QComboBox(parent);
    name(box, objectName, "combobox");
    box->setEditable(true);
    // By default, Enter in an editable box would add the typed text to the list; this keeps the
    // list to the given items.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setFont(font);
    // Placed while still empty: the height the layout leaves to the box is its font's, and
    // a box with items would measure every one of them for a width the layout sets.
    place(box, rect);
    box->addItems(items);
    // Adding items to an empty box selects the first one. Clearing the selection also clears the
    // edit text, so the initial text has to be set afterwards. It need not be among the items, and
    // the index stays -1 even if it is.
    box->setCurrentIndex(-1);
    box->setEditText(text);
    return box;
}

QCheckBox* makeCheckBox(QWidget* parent, const char* objectName, QRect rect, const QString& caption,
                        const QFont& font, bool enabled)
{
    auto* box = new QCheckBox(caption, parent);
    name(box, objectName, "checkbox");
    box->setFont(font);
    box->setEnabled(enabled);
    place(box, rect);
    return box;
}

QPushButton* makeButton(QWidget* parent, const char* objectName, QRect rect, const QString& caption, Glyph glyph,
                        bool enabled)
{
    auto* button = new QPushButton(GlyphIcons::of(glyph), caption, parent);
    name(button, objectName, "button");
    // An auto-default button handles Enter itself. With this off the key travels on to the window,
    // where FormBase::keyPressEvent chooses the button to click.
    button->setAutoDefault(false);
    button->setEnabled(enabled);
    place(button, rect);
    return button;
}

UpDown* makeUpDown(QWidget* parent, const char* objectName, QRect rect, int min, int max, int position)
{
    auto* upDown = new UpDown(parent, min, max, position);
    name(upDown, objectName, "updown");
    upDown->setGeometry(rect);
    return upDown;
}

RadioGroup* makeRadioGroup(QWidget* parent, const char* objectName, QRect rect, const QString& caption,
                           const QStringList& items, int itemIndex)
{
    auto* group = new RadioGroup(parent, caption, items, itemIndex);
    name(group, objectName, "radiogroup");
    group->setGeometry(rect);
    return group;
}

QTimer* makeTimer(QObject* parent, const char* objectName, int interval)
{
    auto* timer = new QTimer(parent);
    name(timer, objectName, "timer");
    // The interval is in milliseconds. The timer is not running yet; the caller has to start it.
    timer->setInterval(interval);
    return timer;
}

StatusBar* makeStatusBar(QWidget* window, const char* objectName, std::vector<std::pair<QString, int>> panels)
{
    std::vector<StatusBar::Panel> shaped;
    for (auto& [text, width] : panels)
        shaped.push_back({text, width});
    auto* bar = new StatusBar(window, std::move(shaped));
    name(bar, objectName, "statusbar");
    // The position comes from the window's size at this moment, so the window must be sized first:
    // in one 400 high the bar starts at y 381.
    bar->setGeometry(0, window->height() - 19, window->width(), 19);
    return bar;
}

// The ampersand marks the Alt shortcut letter, here W. The text is looked up at each call, so it
// follows the translator installed at that time.
QString retryCaption() { return QCoreApplication::translate("Buttons", "&Wiederholen"); }
QString closeCaption() { return QCoreApplication::translate("Buttons", "S&chließen"); }

} // namespace controls
