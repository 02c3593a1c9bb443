/*
 * Combines the two PNG sizes in the program's resources into one icon.
 */
#include "packaging/program_icon.h"

QIcon programIcon()
{
    QIcon icon;
    for (int size : {48, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}
