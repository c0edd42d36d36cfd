// The desktop program's memory with the 20 000-record realistic synthetic store (35 MB;
// HELVAREK_BENCH_RECORDS sets another number): the main window started as the program starts
// it, then closed with the backup and a save. Printed beside the file size, its baseline: the
// goal is at most the file size + 40 MiB, after the start and with every analysis window open.
// Also the time from creating the application to the first window idle (goal 250 ms) and from
// key P in the drawing to idle again (goal 150 ms): without windows, with every analysis window
// open, and with them open when key P rewrites every stored facular area.
// Beside each, what holds the resident pages (record array, window image, Qt, fonts, heap...).
//   helvarek_bench_memory [DIR]   (without DIR a synthetic store is written first; a DIR that
//                                  cannot be entered or holds no datax.dat is refused)
#include "cil.h"
#include "synth.h"

#include "ui/modalni.h"
#include "main/pamet.h"
#include "main/startup.h"
#include "main/tform1.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr double cilNadSouborMib = 40;
constexpr double cilStartuMs = 250;
constexpr double cilKlavesyPMs = 150;
constexpr double mib = 1024.0 * 1024.0;

// A line "Name:   123 kB" of /proc/self/status, in MiB.
double zStatusu(const char *nazev)
{
    FILE *f = std::fopen("/proc/self/status", "r");
    char radek[256];
    double kb = 0;
    const size_t n = std::strlen(nazev);
    while (f && std::fgets(radek, sizeof radek, f))
        if (std::strncmp(radek, nazev, n) == 0 && radek[n] == ':')
            kb = std::atof(radek + n + 1);
    if (f)
        std::fclose(f);
    return kb / 1024.0;
}

// Written by a child process, so that building the file leaves nothing in this one's peak.
bool zapisSynteticky(const QString &cesta)
{
    const pid_t dite = ::fork();
    if (dite == 0) {
        synth::adresar(cesta, bench::pocetZaznamu());
        ::_exit(0);
    }
    int stav = 0;
    return dite > 0 && ::waitpid(dite, &stav, 0) == dite && WIFEXITED(stav) && WEXITSTATUS(stav) == 0;
}

// The process's processor time so far, user and system, of every thread: on a busy machine
// steadier than the time on the clock.
double cpuMs()
{
    rusage r {};
    ::getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

// Until the events posted so far (repaints included) are handled; the time it took from od.
double doNecinnosti(QWidget &w, const QElapsedTimer &od)
{
    bool necinny = false;
    QTimer::singleShot(0, &w, [&necinny] { necinny = true; });
    while (!necinny)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return double(od.nsecsElapsed()) / 1e6;
}

void pockej(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Resident memory in MiB, the file's pages and the libraries' (shared) pages at one moment.
struct Pamet {
    double rss = 0;
    double souborove = 0;
};

Pamet pametTed()
{
    return {zStatusu("VmRSS"), zStatusu("RssFile") + zStatusu("RssShmem")};
}

// What holds a mapping of /proc/self/smaps, by its path.
const char *druhMapovani(const std::string &cesta, const std::string &program)
{
    const auto ma = [&cesta](const char *t) { return cesta.find(t) != std::string::npos; };
    if (cesta.empty())
        return "anonymous";
    if (cesta == "[heap]")
        return "heap";
    if (cesta == program)
        return "program";
    if (ma("/fonts/") || ma("fontconfig"))
        return "fonts";
    if (ma("libQt6"))
        return "Qt";
    if (ma("libicu"))
        return "ICU";
    if (ma(".so"))
        return "other_libraries";
    if (ma("memfd:"))
        return "window_image";
    return "other";
}

// The resident MiB by what holds them, largest first, and the two largest anonymous mappings
// (the record array; the window's image on the offscreen platform): where pages can be cut.
void vypisMapovani(const char *kdy)
{
    char exe[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    const std::string program(exe, size_t(std::max<ssize_t>(n, 0)));
    std::map<std::string, double> druhy;
    std::vector<double> anonymni;
    std::FILE *f = std::fopen("/proc/self/smaps", "r");
    char radek[4096];
    const char *druh = "other";
    while (f && std::fgets(radek, sizeof radek, f)) {
        unsigned long long kb = 0;
        char cesta[4096] = {};
        if ((radek[0] >= '0' && radek[0] <= '9') || (radek[0] >= 'a' && radek[0] <= 'f')) {
            std::sscanf(radek, "%*s %*s %*s %*s %*s %4095[^\n]", cesta);
            druh = druhMapovani(cesta, program);
        } else if (std::sscanf(radek, "Rss: %llu kB", &kb) == 1) {
            druhy[druh] += double(kb) / 1024.0;
            if (std::strcmp(druh, "anonymous") == 0)
                anonymni.push_back(double(kb) / 1024.0);
        }
    }
    if (f)
        std::fclose(f);
    std::vector<std::pair<std::string, double>> poradi(druhy.begin(), druhy.end());
    std::sort(poradi.begin(), poradi.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    std::sort(anonymni.rbegin(), anonymni.rend());
    anonymni.resize(2);
    std::printf("  %s resident_by_mapping_mib", kdy);
    for (const auto &[nazev, m] : poradi)
        std::printf(" %s %.1f", nazev.c_str(), m);
    std::printf(" (largest anonymous %.1f, %.1f)\n", anonymni[0], anonymni[1]);
}

// Key P in the drawing (indices and facular areas of every record recomputed): ms to idle.
double klavesaP(app::TForm1 &w)
{
    QWidget *kresba = w.findChild<QWidget *>(QStringLiteral("Form2"));
    if (!kresba)
        return -1.0;
    QElapsedTimer t;
    t.start();
    QKeyEvent uvolneni(QEvent::KeyRelease, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
    QApplication::sendEvent(kresba, &uvolneni);
    return doNecinnosti(w, t);
}

// Opens every analysis window in turn, printing the resident memory each one adds.
void otevriKazdeOkno(app::TForm1 &w)
{
    std::printf("rss_added_per_window_mib");
    using app::Prikaz;
    const std::pair<Prikaz, const char *> okna[] = {
        {Prikaz::graf, "graf"},           {Prikaz::vyhlazovaci, "vyhlazovaci"}, {Prikaz::asyroz, "asyroz"},
        {Prikaz::SpeedButton4, "tabulka"}, {Prikaz::map, "map"},                 {Prikaz::vysledky1, "vysledky"},
        {Prikaz::zfota, "zfota"},         {Prikaz::motylek1, "motylek"}};
    for (const auto &[prikaz, nazev] : okna) {
        const double predOknem = zStatusu("VmRSS");
        w.spust(prikaz);
        pockej(200);
        std::printf(" %s %.1f", nazev, zStatusu("VmRSS") - predOknem);
    }
    std::printf("\n");
}

struct Vysledky {
    double soubor = 0, predStartem = 0, spicka = 0;
    Pamet poStartu, seVsemiOkny;
    double startMs = 0, startCpuMs = 0, klavesaPMs = 0, klavesaPSOknyMs = 0, klavesaPPrepisMs = 0;
};

void vypis(const Vysledky &v, int zaznamu)
{
    std::printf("platform %s, %d records\n", qPrintable(QGuiApplication::platformName()), zaznamu);
    std::printf("file_mib %.1f\n", v.soubor);
    std::printf("rss_before_window_mib %.1f\n", v.predStartem);
    std::printf("rss_after_start_mib %.1f  over_file_mib %.1f\n", v.poStartu.rss, v.poStartu.rss - v.soubor);
    // What the program allocates against the pages of the libraries and fonts it runs (and the
    // window's shared image under X11), which are not the program's to cut.
    std::printf("  of which libraries_fonts_shared_mib %.1f, allocated_over_file_mib %.1f\n", v.poStartu.souborove,
                v.poStartu.rss - v.poStartu.souborove - v.soubor);
    std::printf("peak_with_backup_and_save_mib %.1f  over_file_mib %.1f\n", v.spicka, v.spicka - v.soubor);
    std::printf("key_p_to_idle_ms %.1f, every window open %.1f, rewriting every area %.1f  goal %.0f, ratio_to_goal %.2f\n",
                v.klavesaPMs, v.klavesaPSOknyMs, v.klavesaPPrepisMs, cilKlavesyPMs,
                std::max(v.klavesaPSOknyMs, v.klavesaPPrepisMs) / cilKlavesyPMs);
    std::printf("rss_every_window_open_mib %.1f  over_file_mib %.1f, ratio_to_goal %.2f\n", v.seVsemiOkny.rss,
                v.seVsemiOkny.rss - v.soubor, (v.seVsemiOkny.rss - v.soubor) / cilNadSouborMib);
    std::printf("  of which libraries_fonts_shared_mib %.1f, allocated_over_file_mib %.1f\n", v.seVsemiOkny.souborove,
                v.seVsemiOkny.rss - v.seVsemiOkny.souborove - v.soubor);
    std::printf("start_to_idle_ms %.1f (cpu %.1f of every thread)  goal %.0f, ratio_to_goal %.2f\n", v.startMs,
                v.startCpuMs, cilStartuMs, v.startMs / cilStartuMs);
    std::printf("goal: over_file_mib <= %.0f, ratio_to_goal %.2f\n", cilNadSouborMib, (v.spicka - v.soubor) / cilNadSouborMib);
}

} // namespace

int main(int argc, char **argv)
{
    app::nastavPridelovaniPameti();  // as the program's main does first
    QTemporaryDir docasny;
    QString adresar = argc > 1 ? QString::fromLocal8Bit(argv[1]) : docasny.path();
    if (argc <= 1 && !zapisSynteticky(adresar)) {
        std::fputs("cannot write the synthetic store\n", stderr);
        return 1;
    }
    // Measured in the store's own folder only: anywhere else the window would start on a
    // placeholder store and leave its settings in the folder it was started from.
    if (!QFileInfo(QDir(adresar).filePath(QStringLiteral("datax.dat"))).isFile() || !QDir::setCurrent(adresar)) {
        std::fprintf(stderr, "%s: not a folder that can be entered and holds datax.dat\n", qPrintable(adresar));
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QElapsedTimer start;
    start.start();
    const double cpuPredStartem = cpuMs();
    QApplication app(argc, argv);
    // A dialog would wait for a user: each is named and closed.
    ui::nastavOdpovidace([](QDialog &d) {
        std::fprintf(stderr, "dialog %s closed:", qPrintable(d.objectName()));
        for (const QLabel *l : d.findChildren<QLabel *>())
            std::fprintf(stderr, " %s", qPrintable(l->text()));
        std::fputc('\n', stderr);
    });
    Vysledky v;
    v.soubor = double(QFileInfo(QStringLiteral("datax.dat")).size()) / mib;
    v.predStartem = zStatusu("VmRSS");

    app::TForm1 w({QStringLiteral("."), QDate(2026, 12, 31), QSize(1920, 1080)});
    w.show();
    v.startMs = doNecinnosti(w, start);
    v.startCpuMs = cpuMs() - cpuPredStartem;
    pockej(1500);
    v.poStartu = pametTed();
    vypisMapovani("after_start");

    v.klavesaPMs = klavesaP(w);
    otevriKazdeOkno(w);
    pockej(1500);
    v.seVsemiOkny = pametTed();
    vypisMapovani("every_window_open");
    v.klavesaPSOknyMs = klavesaP(w);
    // Once more on stored areas that key P then rewrites (the first key P measured them): the
    // tables and windows that read the areas are rebuilt.
    w.store().prepisPole([](int, data::TZaznam &z) { z.plochaFakuli.setBytes("1"); }, data::Ukladani::Pozdeji);
    doNecinnosti(w, start);
    v.klavesaPPrepisMs = klavesaP(w);

    w.store().nahradZaznam(1, w.store().zaznam(1), data::Ukladani::Pozdeji);
    const QStringList chyby = app::zavrit(w.store(), [](const QString &) { return true; });
    v.spicka = zStatusu("VmHWM");
    for (const QString &c : chyby)
        std::fprintf(stderr, "%s\n", qPrintable(c));
    vypis(v, w.store().pocetZaznamu());
    return chyby.isEmpty() ? 0 : 1;
}
