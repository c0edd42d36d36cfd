/*
 * Turns the command line into a VolbyStartu record, holds the help text and chooses the per-user
 * program directory. rozeberVolby looks for help and version first, then walks the arguments once,
 * with hodnotQt telling it how many places one of Qt's own options takes. The outcome is in akce:
 * on Chyba the message is in chyba, and options read before the bad argument stay set in the
 * record, so a caller has to look at akce first. Nothing here prints, exits or creates a
 * directory.
 */
#include "main/volby.h"

#include <QDir>
#include <QFileInfo>

namespace app {

namespace {

// The options QApplication takes for itself (also written with two dashes), with the
// number of values each takes; "-style=fusion" counts as one.
int hodnotQt(QString a)
{
    // One dash is dropped, so "--platform" is looked up as "-platform" and the lists need a single
    // spelling.
    if (a.startsWith(QLatin1String("--")))
        a.remove(0, 1);
    // Cut at the first equals sign, so "-style=fusion" is found as "-style" and still answers 1;
    // rozeberVolby tests for the sign itself.
    a = a.section(u'=', 0, 0);
    static const QStringList sHodnotou {
        "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry", "-qwindowicon",
        "-qwindowtitle", "-session", "-display", "-geometry", "-style", "-stylesheet", "-name", "-title", "-visual"};
    static const QStringList bezHodnoty {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync", "-qmljsdebugger"};
    if (bezHodnoty.contains(a))
        return 0;
    // -1 says the argument is not one of Qt's. It must differ from 0, which means a Qt option
    // without a value and makes the caller skip the argument without a word.
    return sHodnotou.contains(a) ? 1 : -1;
}

} // namespace

VolbyStartu rozeberVolby(const QStringList &argumenty)
{
    // Compares whole arguments at any position in the list.
    const auto je = [&](const char *kratka, const char *dlouha) {
        return argumenty.contains(QLatin1String(kratka)) || argumenty.contains(QLatin1String(dlouha));
    };
    VolbyStartu v;
    // Help and version are settled before the loop, so an unknown argument beside -h still brings
    // the help and not an error. With both -h and -v given, help wins.
    if (je("-h", "--help")) {
        v.akce = VolbyStartu::Napoveda;
        return v;
    }
    if (je("-v", "--version")) {
        v.akce = VolbyStartu::Verze;
        return v;
    }
    // Counted by index because an option with a separate value moves i past that value.
    for (qsizetype i = 0; i < argumenty.size(); ++i) {
        const QString &a = argumenty[i];
        if (a == QLatin1String("--user-directory")) {
            v.uzivatelskyAdresar = true;
            continue;
        }
        if (a == QLatin1String("--language") || a.startsWith(QLatin1String("--language="))) {
            // value() gives an empty string past the end, so a --language standing last hands
            // jazykZKodu an empty code instead of reading outside the list.
            const QString kod = a.contains(u'=') ? a.section(u'=', 1) : argumenty.value(++i);
            // Assigns and tests at once: an empty result means the code was not recognised and
            // ends the reading. When the option is repeated, the last language stands.
            if (!(v.jazyk = jazykZKodu(kod))) {
                v.akce = VolbyStartu::Chyba;
                v.chyba = QStringLiteral("helvarek: --language takes cs or en, not \"%1\"").arg(kod);
                return v;
            }
            continue;
        }
        if (const int qt = hodnotQt(a); qt >= 0) {
            // A value joined by an equals sign takes no further place: "-style=fusion" gives n =
            // 0, "-platform xcb" gives n = 1.
            const int n = a.contains(u'=') ? 0 : qt;
            // With "-platform" as the only argument, 0 + 1 reaches the size 1 and it is an error;
            // followed by "xcb" the size is 2 and i moves on to the value.
            if (i + n >= argumenty.size()) {
                v.akce = VolbyStartu::Chyba;
                v.chyba = QStringLiteral("helvarek: \"%1\" needs a value; see helvarek --help").arg(a);
                return v;
            }
            i += n;
            continue;
        }
        // Whatever is left is refused, a plain file name too, so a mistyped option does not start
        // the program with other settings than meant.
        v.akce = VolbyStartu::Chyba;
        v.chyba = QStringLiteral("helvarek: unknown argument \"%1\"; see helvarek --help").arg(a);
        return v;
    }
    return v;
}

QString napovedaProgramu()
{
    // An untranslated literal, the same in both languages. The sizes, ranges and keys in it are
    // typed by hand, so a change of any of them elsewhere has to be repeated here.
    return QStringLiteral(
        "Usage: helvarek [--user-directory] [--language cs|en]\n"
        "Records the daily drawings of the solar photosphere made at an observatory, computes the\n"
        "activity indices, redraws the drawings and produces graphs, synoptic maps and the report\n"
        "files for the data centres. helvarek-export does the same work from a script.\n"
        "\n"
        "The program keeps all its files in its program directory: the directory it is started\n"
        "from. The menu entry starts it in ~/Helvarek.\n"
        "\n"
        "The program needs a screen at least 1024 pixels wide. On a smaller screen it shows\n"
        "\"Program je určen pro rozlišení 1024x768 a větší\" and exits.\n"
        "\n"
        "Keys of the drawing window:\n"
        "  P, F1             recompute the indices and facular areas of all records\n"
        "  Z, F11, V, F7     switch the group ovals on and off\n"
        "  F8                save the drawing as a picture in Obrázek/\n"
        "  F9                draw the day's magnetosphere data\n"
        "  Ctrl+S            merge another data file\n"
        "  F12               merge new days and facular fields from another file (at most 200 new\n"
        "                    days at once)\n"
        "  k                 list days entered twice\n"
        "  F, keypad 6       measure a photographed drawing (polar coordinates only)\n"
        "\n"

        "Options:\n"
        "  --user-directory  work in ~/Helvarek, created when missing (in the home directory\n"
        "                    itself when it holds datax.dat and ~/Helvarek does not exist)\n"
        "  --language cs|en  speak Czech or English in this run; without it the program speaks\n"
        "                    the language chosen in its menu \"Jazyk / Language\" (kept in\n"
        "                    Jazyk.txt), else the system's: Czech when LC_ALL, LC_MESSAGES or\n"
        "                    LANG (the first one set) names cs, English otherwise. Files and\n"
        "                    reports are the same in both languages\n"
        "  -h, --help        show this help and exit\n"
        "  -v, --version     show the version and exit\n"
        "\n"
        "Files:\n"
        "  datax.dat         the daily records, 1774 bytes each, saved through a temporary file\n"
        "  datax-zaloha.dat  backup of the records as they were loaded, written at close on request\n"
        "  Zvetsit.zve       interface magnification in percent (101..199), created with 120\n"
        "  Jazyk.txt         cs or en: the language chosen in the menu, for the next start\n"
        "  pristroj.dat      six lines describing the observatory and instrument\n"
        "  Popis.txt         seven lines describing the station, for the report files\n"
        "  Motfakul.dat      supplementary data of the butterfly diagram\n"
        "  SIDC/             reference sunspot numbers (dssnYYYY.dat), areas (Plochy.txt) and\n"
        "                    radio flux (tok-10cm.txt)\n"
        "  Magneto/yymmdd    magnetosphere data of one day\n"
        "  Obrázek/          pictures of drawings and windows\n"
        "Text files are in code page 1250 with CR LF line ends.\n");
}

// Only looks at the disk and returns a path; when neither place exists yet, the path names a
// directory still to be made.
QString uzivatelskyAdresar(const QString &domov)
{
    const QString vlastni = QDir(domov).filePath(QStringLiteral("Helvarek"));
    if (!QFileInfo::exists(vlastni) && QFileInfo::exists(QDir(domov).filePath(QStringLiteral("datax.dat"))))
        return QDir(domov).absolutePath();
    return vlastni;
}

} // namespace app
