#pragma once

#include <QString>

#include <ostream>

// Failure messages show texts as text rather than as bytes. Every test file of this
// folder includes this header, so all of them print a text the same way.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
