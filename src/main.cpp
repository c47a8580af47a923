/*
 * Starts the application; startUp may end the program early with the exit code it sets.
 */
#include "app/GuiApp.h"

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    int code = 0;
    if (!startUp(app.arguments(), &code)) return code;
    return app.exec();
}
