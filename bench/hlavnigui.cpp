// The main of the benchmarks that paint, lay out text or open windows: fonts and widgets need
// an application, and without a display it runs offscreen.
#include <QApplication>

#include "cil.h"

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::spust(argc, argv);
}
