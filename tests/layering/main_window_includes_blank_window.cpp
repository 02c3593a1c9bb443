// Must not build: the blank window shows the working the main window records in the work.
#include "blank_window/tform4.h"
