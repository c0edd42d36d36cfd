#pragma once

#include "datovysoubor.h"

#include "data/zaznam.h"

#include <QDate>
#include <vector>

// Records for the statistics tests: a date and stored hemisphere indices.
namespace zkouska {

struct Indexy {
    int g = 0, f = 0, r = 0, cv = 0, sn = 0, rb = 0, plocha = 0, plochak = 0;
};

inline void nastav(data::TPolokoule &h, const Indexy &i)
{
    h.g = quint16(i.g);
    h.f = quint16(i.f);
    h.r = quint16(i.r);
    h.cv = quint16(i.cv);
    h.sn = quint16(i.sn);
    h.rb = quint16(i.rb);
    h.plocha = quint16(i.plocha);
    h.plochak = quint16(i.plochak);
}

enum Druh { Obycejny, Zvlastni };
enum Znacka { BezZnacky, ZnackaSever, ZnackaJih };

// A record of datum whose stored block holds sever and jih; group 1 marked "s" or "j" when asked.
inline data::TZaznam statisticky(const char *datum, Indexy sever, Indexy jih = {}, Druh druh = Obycejny,
                                 Znacka znacka = BezZnacky)
{
    data::TZaznam z = zaznam(datum);
    nastav(z.souhrn.sever, sever);
    nastav(z.souhrn.jih, jih);
    if (druh == Zvlastni)
        z.zvlastni.setBytes(data::znackaZvlastni());
    z.pocskupin = 1;
    z.skupiny(1).typ.setBytes("Axx");
    if (znacka != BezZnacky) {
        z.skupiny(1).uhel = quint16(znacka == ZnackaSever ? data::uhelSever : data::uhelJih);
        z.skupiny(1).vzd = quint16(data::vzdPolokoule);
    } else {
        z.skupiny(1).uhel = 450;
        z.skupiny(1).vzd = 300;
    }
    return z;
}

// g of each hemisphere only.
inline data::TZaznam sG(const char *datum, int gSever, int gJih, Druh druh = Obycejny, Znacka znacka = BezZnacky)
{
    Indexy n, j;
    n.g = gSever;
    j.g = gJih;
    return statisticky(datum, n, j, druh, znacka);
}

// Two records a month from January 2001 (the 5th and the 20th), g and f changing from month
// to month, every seventh month's second record special.
inline std::vector<data::TZaznam> dvaZaMesic(int pocet)
{
    std::vector<data::TZaznam> v;
    for (int m = 0; m < pocet; ++m)
        for (int d : {5, 20}) {
            const QByteArray datum = QDate(2001, 1, d).addMonths(m).toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
            Indexy n {1 + m % 3, 4 + m % 5, 0, m % 11, 3, 8, 40 + m, 20 + m};
            Indexy j {m % 2, 2 + d % 3, 0, 2, 1, 4, 10 + d, 6};
            n.r = 10 * n.g + n.f;
            j.r = 10 * j.g + j.f;
            v.push_back(statisticky(datum.constData(), n, j,
                                             m % 7 == 3 && d == 20 ? Zvlastni : Obycejny));
            v.back().gc = quint16(m % 2);
            v.back().pp = quint8(2);
        }
    return v;
}

} // namespace zkouska
