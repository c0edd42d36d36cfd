#include "main/obrazky.h"
#include "main/startfiles.h"
#include "main/stylnapoved.h"
#include "main/tform1.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication a(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Helvarek"));
    QApplication::setStyle(new app::StylNapoved);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(app::ikonaProgramu(64))));
    app::TForm1 w({app::adresarProgramu(), QDate::currentDate(), QGuiApplication::primaryScreen()->size()});
    w.show();
    return QApplication::exec();
}
