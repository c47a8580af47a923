#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The desktop shell's "open": documents, web addresses, workbooks, programs.
namespace Shell {
// Opens a file or address with the desktop's program for it; false when none could start.
bool open(const QString& target);
// Starts a program by name (the calculator).
bool run(const QString& program);

// Tests replace both with a recorder: it gets the target and answers whether it opened.
using Handler = std::function<bool(const QString& target)>;
void setHandler(Handler handler);  // an empty handler restores the desktop
}  // namespace Shell
