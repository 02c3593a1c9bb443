// Must not build: the work is below the windows and links Qt Core only.
#include <QWidget>
