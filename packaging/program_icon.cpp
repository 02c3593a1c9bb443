#include "packaging/program_icon.h"

#include "controls/icon_on_demand.h"

QIcon programIcon()
{
    // Decoding the 256-pixel picture took a tenth of the start; it is decoded only when
    // the window system asks for the icon.
    controls::IconOnDemand icon;
    for (int size : {48, 256})
        icon.add({size, size}, [size] { return QPixmap(QStringLiteral(":/icons/%1.png").arg(size)); });
    return icon.icon();
}
