#pragma once

#include <QStringList>

class Project1;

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

} // namespace exerciser
