#pragma once

#include "../support/datovysoubor.h"

#include "astro/vypocty.h"
#include "data/recordstore.h"
#include "results/popis.h"

#include <QTemporaryDir>
#include <QtTest>

#include <initializer_list>
#include <memory>

// Months of records for the report tests: records built as the entry form stores them, a
// store loaded from them, and the golden files.
namespace mesice {

struct Skupina {
    const char *typ;
    int pocet;
    int uhel;  // tenths of a degree; 0 is north on the drawing, 1800 south
    int vzd = 400;
    int plocha = 0;
};

struct Hlavicka {
    quint16 cas = 1200;
    quint8 q = 1;
    quint16 gc = 0, fc = 0, rc = 0, fpole = 0;
    quint8 pp = 0, obr = 0;
};

// An ordinary record with its block of indices computed from the groups.
inline data::TZaznam den(const char *datum, Hlavicka h, std::initializer_list<Skupina> skupiny,
                         const char *pozorovatel = "Alfa")
{
    data::TZaznam z = zkouska::zaznam(datum, pozorovatel);
    z.cas = h.cas;
    z.q = h.q;
    z.gc = h.gc;
    z.fc = h.fc;
    z.rc = h.rc;
    z.fpole = h.fpole;
    z.pp = h.pp;
    z.obr = h.obr;
    z.pocskupin = int(skupiny.size());
    int k = 0;
    for (const Skupina &s : skupiny) {
        data::TSkupina &g = z.skupiny(++k);
        g.typ.setBytes(s.typ);
        g.pocet = quint8(s.pocet);
        g.uhel = quint16(s.uhel);
        g.vzd = quint16(s.vzd);
        g.plocha = quint16(s.plocha);
    }
    z.souhrn = data::souhrnSHlavickou(astro::vypoctyZaznamu().indexy(z), z);
    return z;
}

// A special record; its group 1 a hemisphere-only mark in the north when oznacena.
inline data::TZaznam zvlastni(const char *datum, Hlavicka h, data::TPolokoule sever, data::TPolokoule jih,
                              bool oznacena)
{
    data::TZaznam z = den(datum, h, {{"s", 1, oznacena ? data::uhelSever : 300, oznacena ? data::vzdPolokoule : 500}});
    z.zvlastni.setBytes(data::znackaZvlastni());
    z.souhrn.sever = sever;
    z.souhrn.jih = jih;
    return z;
}

inline data::TPolokoule polokoule(int g, int f, int cv = 0, int sn = 0, int rb = 0, int plocha = 0, int plochak = 0)
{
    data::TPolokoule p {};
    p.g = quint16(g);
    p.f = quint16(f);
    p.r = quint16(10 * g + f);
    p.cv = quint16(cv);
    p.sn = quint16(sn);
    p.rb = quint16(rb);
    p.plocha = quint16(plocha);
    p.plochak = quint16(plochak);
    return p;
}

// A program directory holding the records as datax.dat, loaded.
struct Sklad {
    QTemporaryDir dir;
    data::RecordStore store;
    QString adresar() const { return dir.path(); }
};

inline std::unique_ptr<Sklad> sklad(const std::vector<data::TZaznam> &zaznamy)
{
    auto s = std::make_unique<Sklad>();
    if (!zkouska::zapis(s->dir.filePath(QStringLiteral("datax.dat")), zaznamy))
        qFatal("cannot write the test store");
    s->store.nacti(s->dir.path(), QDate(2026, 1, 1));
    return s;
}

// March 2001 between a February and an April record: day 5 the worked SIDC day (three
// northern groups, 12 spots), day 12 both hemispheres, day 20 a special record with a
// hemisphere mark, day 25 a special record without one.
inline std::vector<data::TZaznam> brezen2001()
{
    using namespace data;
    return {
        den("27.02.2001", {}, {{"Axx", 1, 0}}),
        den("05.03.2001", {1035, 2, 1, 4, 14, 3, 1, 2}, {{"Dkc", 6, 0}, {"axx", 1, 100}, {"Cso", 5, 3500}}),
        den("12.03.2001", {745, 3, 0, 0, 0, 1, 0, 1},
            {{"Eai", 14, 300, 600, 240}, {"Hsx", 1, 1700, 300, 60}, {"Bxo", 3, 3400, 900, 20}}, "Beta"),
        zvlastni("20.03.2001", {900, 4}, polokoule(2, 7, 20, 12, 40), polokoule(0, 0), true),
        zvlastni("25.03.2001", {1400, 5}, polokoule(1, 2, 5, 2, 8, 30, 40), polokoule(1, 3, 7, 3, 12, 50, 60), false),
        den("02.04.2001", {}, {{"Hrx", 1, 1800}}),
    };
}

// The station description of the golden files (Popis.txt of tst_report).
inline results::Popis popisStanice()
{
    return {QStringLiteral("obs@example.org"), QStringLiteral("spots"), QStringLiteral("J. Novák"),
               QStringLiteral("Hvězdárna"), QStringLiteral("Refraktor 80/1350"), QStringLiteral("projekce"),
               QStringLiteral(" ONDR")};
}

// Compares with the golden file tests/results/fixtures/<nazev>. Run the test with
// HELVAREK_REGENERATE=1 to write the files anew, then read the difference before committing.
inline void porovnejSeVzorem(const QByteArray &obsah, const QString &nazev)
{
    const QString cesta = qEnvironmentVariable("HELVAREK_FIXTURES") + u'/' + nazev;
    if (qEnvironmentVariableIsSet("HELVAREK_REGENERATE")) {
        QFile f(cesta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        return;
    }
    const QByteArray vzor = zkouska::obsah(cesta);
    QVERIFY2(!vzor.isEmpty(), qPrintable(QStringLiteral("no golden file ") + cesta));
    QCOMPARE(obsah, vzor);
}

inline QStringList radky(const QByteArray &soubor)
{
    return data::cp1250::decode(soubor).split(QStringLiteral("\r\n"));
}

} // namespace mesice
