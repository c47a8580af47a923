#pragma once
#include <QApplication>

// The application object: reports a failed database statement instead of ending
// the program, after the open transactions have rolled back.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Start-up up to the message loop: settings, splash, data module, main window,
// report layouts, login. Returns false when the program must end (with its code).
bool startUp(const QStringList& arguments, int* exitCode);

