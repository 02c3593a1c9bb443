// Must not build: the cell model links Qt Core only; painting is the cell view's.
#include <QColor>
