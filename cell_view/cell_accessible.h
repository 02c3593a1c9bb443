#pragma once

namespace cells {

// Makes every CellSurface a table to screen readers: installs, once, the factory of its
// accessible interface. The surface calls it as it is made.
void installCellAccessibility();

} // namespace cells
