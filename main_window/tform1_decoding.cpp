#include "main_window/tform1.h"

#include <QPushButton>

void TForm1::connectDecodingHandlers()
{
    connect(BitBtn9, &QPushButton::clicked, this, guardedSlot(&TForm1::BitBtn9Click));
}

// The decoding window takes the key material over when it opens; one already open is
// brought to the front as it is.
void TForm1::BitBtn9Click()
{
    showInFront(&context().Form5.frame());
}
