#pragma once
#include <QApplication>
#include <functional>

// The application object: an exception that escapes every guard is reported instead
// of ending the program, after the open transactions have rolled back.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
    // Tells `told` of each exception that reached the last resort (tests fail on it).
    static void onLastResort(std::function<void(const QString&)> told);

private:
    static inline std::function<void(const QString&)> lastResort_;
};

// Start-up up to the message loop: settings, splash, data module, main window,
// report layouts, login. Returns false when the program must end (with its code).
bool startUp(const QStringList& arguments, int* exitCode);
