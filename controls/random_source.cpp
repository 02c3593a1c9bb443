/*
 * Seeding restarts the generator's sequence but leaves queued repeat draws in place.
 */
#include "controls/random_source.h"

#include <QDateTime>

namespace controls {

void RandomSource::seed()
{
    generator_.seed(fixedSeed_ ? *fixedSeed_ : quint32(QDateTime::currentMSecsSinceEpoch()));
}

} // namespace controls
