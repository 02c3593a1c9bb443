// Must not build: the cipher core links Qt Core only.
#include <QWidget>
