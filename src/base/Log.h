#pragma once
#include <QString>

// The program's log file: reasons behind a failure that the screen gives in plain words.
namespace Log {

// The file that write() appends to (start-up points it into the program's folder).
void setFile(const QString& path);
QString file();
// Appends one line with the date and time; a failure to write is ignored.
void write(const QString& text);

}  // namespace Log
