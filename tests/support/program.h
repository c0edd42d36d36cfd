#pragma once

#include "datovysoubor.h"
#include "odpovedi.h"

#include "main/tform1.h"

#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <vector>

// The program for the window tests: a directory with the records, the main window on a
// 1920 × 1080 screen, the dialogs answered by the test. A test adds its window's accessors
// in a struct derived from it.
namespace zkouska {

inline const QSize obrazovka(1920, 1080);

// How the main window starts.
struct VolbyProgramu {
    QDate dnes = QDate(2024, 6, 1);
    QSize obrazovka = zkouska::obrazovka;
    app::Sestava sestava = app::sestavaProgramu();
};

struct Program {
    QTemporaryDir adresar;
    Odpovedi odpovedi;
    std::unique_ptr<app::TForm1> okno;

    QString cesta(const QString &soubor) const { return adresar.filePath(soubor); }
    void zapis(const std::vector<data::TZaznam> &zaznamy)
    {
        QVERIFY(zkouska::zapis(cesta(QStringLiteral("datax.dat")), zaznamy));
    }
    // The main window over the directory, not shown yet.
    void vytvor(VolbyProgramu volby = {})
    {
        okno = std::make_unique<app::TForm1>(app::Prostredi {adresar.path(), volby.dnes, volby.obrazovka},
                                             std::move(volby.sestava));
    }
    // The records written, the main window shown and on the screen.
    void spust(const std::vector<data::TZaznam> &zaznamy, VolbyProgramu volby = {})
    {
        QVERIFY(zkouska::zapis(cesta(QStringLiteral("datax.dat")), zaznamy));
        vytvor(std::move(volby));
        okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(okno.get()));
    }
    QToolButton *tlacitko(const QString &nazev) const { return okno->findChild<QToolButton *>(nazev); }
};

} // namespace zkouska
