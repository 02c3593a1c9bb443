/*
 * Gives five button handlers and showSixDigitDate bodies that do nothing.
 */
#include "decode_window/tform5.h"

void TForm5::BitBtn2Click() {}
void TForm5::BitBtn3Click() {}
void TForm5::BitBtn4Click() {}
void TForm5::BitBtn5Click() {}
void TForm5::BitBtn6Click() {}
void TForm5::showSixDigitDate() {}
