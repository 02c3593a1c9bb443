#pragma once

#include "cipher/vic.h"

#include <QStringList>

class Project1;
class TForm1;

namespace exerciser {

// What must hold after every user action, whatever the user did: every grid keeps its
// size, every cell shows at most two characters, each checkerboard holds each of its 28
// symbols at most once, no box or popup is left open, and a finished message is made of
// five-digit groups (at least two: the indicator and the message). Returns one line per breach.
QStringList invariantBreaches(const Project1& project);

// The parts of the above, each over what it needs, so that each can be shown to fail.
QStringList gridSizeBreaches(const Project1& project);
QStringList cellTextBreaches(const Project1& project);
QStringList boardBreaches(const QStringList& topRow, const QStringList& lowerRows);
QStringList openBoxBreaches();
QStringList finishedMessageBreaches(const QString& finished);

// The key material the main window shows for the message it finished: the keyword, the date
// and random digits its key derivation laid out, the phrase, the agent number the derivation
// took, the blank positions its board was laid with, and the direction.
cipher::KeyMaterial shownKeyMaterial(const TForm1& form1);

// Decoded by the core with the key material, a finished message gives the cleaned message
// back, followed by what its one to five fill digits make.
QStringList roundTripBreaches(const QString& finished, const cipher::KeyMaterial& material, const QString& cleaned);

// A decoding whose key material matched begins with the plain text of its message.
QStringList plainTextBreaches(const QString& decoded, const QString& plainText);

} // namespace exerciser
