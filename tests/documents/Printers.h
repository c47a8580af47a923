#pragma once
#include <QString>
#include <ostream>

// Readable texts in failure messages (every test file of the area includes this, so
// that one printer is used throughout the program).
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
