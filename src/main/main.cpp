#include "main/obrazky.h"
#include "main/prekladyqt.h"
#include "main/stylnapoved.h"
#include "main/tform1.h"

#include <QApplication>
#include <QDir>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication a(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Helvarek"));
    app::nactiPrekladyQt(a);
    QApplication::setStyle(new app::StylNapoved);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(app::ikonaProgramu(64))));
    app::TForm1 w({QDir::currentPath(), QDate::currentDate(), QGuiApplication::primaryScreen()->size()});
    w.show();
    return QApplication::exec();
}
