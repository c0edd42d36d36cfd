#pragma once

#include "datovysoubor.h"

#include "data/recordstore.h"

#include <QByteArray>
#include <QDate>
#include <QRandomGenerator>
#include <QString>

#include <cmath>
#include <map>
#include <vector>

// Reference files of the data centre's daily series made from an observer's own records: the
// reference is the own R times a known k with noise, so that a fitted k can be checked.
namespace zkouska {

// Observed days of 2023 and 2024 (every day but each seventh), ordinary, 10:30 UT, with R
// running through a cycle in both hemispheres.
inline std::vector<data::TZaznam> vlastniRada(QDate od = QDate(2023, 1, 1), int dnu = 731)
{
    std::vector<data::TZaznam> v;
    for (int i = 0; i < dnu; ++i) {
        if (i % 7 == 6)
            continue;
        const QDate d = od.addDays(i);
        data::TZaznam z = zaznam(d.toString(QStringLiteral("dd.MM.yyyy")).toLatin1().constData());
        z.cas = 1030;
        z.souhrn.sever.r = quint16(30 + (i * 37) % 90);
        z.souhrn.jih.r = quint16(20 + (i * 53) % 70);
        v.push_back(z);
    }
    return v;
}

struct Reference {
    double k = 0.8;              // reference = k × own R × (1 + noise)
    double sum = 0.05;           // noise, uniform within ±sum
    int chybiKazdy = 13;         // every chybiKazdy-th day of the years is −1 (0: none)
    int predbeznychNaKonci = 40; // the last days are provisional
    bool csv = true;
};

struct DenReference {
    int celek = -1, sever = -1, jih = -1;
    bool predbezny = false;
};

// The reference of every day of the records' years; days without a record get 50, 30, 20.
inline std::map<QDate, DenReference> reference(const std::vector<data::TZaznam> &zaznamy, const Reference &r)
{
    std::map<QDate, DenReference> dny;
    const QDate prvni(data::ctiDatum(zaznamy.front().datum.bytes())->year(), 1, 1);
    const QDate posledni(data::ctiDatum(zaznamy.back().datum.bytes())->year(), 12, 31);
    for (QDate d = prvni; d <= posledni; d = d.addDays(1))
        dny[d] = {50, 30, 20, false};
    QRandomGenerator g(28);
    auto sum = [&] { return 1 + r.sum * (2 * g.generateDouble() - 1); };
    for (const data::TZaznam &z : zaznamy) {
        DenReference &den = dny[*data::ctiDatum(z.datum.bytes())];
        den.sever = int(std::lround(r.k * z.souhrn.sever.r * sum()));
        den.jih = int(std::lround(r.k * z.souhrn.jih.r * sum()));
        den.celek = den.sever + den.jih;
    }
    int i = 0;
    for (auto &[d, den] : dny) {
        if (r.chybiKazdy > 0 && ++i % r.chybiKazdy == 0)
            den = {-1, -1, -1, false};
        den.predbezny = prvni.daysTo(d) >= qint64(dny.size()) - r.predbeznychNaKonci;
    }
    return dny;
}

inline QByteArray desetinneDatum(QDate d)
{
    return QByteArray::number(d.year() + (d.dayOfYear() - 0.5) / d.daysInYear(), 'f', 3);
}

// SN_d_tot_V2.0: "2024;01;01;2024.001;  123;  8.1;  31;1" or the text columns
// "2024 01 01 2024.001  123   8.1   31  " with "*" for a provisional day.
inline QByteArray celkovySoubor(const std::map<QDate, DenReference> &dny, bool csv)
{
    QByteArray out;
    for (const auto &[d, den] : dny) {
        const QByteArray datum = d.toString(csv ? QStringLiteral("yyyy;MM;dd;") : QStringLiteral("yyyy MM dd ")).toLatin1();
        const QByteArray sd = den.celek < 0 ? "-1.0" : "8.1";
        const QByteArray n = den.celek < 0 ? "0" : "31";
        if (csv)
            out += datum + desetinneDatum(d) + ';' + QByteArray::number(den.celek).rightJustified(4) + ';'
                   + sd.rightJustified(5) + ';' + n.rightJustified(4) + ';' + (den.predbezny ? "0" : "1") + '\n';
        else
            out += datum + desetinneDatum(d) + ' ' + QByteArray::number(den.celek).rightJustified(4) + ' '
                   + sd.rightJustified(5) + ' ' + n.rightJustified(4) + ' ' + (den.predbezny ? "*" : " ") + '\n';
    }
    return out;
}

// SN_d_hem_V2.0: date, decimal date, total, north, south, three deviations, three counts, marker.
inline QByteArray polokoulovySoubor(const std::map<QDate, DenReference> &dny, bool csv)
{
    QByteArray out;
    const char mezi = csv ? ';' : ' ';
    for (const auto &[d, den] : dny) {
        out += d.toString(csv ? QStringLiteral("yyyy;MM;dd;") : QStringLiteral("yyyy MM dd ")).toLatin1() + desetinneDatum(d);
        for (const int v : {den.celek, den.sever, den.jih})
            out += mezi + QByteArray::number(v).rightJustified(4);
        for (int i = 0; i < 3; ++i)
            out += mezi + QByteArray(den.celek < 0 ? "-1.0" : "5.2").rightJustified(5);
        for (int i = 0; i < 3; ++i)
            out += mezi + QByteArray(den.celek < 0 ? "0" : "24").rightJustified(4);
        out += mezi;
        out += csv ? (den.predbezny ? "0" : "1") : (den.predbezny ? "*" : " ");
        out += '\n';
    }
    return out;
}

} // namespace zkouska
