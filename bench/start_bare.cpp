// A bare Qt Widgets program with the program's four font families: one window of the main
// window's size, ended after its first paint. The other side of the start-up comparison.
#include "bench/first_paint.h"

#include "controls/fonts.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    controls::installFontSubstitutions();
    QWidget window;
    window.resize(1431, 894);
    auto* layout = new QVBoxLayout(&window);
    for (const char* family : {"MS Sans Serif", "Arial", "Courier New", "Times New Roman"}) {
        auto* label = new QLabel(QStringLiteral("VIC-Werkbank 0123456789"), &window);
        label->setFont(controls::pointFont(QString::fromLatin1(family), 10));
        layout->addWidget(label);
    }
    bench::QuitAfterFirstPaint quit(window);
    window.show();
    return QApplication::exec();
}
