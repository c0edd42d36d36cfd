#include "ui/tform14.h"
#include "main/obrazky.h"
#include "main/pamet.h"
#include "main/startfiles.h"
#include "main/prekladyqt.h"
#include "main/stylnapoved.h"
#include "main/tform1.h"
#include "main/volby.h"

#include <QApplication>
#include <QDir>
#include <QScreen>

#include <cstdio>

namespace {

// The arguments as the system gave them, before Qt takes its own (-platform, -style...).
QStringList argumentyPrikazu(int argc, char *argv[])
{
    QStringList a;
    for (int i = 1; i < argc; ++i)
        a << QString::fromLocal8Bit(argv[i]);
    return a;
}

void vypis(const QString &text, FILE *kam)
{
    std::fputs(text.toLocal8Bit().constData(), kam);
}

// Moves into the per-user program directory, creating it; false with a message when it cannot.
bool doUzivatelskehoAdresare()
{
    const QString adresar = app::uzivatelskyAdresar(QDir::homePath());
    if (QDir().mkpath(adresar) && QDir::setCurrent(adresar))
        return true;
    ui::zprava(QCoreApplication::translate("main", "Nelze vytvořit adresář programu ") + QDir::toNativeSeparators(adresar));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    app::nastavPridelovaniPameti();
    // Help, version and a wrong argument need no window and no display: they are answered
    // before a Qt application exists, which would end the program without a display.
    const app::VolbyStartu volby = app::rozeberVolby(argumentyPrikazu(argc, argv));
    if (volby.akce == app::VolbyStartu::Napoveda || volby.akce == app::VolbyStartu::Verze) {
        vypis(volby.akce == app::VolbyStartu::Napoveda ? app::napovedaProgramu()
                                                       : QStringLiteral("helvarek " HELVAREK_VERSION "\n"),
              stdout);
        return 0;
    }
    if (volby.akce == app::VolbyStartu::Chyba) {
        vypis(volby.chyba + u'\n', stderr);
        return 2;
    }

    QApplication a(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Helvarek"));
    QApplication::setApplicationVersion(QStringLiteral(HELVAREK_VERSION));
    // The language is known before the first text: the directory's message speaks it too.
    const app::Jazyk jazyk = app::zvolenyJazyk(
        volby.jazyk, volby.uzivatelskyAdresar ? app::uzivatelskyAdresar(QDir::homePath()) : app::adresarProgramu(),
        [](const char *nazev) { return qEnvironmentVariable(nazev); });
    app::nactiPreklady(a, jazyk);
    QApplication::setStyle(new app::StylNapoved);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(app::ikonaProgramu(64))));
    if (volby.uzivatelskyAdresar && !doUzivatelskehoAdresare())
        return 1;
    app::TForm1 w({app::adresarProgramu(), QDate::currentDate(), QGuiApplication::primaryScreen()->size(), jazyk});
    w.show();
    return QApplication::exec();
}
